#!/usr/bin/env python3
"""CHIRP's own CSV reader and writer, for tests that hand this program's files to CHIRP and
feed its import with files CHIRP wrote.

usage: chirp_peer.py check              prints the folder CHIRP's files are used from
       chirp_peer.py read LIST.csv...     prints what CHIRP's reader made of each list, one line
                                          of JSON per list
       chirp_peer.py write LIST.csv       writes, with CHIRP's writer, the list given as JSON on
                                          standard input

CHIRP is not part of this project: its files are used where they lie, in the folder named by
TRK_CHIRP_PEER or else ../shared/peers/chirp beside the project's root. Where that folder is
missing (a user's machine) every command says so on standard error and exits 77, which ctest
takes as a skip.

`read` prints for each list, on one line, a JSON object:
    {"problem": null or CHIRP's refusal of the whole file (e.g. "No channels found"),
     "errors": [each line CHIRP dropped, as its radio.errors words it],
     "memories": [every non-empty memory, by location: {"number", "name", "freq" (Hz),
                  "duplex", "offset" (Hz), "tmode", "rtone", "ctone" (Hz), "dtcs", "rx_dtcs",
                  "dtcs_polarity", "cross_mode", "mode", "tuning_step", "skip",
                  "power" (as CHIRP names it, "50W"), "comment"}]}
`write` reads one JSON object:
    {"memories": [objects with the keys above, any left out keep CHIRP's default; "power" in
                  watts, left out for CHIRP's default],
     "comments": [[N, "# text"], ...]  optional: comment lines CHIRP writes after location N
                                       (-1: before the header)}
and exits 1 with CHIRP's message when CHIRP refuses a value.
"""

import json
import os
import sys

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PEER = os.environ.get("TRK_CHIRP_PEER") or os.path.join(ROOT, "..", "shared", "peers", "chirp")

# The memory's fields as CHIRP names them, and how JSON carries each.
FIELDS = {
    "number": int, "name": str, "freq": int, "duplex": str, "offset": int, "tmode": str,
    "rtone": float, "ctone": float, "dtcs": int, "rx_dtcs": int, "dtcs_polarity": str,
    "cross_mode": str, "mode": str, "tuning_step": float, "skip": str, "comment": str,
}


def load_peer():
    if not os.path.isfile(os.path.join(PEER, "chirp", "drivers", "generic_csv.py")):
        sys.stderr.write("no CHIRP peer: CHIRP's CSV files are not at %s (set TRK_CHIRP_PEER)\n"
                         % os.path.normpath(PEER))
        sys.exit(SKIP)
    if PEER not in sys.path:
        sys.path.insert(0, PEER)
    # CHIRP logs every unknown column and failed line; its radio.errors says the same.
    import logging
    logging.disable(logging.CRITICAL)
    from chirp import chirp_common, errors
    from chirp.drivers import generic_csv
    return chirp_common, errors, generic_csv


def read(path):
    _, errors, generic_csv = load_peer()
    radio = generic_csv.CSVRadio(None)
    problem = None
    try:
        radio.load(path)
    except errors.InvalidDataError as e:
        problem = str(e)
    memories = []
    if problem is None:
        for mem in radio.memories:
            if mem.empty:
                continue
            shown = {key: kind(getattr(mem, key)) for key, kind in FIELDS.items()}
            shown["power"] = None if mem.power is None else str(mem.power)
            memories.append(shown)
    json.dump({"problem": problem, "errors": list(radio.errors), "memories": memories}, sys.stdout)
    sys.stdout.write("\n")


def write(path):
    chirp_common, _, generic_csv = load_peer()
    given = json.load(sys.stdin)
    radio = generic_csv.CSVRadio(None)
    radio.erase_memory(0)  # a new CSV radio holds a sample memory at location 0
    try:
        for fields in given.get("memories", []):
            mem = chirp_common.Memory(int(fields.get("number", 0)))
            for key, value in fields.items():
                if key == "power":
                    # set_memory takes a power level in dBm and names it in watts again.
                    mem.power = chirp_common.PowerLevel("", watts=float(value))
                elif key in FIELDS:
                    setattr(mem, key, FIELDS[key](value))
                else:
                    raise ValueError("CHIRP's memory has no field %r" % key)
            radio.set_memory(mem)
    except ValueError as e:
        sys.stderr.write("CHIRP refused the memory: %s\n" % e)
        sys.exit(1)
    radio._comments = [(int(after), str(text)) for after, text in given.get("comments", [])]
    radio.save(path)


def main():
    args = sys.argv[1:]
    if args == ["check"]:
        load_peer()
        print(os.path.normpath(PEER))
    elif len(args) >= 2 and args[0] == "read":
        for path in args[1:]:
            read(path)
    elif len(args) == 2 and args[0] == "write":
        write(args[1])
    else:
        sys.stderr.write(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main()
