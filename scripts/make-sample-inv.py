#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/Sample.inv: half a season of lottery tickets and winnings, by month.

The file is in the program's own .inv form, exactly as its Save File writes a
calculated sheet: the row count, then 111 lines of description and amount (a single
comma for an empty row), CR LF line ends, Windows-1252. Each "Sub Total" row holds the
sum of the amounts since the previous one, added up in the same order as the program.
"""
import pathlib

ROWS = [
    ("January - Lotto 6/49, 9 draws x 2 lines", -27),
    ("January - Lotto Max, 4 draws", -20),
    ("January - free ticket won", 3),
    ("Sub Total", None),
    ("February - Lotto 6/49, 8 draws x 2 lines", -24),
    ("February - Lotto Max, 4 draws", -20),
    ("February - 4 numbers matched on 6/49", 72.4),
    ("February - free ticket won", 3),
    ("Sub Total", None),
    ("March - Lotto 6/49, 9 draws x 2 lines", -27),
    ("March - Lotto Max, 5 draws", -25),
    ("March - office pool share", -10),
    ("Sub Total", None),
    ("April - Lotto 6/49, 8 draws x 2 lines", -24),
    ("April - Lotto Max, 4 draws", -20),
    ("April - office pool win, my share", 41.75),
    ("April - 3 numbers matched on 6/49", 10),
    ("Sub Total", None),
    ("May - Lotto 6/49, 9 draws x 2 lines", -27),
    ("May - Lotto Max, 4 draws", -20),
    ("May - scratch cards", -15),
    ("May - scratch card win", 25),
    ("Sub Total", None),
    ("June - Lotto 6/49, 8 draws x 2 lines", -24),
    ("June - Lotto Max, 5 draws", -25),
    ("June - free ticket won", 3),
    ("June - 5 numbers matched on Lotto Max", 167.3),
    ("Sub Total", None),
    (" ", None),
    ("Season ticket refund (lost in the mail)", 6.5),
]

SHEET_LINES = 111


def real(value):
    """A real at most 15 significant digits long; a whole value has no point."""
    rounded = float("%.15g" % value)
    if rounded == int(rounded) and abs(rounded) < 1e15:
        return str(int(rounded))
    return repr(rounded)


def amount(value):
    if value is None:
        return ""
    return str(value) if isinstance(value, int) else real(value)


lines = [str(len(ROWS))]
subtotal = 0.0
for description, value in ROWS:
    if description.lower() == "sub total":
        lines.append(f'"{description}",{real(subtotal)}')
        subtotal = 0.0
        continue
    subtotal += float(value or 0)
    lines.append(f'"{description}",{amount(value)}')
lines += [","] * (SHEET_LINES - len(ROWS))

out = pathlib.Path(__file__).resolve().parent.parent / "data" / "Sample.inv"
out.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))
print(f"wrote {out} ({len(ROWS)} rows)")
