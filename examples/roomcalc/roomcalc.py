#!/usr/bin/env python3
"""ROOMCALC: the calculation program of the ROOMCALC sample, in Python.

The root program vaduvoz runs it with one argument, the input data file. It
adds up the floor areas of the rooms (cards ROOM: name, length, width, window
area), writes the report NAME.PRN beside the data file, and reports back with
`vaduvoz --report`: "NO ERRORS" after a clean run, or the error with the line
and the value of the data file that caused it, which opens the editor there.
"""

import os
import shutil
import subprocess
import sys

MESSAGE_CAPACITY = 80  # characters the root memory keeps of a message


def report_back(message, line=None, field=None):
    """Leaves the result for the input system, when vaduvoz started us."""
    vaduvoz = shutil.which("vaduvoz")
    if vaduvoz is None or not os.environ.get("QEL_ROOT_MEMORY"):
        return
    command = [vaduvoz, "--report"]
    if line is not None:
        command += ["--line", str(line), "--field", str(field)]
    command.append(message[:MESSAGE_CAPACITY])
    subprocess.run(command, check=False)


def number(text):
    text = text.strip()
    return float(text) if text else 0.0


def read_rooms(path):
    """The rooms as (line number, name, length, width, window area)."""
    rooms = []
    with open(path, encoding="cp437", newline="") as data:
        # Lines end in CR LF; a line is counted from 1, whatever it holds.
        for line_number, line in enumerate(data.read().split("\r\n"), start=1):
            if not line.startswith("ROOM/"):
                continue
            values = line[len("ROOM/"):].split("/") + ["", "", "", ""]
            rooms.append((line_number, values[0].strip(), number(values[1]), number(values[2]),
                          number(values[3])))
    return rooms


def write_lines(path, lines):
    with open(path, "w", encoding="cp437", newline="") as out:
        out.write("".join(line + "\r\n" for line in lines))


def main():
    if len(sys.argv) != 2:
        print("usage: roomcalc.py DATAFILE", file=sys.stderr)
        return 2
    data_file = sys.argv[1]
    base = os.path.splitext(data_file)[0]
    report = base + ".PRN"
    errors = os.path.join(os.path.dirname(data_file), "ERRORS.PRN")
    rooms = read_rooms(data_file)

    for line_number, name, length, width, window in rooms:
        if window > length * width:
            message = "ERROR: WINDOW AREA OF " + name + " EXCEEDS ITS FLOOR AREA"
            write_lines(errors, ["LINE %d, VALUE 4: %s" % (line_number, message)])
            # No report is left from an earlier run to be taken for this one.
            if os.path.exists(report):
                os.remove(report)
            print(message)
            report_back(message, line=line_number, field=4)
            return 1

    total = 0.0
    lines = ["ROOM AREAS", "Input file: " + os.path.basename(data_file), "",
             "%-20s %10s %12s" % ("ROOM", "FLOOR AREA", "WINDOW AREA")]
    for _, name, length, width, window in rooms:
        total += length * width
        lines.append("%-20s %10.0f %12.0f" % (name, length * width, window))
    lines += ["", "%-20s %10.0f" % ("TOTAL", total)]
    write_lines(report, lines)
    if os.path.exists(errors):
        os.remove(errors)
    print("NO ERRORS - REPORT IN " + os.path.basename(report))
    report_back("NO ERRORS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
