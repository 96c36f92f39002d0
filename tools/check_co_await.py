#!/usr/bin/env python3
"""Fails when a lambda inside a co_await expression captures by value.

GCC 12 destroys a lambda temporary of a co_await expression twice when the routine is
destroyed while it waits, so a capture that owns memory (shared_ptr, Handle, string) is
released twice. Inside co_await only `this` and captures by reference are allowed; name the
lambda in a statement of its own otherwise (see src/platform/core/Routine.h).

Usage: check_co_await.py DIR...   (exit 1 and one line per offence when any is found)
"""
import pathlib
import re
import sys

CAPTURE = re.compile(r"\[([^\[\]]*)\]\s*(?:\(|\{|mutable)")


def statements(text):
    for m in re.finditer(r"\bco_await\b", text):
        depth, i = 0, m.end()
        while i < len(text):
            c = text[i]
            if c in "([{":
                depth += 1
            elif c in ")]}":
                depth -= 1
                if depth < 0:
                    break
            elif c == ";" and depth == 0:
                break
            i += 1
        yield m.start(), text[m.start():i]


def bad_captures(expr):
    for cap in CAPTURE.finditer(expr):
        parts = [p.strip() for p in cap.group(1).split(",") if p.strip()]
        for p in parts:
            if p != "this" and not p.startswith("&"):
                return p
    return None


def main(dirs):
    problems = []
    for d in dirs:
        for path in sorted(pathlib.Path(d).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            code = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), text)
            for start, expr in statements(code):
                bad = bad_captures(expr)
                if bad:
                    line = text.count("\n", 0, start) + 1
                    problems.append(f"{path}:{line}: lambda in co_await captures '{bad}' by value")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["src", "tests"]))
