"""The list of everything that goes into the asset database.

Each module under art/, animations/ and sounds/ registers its assets here when it is imported, under the path by which
the client asks for them.
"""

import json
import sys
from collections import namedtuple

Asset = namedtuple("Asset", "kind source module")

ASSETS = {}
CLIPS = set()


def picture(path, svg):
    """An SVG document, packed as a PNG of the document's own size."""
    _register(path, "picture", svg)


def sound(path, synthesise):
    """A function that returns the bytes of a WAV file, packed as Ogg Vorbis.

    It is called only when a module in its own module's folder has changed.
    """
    _register(path, "sound", synthesise)


def raw(path, content):
    """Text or bytes, packed as they are."""
    _register(path, "raw", content.encode() if isinstance(content, str) else content)


def document(path, value):
    """A dictionary, packed as JSON. The keys of its "clips" are the names that clips.tsv may use."""
    CLIPS.update(value.get("clips", ()))
    _register(path, "raw", json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode())


def _register(path, kind, source):
    module = sys._getframe(2).f_globals["__name__"]
    if path in ASSETS:
        sys.exit(f"{module}: {path} is already registered by {ASSETS[path].module}")
    ASSETS[path] = Asset(kind, source, module)
