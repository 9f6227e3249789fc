#!/usr/bin/env python3
"""Writes the text files of the sample airport database from airports.json.

For every airport: the record <ICAO>/Aeroporto/<ICAO>.txt (39 quoted values,
CR LF, Windows-1252), the assistant text <ICAO>/<ICAO>_Agent.txt and the
procedure notes kept beside the charts in Sid/ and Approach/. The four
sub-folders are made too, so that the pictures can follow.

The files look exactly as the program itself would have saved them from typed
entries: letters a-z arrive upper-cased, an empty box is stored as "---".

Usage: make-records.py [database folder]   (default: data/aeroporti of the repo)
"""

import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_OUT = HERE.parent.parent / "data" / "aeroporti"

EMPTY = "---"
SUBFOLDERS = ("Sid", "Star", "Approach", "Aeroporto")
RUNWAY_ROWS = 3  # the record holds three runways, two ends each

# Most characters a user can type into each of the 39 boxes (None: no limit).
MAX_LENGTH = [None, None, 5] + [3, 5, 3, 6, 3] * 6 + [3, 6, 3, 6, 5, 4]


def typed(text):
    """What a record box holds after typing text: a-z arrive as A-Z."""
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in text)


def box(value):
    return typed(value) if value else EMPTY


def second_end_designator(first, second):
    """The second end's box: entry fills it with a blank and the reciprocal
    number when the first end is typed; a side letter has to be typed over it."""
    reciprocal = int(first.rstrip("LRC")) + 18
    if int(second.rstrip("LRC")) != reciprocal:
        raise ValueError(f"runway {first}/{second}: ends are not reciprocal")
    return second if second[-1] in "LRC" else f" {reciprocal}"


def runway_end_fields(designator, end, length):
    ils = end.get("ils", ["", "", ""])
    return [box(designator), box(str(length))] + [box(v) for v in ils]


def record_fields(airport):
    fields = [box(airport["lon"]), box(airport["lat"]), box(airport["elev"])]
    runways = [r for r in airport["runways"] if not r.get("diagramOnly")]
    if len(runways) > RUNWAY_ROWS:
        raise ValueError(f"{airport['icao']}: more than {RUNWAY_ROWS} runways in the record")
    for runway in runways:
        first, second = runway["ends"]
        fields += runway_end_fields(first["id"], first, runway["length"])
        designator = second_end_designator(first["id"], second["id"])
        fields += runway_end_fields(designator, second, runway["length"])
    fields += [EMPTY] * (5 * 2 * (RUNWAY_ROWS - len(runways)))
    for aid in ("vor", "ndb"):
        navaid = airport.get(aid) or {}
        fields += [box(navaid.get("id", "")), box(navaid.get("freq", ""))]
    fields += [box(airport["ta"]), airport["icao"]]
    return fields


def check_value(where, value):
    if '"' in value:
        raise ValueError(f"{where}: a double quote cannot be stored: {value!r}")
    value.encode("cp1252")  # raises on a character the code page lacks


def check_record(icao, fields):
    if len(fields) != 39:
        raise ValueError(f"{icao}: {len(fields)} record fields instead of 39")
    for number, (value, limit) in enumerate(zip(fields, MAX_LENGTH), start=1):
        check_value(f"{icao} field {number}", value)
        if limit is not None and len(value) > limit:
            raise ValueError(f"{icao} field {number}: {value!r} longer than {limit}")


def quoted_line(value):
    return ('"' + value + '"\r\n').encode("cp1252")


def write_bytes(path, data):
    path.write_bytes(data)
    print(path)


def write_notes(folder, procedure):
    for prefix, lines in procedure.get("notes", {}).items():
        text = "\r\n".join(lines)
        # The route note is stored upper-cased; the others as typed.
        text = text.upper() if prefix == "ROTTA" else typed(text)
        check_value(f"{procedure['file']} {prefix}", text)
        name = f"{prefix}_{procedure['file'].upper()}.txt"
        write_bytes(folder / name, quoted_line(text))


def write_airport(out, airport):
    icao = airport["icao"]
    folder = out / icao
    for sub in SUBFOLDERS:
        (folder / sub).mkdir(parents=True, exist_ok=True)

    fields = record_fields(airport)
    check_record(icao, fields)
    write_bytes(folder / "Aeroporto" / f"{icao}.txt", b"".join(quoted_line(v) for v in fields))

    agent = "\r\n".join(airport["agent"])
    check_value(f"{icao} agent text", agent)
    write_bytes(folder / f"{icao}_Agent.txt", agent.encode("cp1252"))

    for kind, sub in (("sid", "Sid"), ("approach", "Approach")):
        for procedure in airport.get(kind, []):
            write_notes(folder / sub, procedure)


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUT
    data = json.loads((HERE / "airports.json").read_text(encoding="utf-8"))
    for airport in data["airports"]:
        write_airport(out, airport)


if __name__ == "__main__":
    main()
