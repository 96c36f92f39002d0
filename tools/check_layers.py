#!/usr/bin/env python3
"""Fails when a layer library calls into a layer above it.

Static libraries resolve in link order, but a call into an object that the link pulls in
for another reason resolves anyway; this check makes every such back-edge an error.

Usage: check_layers.py LIB...   (the layers' static libraries, lowest first; exit 1 and one
line per call upwards when any is found)
"""
import pathlib
import subprocess
import sys


def symbols(lib):
    """The external symbols `lib` defines and the ones it leaves undefined."""
    out = subprocess.run(["nm", "-P", "-g", lib], capture_output=True, text=True, check=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) < 2 or parts[0].endswith(":"):
            continue  # an archive member's heading
        name, kind = parts[0], parts[1]
        if kind == "U":
            undefined.add(name)
        elif kind not in ("w", "v"):
            defined.add(name)
    return defined, undefined


def layer_name(lib):
    stem = pathlib.Path(lib).stem
    return stem[len("libqm_"):] if stem.startswith("libqm_") else stem


def demangle(names):
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
    return out.splitlines() if out else names


def main(libs):
    tables = [symbols(lib) for lib in libs]
    offences = []
    for i, (_, undefined) in enumerate(tables):
        below = set().union(*(d for d, _ in tables[: i + 1]))
        for j in range(i + 1, len(tables)):
            up = sorted((undefined - below) & tables[j][0])
            for name in demangle(up):
                offences.append(f"{layer_name(libs[i])} calls up into {layer_name(libs[j])}: {name}")
    for line in offences:
        print(line)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
