#!/usr/bin/env python3
"""Turns the tables of assets/texts into r.txt and one header of named ids for each table."""

import argparse
import re
import sys
from collections import namedtuple
from pathlib import Path

TEXTS = Path(__file__).resolve().parent.parent / "assets" / "texts"
LAST_ID = 1879
# The client skips empty lines, so an unused id needs a line of its own to keep the later ones in place.
FILLER = "~"

ENUMS = {
    "animations": "Rig",
    "clips": "Clip",
    "events": "Event",
    "files": "FileName",
    "host": "HostName",
    "keys": "Key",
    "markup": "Markup",
    "pictures": "Picture",
    "settings": "Setting",
    "sounds": "SoundFile",
    "strings": "Text",
    "tokens": "Token",
}

Row = namedtuple("Row", "id name text place")


def load_tables():
    """The rows of every table, by the table's name."""
    return {table: list(read_rows(TEXTS / f"{table}.tsv")) for table in ENUMS}


def read_rows(path):
    lines = path.read_text(encoding="utf-8").split("\n") if path.exists() else []
    for number, line in enumerate(lines, 1):
        if not line or line.startswith("#"):
            continue
        place = f"{path.name}:{number}"
        match = re.fullmatch(r"(\d+)\t([A-Z]\w*)\t(.+)", line)
        if not match or int(match[1]) > LAST_ID:
            sys.exit(f"{place}: expected an id up to {LAST_ID}, a name and a text, separated by tabs")
        yield Row(int(match[1]), match[2], match[3], place)


def find_faults(tables):
    first_of_id = {}
    for table, rows in tables.items():
        names, texts = {}, {}
        for row in rows:
            first = first_of_id.setdefault(row.id, row)
            if first.text != row.text:
                yield f"{row.place}: id {row.id} is {row.text!r} here but {first.text!r} at {first.place}"
            if names.setdefault(row.name, row) is not row:
                yield f"{row.place}: the name {row.name} is taken by {names[row.name].place}"
            if table in ("events", "settings") and texts.setdefault(row.text, row).id != row.id:
                yield f"{row.place}: the key {row.text!r} is taken by {texts[row.text].place}"


def text_table(tables):
    texts = {row.id: row.text for rows in tables.values() for row in rows}
    return "".join(texts.get(id, FILLER) + "\n" for id in range(LAST_ID + 1))


def header(body, includes=""):
    return f"// Generated from assets/texts.\n#pragma once\n\n{includes}namespace tolvy {{\n\n{body}\n}}\n"


def enum_header(enum, rows):
    members = "".join(f"    {row.name} = {row.id},\n" for row in rows)
    return header(f"enum class {enum} : int {{\n{members}}};\n", '#include "ids/TextId.h"\n\n')


def concept_header():
    declarations = "".join(f"enum class {enum} : int;\n" for enum in ENUMS.values())
    any_enum = " || ".join(f"std::is_same_v<T, {enum}>" for enum in ENUMS.values())
    return header(f"{declarations}\ntemplate <class T>\nconcept TextId = {any_enum};\n", "#include <type_traits>\n\n")


def write_if_changed(path, content):
    if not path.exists() or path.read_text(encoding="utf-8") != content:
        path.write_text(content, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--table", type=Path, help="where r.txt goes")
    parser.add_argument("--headers", type=Path, help="the folder for the headers")
    parser.add_argument("--check", action="store_true", help="only check the tables")
    args = parser.parse_args()

    tables = load_tables()
    if faults := list(find_faults(tables)):
        sys.exit("\n".join(faults))
    if args.check:
        return

    args.headers.mkdir(parents=True, exist_ok=True)
    write_if_changed(args.headers / "TextId.h", concept_header())
    for table, enum in ENUMS.items():
        write_if_changed(args.headers / f"{enum}.h", enum_header(enum, tables[table]))
    args.table.parent.mkdir(parents=True, exist_ok=True)
    args.table.write_text(text_table(tables), encoding="utf-8")


if __name__ == "__main__":
    main()
