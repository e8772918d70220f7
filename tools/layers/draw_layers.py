#!/usr/bin/env python3
"""Draws the library graph that the build declares (the table CMake writes, layers.txt) as a
mermaid diagram for docs/architecture.md: the game's libraries and programs one by one, the
engine's libraries as one box, each edge only where no longer path already implies it.

Usage: draw_layers.py --table build/release/layers.txt  (prints the diagram)
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layers import read_table, reachable  # noqa: E402

LEFT_OUT = ("engine_services_bench", "game_frame_bench")  # benchmark programs


def node(name):
    return "engine" if name.startswith("engine_") else name


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--table", required=True)
    args = parser.parse_args()
    kinds, _, deps = read_table(args.table)
    graph = {}
    for name in kinds:
        if name in LEFT_OUT:
            continue
        graph.setdefault(node(name), set())
        for d in deps.get(name, ()):
            if node(d) != node(name):
                graph[node(name)].add(node(d))
    below = reachable(graph)
    print("```mermaid")
    print("graph TD")
    for name in sorted(graph):
        for d in sorted(graph[name]):
            # Left out when another dependency already leads there.
            if any(d in below.get(other, ()) for other in graph[name] if other != d):
                continue
            print(f"  {name.replace('-', '_')}[{name}] --> {d.replace('-', '_')}[{d}]")
    print("```")
    return 0


if __name__ == "__main__":
    sys.exit(main())
