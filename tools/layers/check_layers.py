#!/usr/bin/env python3
"""The layering check: every #include in game/, apps/ and engine/ must be allowed by the declared
dependencies of the library (or program) that builds the including file, and the libraries may
not depend on each other in a cycle.

It reads the library graph as the build declares it (the table that CMake writes at configure
time, build/<preset>/layers.txt: "target NAME TYPE", "source NAME PATH", "dep NAME OTHER") and
the include lines of the sources. A file belongs to the target that compiles it; a header to the
target that compiles the .cpp beside it of the same name, else to the targets with sources in its
folder. An include of a file of target U from a file of target T is allowed when U is T or one of
the targets T depends on, directly or through them. The game never includes platform headers,
and a feature (game/features/NAME/) neither includes nor names in its dependencies anything of
another feature: features meet through the hooks declared in the play library (game/flow/).

Usage: check_layers.py --table build/release/layers.txt [--root DIR]
Exit 0 when every include is allowed; 1 naming each fault as FILE:LINE: #include "..." (why).
"""
import argparse
import os
import re
import sys
from collections import defaultdict

CHECKED = ("game/", "apps/", "engine/")
PROJECT = ("game/", "apps/", "engine/", "bench/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
# What only engine/ may see of the platform.
PLATFORM = re.compile(r"^(GL|GLES\d?|GLFW|AL|EGL|emscripten)/|^sqlite3\.h$|^emscripten\.h$")


def read_table(path):
    kinds, sources, deps = {}, defaultdict(set), defaultdict(set)
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            parts = line.split()
            if not parts:
                continue
            if len(parts) != 3 or parts[0] not in ("target", "source", "dep"):
                raise SystemExit(f"{path}:{number}: cannot read line {line.strip()!r}")
            what, name, value = parts
            if what == "target":
                kinds[name] = value
            elif what == "source":
                sources[name].add(os.path.normpath(value))
            else:
                deps[name].add(value)
    for name in deps:
        deps[name] = {d for d in deps[name] if d in kinds and d != name}
    return kinds, sources, deps


class Owners:
    """Which targets a file of the source tree belongs to."""

    def __init__(self, sources):
        self.by_file = defaultdict(set)
        self.by_dir = defaultdict(set)
        for target, files in sources.items():
            for f in files:
                self.by_file[f].add(target)
                self.by_dir[os.path.dirname(f)].add(target)

    def of(self, path):
        path = os.path.normpath(path)
        if path in self.by_file:
            return self.by_file[path]
        stem, ext = os.path.splitext(path)
        if ext in (".h", ".hpp"):
            for body in (".cpp", ".cc"):
                if stem + body in self.by_file:
                    return self.by_file[stem + body]
            return self.by_dir.get(os.path.dirname(path), set())
        return set()


def feature_of(path):
    """The feature a file belongs to (game/features/NAME/...), or None."""
    parts = os.path.normpath(path).split(os.sep)
    return parts[2] if len(parts) > 3 and parts[:2] == ["game", "features"] else None


def features_of(files):
    """The features whose folders hold these sources."""
    return {f for f in (feature_of(path) for path in files) if f}


def reachable(deps):
    """Every target each target depends on, directly or through others."""
    closure = {}

    def visit(name, trail):
        if name in closure:
            return closure[name]
        seen = set()
        for d in deps.get(name, ()):
            if d in trail:
                continue  # a cycle: reported by find_cycles
            seen.add(d)
            seen |= visit(d, trail | {d})
        closure[name] = seen
        return seen

    for name in list(deps):
        visit(name, {name})
    return closure


def find_cycles(kinds, deps):
    """Each cycle of the declared graph once, as a list of targets."""
    cycles, state, stack = [], {}, []

    def visit(name):
        state[name] = 1
        stack.append(name)
        for d in sorted(deps.get(name, ())):
            if state.get(d) == 1:
                cycles.append(stack[stack.index(d):] + [d])
            elif d not in state:
                visit(d)
        stack.pop()
        state[name] = 2

    for name in sorted(kinds):
        if name not in state:
            visit(name)
    return cycles


def project_files(root):
    for top in CHECKED:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    yield os.path.relpath(os.path.join(folder, name), root)


def check(root, table):
    kinds, sources, deps = read_table(table)
    owners = Owners(sources)
    below = reachable(deps)
    faults = []
    for cycle in find_cycles(kinds, deps):
        faults.append(f"{table}: the libraries depend on each other in a cycle: {' -> '.join(cycle)}")
    feature = {name: features_of(files) for name, files in sources.items()}
    for name in sorted(deps):
        for d in sorted(deps[name]):
            mine_f, their_f = feature.get(name, set()), feature.get(d, set())
            if mine_f and their_f and not mine_f & their_f:
                faults.append(f"{table}: {name} (feature {'/'.join(sorted(mine_f))}) depends on {d} "
                              f"(feature {'/'.join(sorted(their_f))}); meet through a hook in game/flow/")
    unowned = 0
    for path in project_files(root):
        mine = owners.of(path)
        if not mine:
            unowned += 1  # not built in this configuration (the browser's program natively)
            continue
        allowed = set(mine)
        for t in mine:
            allowed |= below.get(t, set())
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quote, name = m.groups()
                where = f"{path}:{number}: #include {quote}{name}{'>' if quote == '<' else quote}"
                if quote == "<":
                    if path.startswith("game/") and PLATFORM.search(name):
                        faults.append(f"{where} (the game sees the platform only through engine/)")
                    continue
                if not name.startswith(PROJECT):
                    continue
                mine_feature, their_feature = feature_of(path), feature_of(name)
                if mine_feature and their_feature and mine_feature != their_feature:
                    faults.append(f"{where} (one feature includes another; meet through a hook in game/flow/)")
                    continue
                theirs = owners.of(name)
                if not os.path.exists(os.path.join(root, name)):
                    faults.append(f"{where} (no such file)")
                elif not theirs:
                    faults.append(f"{where} (built by no library)")
                elif not theirs & allowed:
                    faults.append(f"{where} ({'/'.join(sorted(mine))} does not depend on "
                                  f"{'/'.join(sorted(theirs))})")
    return faults, len(kinds), unowned


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--table", required=True, help="the library table CMake writes (layers.txt)")
    parser.add_argument("--root", default=".", help="the source tree (default: here)")
    args = parser.parse_args()
    faults, targets, unowned = check(args.root, args.table)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} faults")
        return 1
    print(f"layers ok: {targets} targets, no cycle, every include allowed"
          + (f" ({unowned} files not built in this configuration)" if unowned else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
