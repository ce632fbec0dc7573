#!/usr/bin/env python3
"""Reads a CHIRP CSV with CHIRP's own reader and prints each memory it took, one a line:
number, frequency in Hz, duplex, offset in Hz, tone mode, mode (tab-separated), then one
line "errors N". Exit 77 when CHIRP's code is not there (a user's machine), 1 when CHIRP
refuses the file.

    chirp_peer_read.py LIST.csv [--fill-power]

CHIRP is found in $TRK_CHIRP_PEER, else ../shared/peers/chirp from the project root (this file's
folder's grandparent). --fill-power writes "5.0W" into empty Power cells first, in a copy: our
export leaves that cell empty, which CHIRP's reader refuses line by line, and that is a
separate matter from what is checked here.
"""
import csv
import io
import os
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
peer = os.environ.get("TRK_CHIRP_PEER") or os.path.join(root, "..", "shared", "peers", "chirp")
if not os.path.isdir(os.path.join(peer, "chirp")):
    print("CHIRP's code is not in %s" % peer, file=sys.stderr)
    sys.exit(77)
sys.path.insert(0, peer)

from chirp.drivers import generic_csv  # noqa: E402

path = sys.argv[1]
if "--fill-power" in sys.argv[2:]:
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    column = rows[0].index("Power")
    for row in rows[1:]:
        if len(row) > column and not row[column]:
            row[column] = "5.0W"
    out = io.StringIO()
    csv.writer(out, lineterminator="\r\n").writerows(rows)
    handle, path = tempfile.mkstemp(suffix=".csv")
    with os.fdopen(handle, "w", newline="", encoding="utf-8") as f:
        f.write(out.getvalue())

radio = generic_csv.CSVRadio(None)
try:
    radio.load(path)
except Exception as error:  # CHIRP's refusal of the whole file
    print("CHIRP refused the file: %s" % error, file=sys.stderr)
    sys.exit(1)
for m in radio.memories:
    if m.empty or m.number == 0 and m.freq == 146010000:
        continue
    print("\t".join(str(v) for v in (m.number, m.freq, m.duplex, m.offset, m.tmode, m.mode)))
print("errors %d" % len(radio.errors))
