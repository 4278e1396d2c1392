#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes data/Sample.lto: a 6/49 lottery drawn on Wednesdays and Saturdays.

The draws are made up (a fixed seed keeps the file the same on every run); the file
is in the program's own .lto form: a seven-field header, then one line per draw.
"""
import datetime
import pathlib
import random

DRAWS = 300
rng = random.Random(1998)
first = datetime.date(2024, 1, 3)  # a Wednesday
lines = [f'{DRAWS},8,49,"Sample 6/49 Lotto",3,4,4']
day = first
for record in range(1, DRAWS + 1):
    numbers = rng.sample(range(1, 50), 6)  # in the order drawn
    fields = [str(record), f"#{day.isoformat()}#"] + [str(n) for n in numbers] + ["0"] * 4
    lines.append(",".join(fields))
    day += datetime.timedelta(days=3 if day.weekday() == 2 else 4)

out = pathlib.Path(__file__).resolve().parent.parent / "data" / "Sample.lto"
out.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))
print(f"wrote {out} ({DRAWS} draws)")
