#!/usr/bin/env python3
"""Fails when a layer calls into a layer above it, or includes one of its headers.

Static libraries resolve in link order, but a call into an object that the link pulls in
for another reason resolves anyway; the symbol check makes every such back-edge an error.
Inline and header-only code leaves no symbol to find, so the include check refuses the
include itself.

Usage:
  check_layers.py LIB...
      the layers' static libraries, lowest first; one line per call upwards.
  check_layers.py --includes SRC --order LAYER... [--beside FOLDER:USER...] [--inner HEADER...]
      every .h and .cpp under SRC. LAYER is a folder of SRC, or folders joined by "+" that
      form one layer; the files at SRC's top (main.cpp) stand above every layer.
      --beside: a folder inside a layer that is a library of its own, which only that folder
      and the layer USER and those above it may include ("main": only the files at the top).
      --inner: a header that only its own layer and the files at the top may include.
      One line per refused include, as FILE:LINE: ...

Either mode exits 1 when it finds any.
"""
import argparse
import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TOP = "main"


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


def check_symbols(libs):
    tables = [symbols(lib) for lib in libs]
    offences = []
    for i, (_, undefined) in enumerate(tables):
        below = set().union(*(d for d, _ in tables[: i + 1]))
        for j in range(i + 1, len(tables)):
            up = sorted((undefined - below) & tables[j][0])
            for name in demangle(up):
                offences.append(f"{layer_name(libs[i])} calls up into {layer_name(libs[j])}: {name}")
    return offences


class Layers:
    """Where a path under the source root lies: its layer's folder and rank, and the library
    beside its layer that holds it, if any."""

    def __init__(self, order, beside):
        self.rank = {}
        for i, layer in enumerate(order):
            for folder in layer.split("+"):
                self.rank[folder] = i
        self.rank[TOP] = len(order)
        self.beside = {}
        for entry in beside:
            folder, _, user = entry.partition(":")
            folder, user = folder.rstrip("/"), user or TOP
            if folder.split("/")[0] not in self.rank or user not in self.rank:
                raise SystemExit(f"check_layers.py: --beside {entry}: not a folder and a layer of --order")
            self.beside[folder] = user

    def of(self, rel, included=False):
        """(layer folder, beside folder or None) of a path relative to the source root, or
        None when it is in no layer (an include without a folder is not)."""
        parts = rel.split("/")
        if len(parts) == 1:
            return None if included else (TOP, None)
        if parts[0] not in self.rank:
            return None
        for folder in self.beside:
            if rel.startswith(folder + "/"):
                return parts[0], folder
        return parts[0], None

    def refusal(self, where, header, inner):
        """Why the file at `where` may not include `header`, or None when it may."""
        at, to = self.of(where), self.of(header, included=True)
        if at is None or to is None:
            return None
        (layer, own_beside), (header_layer, header_beside) = at, to
        here = "main.cpp" if layer == TOP else layer
        if self.rank[header_layer] > self.rank[layer]:
            return f"{here} includes {header} of a higher layer ({header_layer})"
        if header_beside and header_beside != own_beside and self.rank[layer] < self.rank[self.beside[header_beside]]:
            user = self.beside[header_beside]
            who = "main.cpp" if user == TOP else f"{user} and the layers above it"
            return f"{here} includes {header}, which only {who} may include"
        if header in inner and layer not in (header_layer, TOP):
            return f"{here} includes {header}, which only {header_layer} and main.cpp may include"
        return None


def check_includes(root, order, beside, inner):
    layers = Layers(order, beside)
    inner = set(inner)
    offences = []
    files = sorted(p for p in root.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())
    for path in files:
        rel = path.relative_to(root).as_posix()
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                why = layers.refusal(rel, m.group(1), inner)
                if why:
                    offences.append(f"{path}:{number}: {why}")
    return offences


def main(argv):
    if not argv or argv[0] != "--includes":
        return check_symbols(argv)
    parser = argparse.ArgumentParser(prog="check_layers.py")
    parser.add_argument("--includes", required=True, type=pathlib.Path, metavar="SRC")
    parser.add_argument("--order", required=True, nargs="+", metavar="LAYER")
    parser.add_argument("--beside", nargs="*", default=[], metavar="FOLDER:USER")
    parser.add_argument("--inner", nargs="*", default=[], metavar="HEADER")
    args = parser.parse_args(argv)
    return check_includes(args.includes, args.order, args.beside, args.inner)


if __name__ == "__main__":
    found = main(sys.argv[1:])
    for line in found:
        print(line)
    sys.exit(1 if found else 0)
