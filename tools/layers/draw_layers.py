#!/usr/bin/env python3
"""Draws the library graph that the build declares (the table CMake writes, layers.txt) as a
mermaid diagram for docs/architecture.md: the game's libraries and programs one by one, the
engine's libraries as one box, each edge only where no longer path already implies it.

Usage: draw_layers.py --table build/release/layers.txt [--write docs/architecture.md]
(prints the diagram, or puts it between the page's "<!-- graph -->" and "<!-- /graph -->" lines)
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
    parser.add_argument("--write", help="the page whose graph block is replaced")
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
    lines = ["```mermaid", "graph TD"]
    for name in sorted(graph):
        for d in sorted(graph[name]):
            # Left out when another dependency already leads there.
            if any(d in below.get(other, ()) for other in graph[name] if other != d):
                continue
            lines.append(f"  {name.replace('-', '_')}[{name}] --> {d.replace('-', '_')}[{d}]")
    lines.append("```")
    if not args.write:
        print("\n".join(lines))
        return 0
    with open(args.write, encoding="utf-8") as page:
        text = page.read()
    begin, end = text.index("<!-- graph -->\n") + len("<!-- graph -->\n"), text.index("<!-- /graph -->")
    with open(args.write, "w", encoding="utf-8") as page:
        page.write(text[:begin] + "\n".join(lines) + "\n" + text[end:])
    return 0


if __name__ == "__main__":
    sys.exit(main())
