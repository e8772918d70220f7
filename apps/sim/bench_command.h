// `brigade-sim bench [--write FILE] [--frames N] [--web-dist DIR]`: measures the game and prints
// one figure per line: the stress board's frame cost, allocations per steady frame, draw calls and
// triangles of the largest board, the desktop game's start-up and peak memory, the web build's
// compressed size. --write also records them with the machine in a Markdown file.
#pragma once

// Options after "bench". 0 when measured (targets missed are reported, not failed), 2 on bad
// options or when the stress board cannot be played.
int BenchCommand(int argc, char** argv);
