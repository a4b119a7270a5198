#!/usr/bin/env python3
"""Prints what play reached, from gcovr's JSON report (scripts/reach.sh writes it).

Usage: reach_report.py COVERAGE_JSON DARK_LIST

First a table of the folders of src/ (those of the floor plan: ui/ counts by its subfolders) with
the share of their lines that ran; then every file that play never entered, and every function
that it never entered in the files that it did. What the dark list explains is printed apart from
the rest. The last line counts the unexplained files of MIN_LINES lines or more that never ran.
"""

import fnmatch
import json
import sys
from collections import defaultdict

# A file shorter than this is left out of the last line's count (a header of one inline function).
MIN_LINES = 15


def folder_of(path):
    """The folder of src/ that a file belongs to: "core", "ui/battle"."""
    parts = path.split("/")[1:-1]
    depth = 2 if parts[:1] == ["ui"] else 1
    return "/".join(parts[:depth]) or "."


def read_dark(path):
    """The dark list: (file glob, function glob or None, reason) for each line."""
    entries = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            pattern, separator, reason = line.partition(": ")
            if not separator or not reason.strip():
                sys.exit(f"{path}:{number}: expected \"PATTERN: reason\"")
            function = None
            if pattern.endswith(")") and "(" in pattern:
                pattern, function = pattern[:-1].split("(", 1)
            entries.append((pattern, function, reason.strip()))
    return entries


def dark_reason(entries, path, function=None):
    """The reason that the dark list gives for a file, or for a function of it; None if none."""
    for pattern, function_pattern, reason in entries:
        if not fnmatch.fnmatchcase(path, pattern):
            continue
        if function_pattern is None or (function and fnmatch.fnmatchcase(function, function_pattern)):
            return reason
    return None


def code_lines(record):
    return {line["line_number"]: line["count"] for line in record["lines"]
            if not line.get("gcovr/noncode") and not line.get("gcovr/excluded")}


def unentered_functions(record, lines):
    """Functions that never ran. Optimised code runs some functions only inlined into their callers,
    so a function counts as entered when any line from its start to the next function's ran."""
    functions = sorted(record.get("functions", []), key=lambda f: f["lineno"])
    starts = [f["lineno"] for f in functions] + [max(lines, default=0) + 1]
    result = []
    for function, end in zip(functions, starts[1:]):
        if function["execution_count"] > 0:
            continue
        body = range(function["lineno"], max(end, function["lineno"] + 1))
        if not any(lines.get(number, 0) > 0 for number in body):
            result.append(function)
    return result


STRING = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >"


def short_name(name):
    """A function's name as it is written: std::string for the long form of the standard library."""
    return name.replace(STRING, "std::string").replace("[abi:cxx11]", "")


def file_length(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as text:
            return sum(1 for _ in text)
    except OSError:
        return 0


def print_row(name, row):
    lines, reached, files, never, dark = row
    print(f"{name:<16} {lines:>7} {reached:>8} {reached / max(lines, 1):>7.1%} {files:>6} {never:>6}"
          f" {dark:>5}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as report:
        files = [f for f in json.load(report)["files"] if f["file"].startswith("src/")]
    dark = read_dark(sys.argv[2])

    # Lines, lines reached, files, files never entered unexplained, and dark.
    totals = defaultdict(lambda: [0, 0, 0, 0, 0])
    never, never_dark, functions, functions_dark = [], [], [], []
    for record in sorted(files, key=lambda f: f["file"]):
        path = record["file"]
        lines = code_lines(record)
        if not lines:
            continue
        reached = sum(1 for count in lines.values() if count > 0)
        row = totals[folder_of(path)]
        row[0] += len(lines)
        row[1] += reached
        row[2] += 1
        reason = dark_reason(dark, path)
        if reached == 0:
            row[4 if reason else 3] += 1
            if reason:
                never_dark.append((path, reason))
            else:
                never.append((path, file_length(path)))
            continue
        for function in unentered_functions(record, lines):
            place = f"{path}:{function['lineno']}"
            name = short_name(function["name"])
            why = reason or dark_reason(dark, path, name)
            if why:
                functions_dark.append((place, name, why))
            else:
                functions.append((place, name))

    print("Lines that play reached, by folder of src/\n")
    print("(files: those with code; never: those that never ran, unexplained; dark: explained)\n")
    print(f"{'folder':<16} {'lines':>7} {'reached':>8} {'share':>7} {'files':>6} {'never':>6}"
          f" {'dark':>5}")
    whole = [0] * 5
    for folder in sorted(totals):
        whole = [a + b for a, b in zip(whole, totals[folder])]
        print_row(folder, totals[folder])
    print_row("total", whole)

    print(f"\nFiles that play never entered ({len(never)}), with their length in lines:")
    for path, length in never:
        print(f"  {path} ({length})")
    print(f"\nFunctions that play never entered, in files that it entered ({len(functions)}):")
    for place, name in functions:
        print(f"  {place} {name}")
    print(f"\nDark by design, as scripts/reach-dark.txt says: {len(never_dark)} files, "
          f"{len(functions_dark)} functions")
    for path, reason in never_dark:
        print(f"  {path}: {reason}")
    for place, name, reason in functions_dark:
        print(f"  {place} {name}: {reason}")
    long_files = sum(1 for _, length in never if length >= MIN_LINES)
    print(f"\nUnexplained files of {MIN_LINES} lines or more that play never entered: {long_files}")


if __name__ == "__main__":
    main()
