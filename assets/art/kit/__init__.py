"""Everything that a module of pictures draws with: `from art.kit import *`."""

from catalog import picture

from .motifs import *
from .palette import *
from .shapes import *
from .svg import *
