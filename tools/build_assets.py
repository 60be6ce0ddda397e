#!/usr/bin/env python3
"""Renders the pictures, animations and sounds under assets/ and packs them into the client's asset database."""

import argparse
import base64
import fnmatch
import functools
import hashlib
import importlib
import multiprocessing
import os
import re
import shutil
import sqlite3
import struct
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
SOURCES = Path(__file__).resolve().parent.parent / "assets"
sys.path.insert(0, str(SOURCES))

from build_texts import load_tables
from catalog import ASSETS, CLIPS

FOLDERS = ("art", "animations", "sounds")
DATABASE = "hieu-ung.fps"
VERSION = "ver"
FONT_FOLDER = Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF")
FONTS = ("Regular", "Bold", "Italic", "BoldItalic", "Black")

RENDER_PICTURE = ("rsvg-convert", "--format", "png")
# A fixed stream number keeps the encoder's output, and with it the version, the same from build to build.
ENCODE_SOUND = ("oggenc", "--quiet", "--quality", "4", "--serial", "1", "-")

SHEET_WIDTH, SHEET_GAP, SHEET_LABEL = 1900, 14, 18


def import_sources():
    for folder in FOLDERS:
        for module in sorted((SOURCES / folder).glob("*.py")):
            importlib.import_module(f"{folder}.{module.stem}")


def find_missing(tables):
    """The rows that name something which no module provides. A {0} in a path stands for anything."""
    for table, known in (("pictures", ASSETS), ("sounds", ASSETS), ("clips", CLIPS)):
        for row in tables[table]:
            if row.text not in known and not fnmatch.filter(known, re.sub(r"\{[^}]*\}", "*", row.text)):
                yield f"{row.place}: nothing under assets/ provides {row.text!r}"


@functools.cache
def folder_digest(folder):
    return hashlib.sha256(b"".join(file.read_bytes() for file in sorted(folder.rglob("*.py")))).hexdigest()


def cache_key(path):
    asset = ASSETS[path]
    if asset.kind == "picture":
        recipe = (RENDER_PICTURE, asset.source)
    else:
        recipe = (ENCODE_SOUND, path, folder_digest(SOURCES / asset.module.split(".")[0]))
    return hashlib.sha256(repr(recipe).encode()).hexdigest()


def run(command, data, subject):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{subject}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def replace_file(target, content):
    """Writes the file whole, so that another build reading it never sees a part of it."""
    temporary = target.with_name(f"{target.name}.{os.getpid()}.tmp")
    temporary.write_bytes(content)
    temporary.replace(target)


def render(path, target):
    asset = ASSETS[path]
    if asset.kind == "picture":
        replace_file(target, run(RENDER_PICTURE, asset.source.encode(), path))
    else:
        replace_file(target, run(ENCODE_SOUND, asset.source(), path))


def render_all(paths, cache):
    """The bytes of each asset, by path. Only what the cache lacks is rendered."""
    cache.mkdir(parents=True, exist_ok=True)
    files = {path: cache / cache_key(path) for path in paths if ASSETS[path].kind != "raw"}
    if stale := [(path, file) for path, file in files.items() if not file.exists()]:
        # Forked workers inherit the catalog, whose functions could not be sent to them.
        with multiprocessing.get_context("fork").Pool() as pool:
            pool.starmap(render, stale, chunksize=1)
    return {path: files[path].read_bytes() if path in files else ASSETS[path].source for path in paths}


def name_hash(name):
    value = 0
    for byte in name.encode():
        value = (value * 31 + (byte - 256 if byte >= 128 else byte)) % 2**32
    return value - 2**32 if value >= 2**31 else value


def scramble(content, key):
    """A blob with no filler: a spare byte, the key, a threshold and a modulus of zero, then the data under the key."""
    return bytes((0, key, 0, 0)) + content.translate(bytes(byte ^ key for byte in range(256)))


def database_rows(contents):
    owners = {}
    for path, content in contents.items():
        folder, _, name = path.rpartition("/")
        id = name_hash(name)
        if owners.setdefault((folder, id), path) != path:
            sys.exit(f"{path} and {owners[folder, id]} have the same name hash: rename one")
        yield folder, id, scramble(content, id % 256)


def write_database(target, contents):
    temporary = target.with_suffix(".tmp")
    temporary.unlink(missing_ok=True)
    database = sqlite3.connect(temporary)
    with database:
        database.execute("CREATE TABLE ASSETS (PATH TEXT, ID INTEGER, CONTENT BLOB, PRIMARY KEY (PATH, ID))")
        database.executemany("INSERT INTO ASSETS VALUES (?, ?, ?)", database_rows(contents))
    database.close()
    temporary.replace(target)


def version_of(contents):
    digest = hashlib.sha256()
    for path, content in contents.items():
        digest.update(f"{path}:{len(content)}:".encode() + content)
    return int.from_bytes(digest.digest()[:4], "big") % (2**31 - 1) + 1


def package(out, contents):
    out.mkdir(parents=True, exist_ok=True)
    write_database(out / DATABASE, contents)
    replace_file(out / VERSION, str(version_of(contents)).encode())
    for style in FONTS:
        shutil.copyfile(FONT_FOLDER / f"Roboto-{style}.ttf", out / f"Roboto-{style}.ttf")


def contact_sheet(pictures, largest):
    """The pictures in rows on the backdrop's colour, each under its name and shrunk to `largest` pixels if larger."""
    cells, x, y, row_height = [], SHEET_GAP, SHEET_GAP, 0
    for path, png in pictures.items():
        width, height = struct.unpack(">II", png[16:24])
        label = f"{Path(path).stem} {width}x{height}"
        scale = min(1, largest / max(width, height))
        width, height = round(width * scale), round(height * scale)
        cell_width = max(width, len(label) * 6)
        if x + cell_width > SHEET_WIDTH:
            x, y, row_height = SHEET_GAP, y + row_height + SHEET_GAP, 0
        cells.append(f'<text x="{x}" y="{y + 11}" font-family="Roboto" font-size="12" fill="#DEB3E2">{label}</text>'
                     f'<image x="{x}" y="{y + SHEET_LABEL}" width="{width}" height="{height}" '
                     f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>')
        x, row_height = x + cell_width + SHEET_GAP, max(row_height, height + SHEET_LABEL)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{y + row_height + SHEET_GAP}">'
           f'<rect width="100%" height="100%" fill="#2A1147"/>{"".join(cells)}</svg>')
    return run(RENDER_PICTURE + ("--unlimited",), svg.encode(), "the contact sheet")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--work", type=Path, required=True, help="holds the cache, unless $TOLVY_ART_CACHE names one")
    goal = parser.add_mutually_exclusive_group(required=True)
    goal.add_argument("--out", type=Path, help="the folder of the packaged assets")
    goal.add_argument("--sheet", nargs="+", metavar="PREFIX",
                      help="draw the pictures whose paths start so into sheet.png in the work folder")
    parser.add_argument("--largest", type=int, default=600, help="the longest side of a picture on the sheet")
    args = parser.parse_args()
    cache = Path(os.environ.get("TOLVY_ART_CACHE") or args.work / "cache")

    import_sources()
    if args.sheet:
        paths = [path for path, asset in ASSETS.items() if asset.kind == "picture" and path.startswith(tuple(args.sheet))]
        args.work.mkdir(parents=True, exist_ok=True)
        replace_file(args.work / "sheet.png", contact_sheet(render_all(paths, cache), args.largest))
    else:
        if missing := list(find_missing(load_tables())):
            sys.exit("\n".join(map(str, missing)))
        package(args.out, render_all(sorted(ASSETS), cache))


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(str(error))
