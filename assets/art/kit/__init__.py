"""Everything that a module of pictures draws with: `from art.kit import *`."""

from catalog import picture

from .icons import *
from .motifs import *
from .palette import *
from .props import *
from .shapes import *
from .svg import *
from .widgets import *
