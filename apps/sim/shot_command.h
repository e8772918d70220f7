// `brigade-sim shot BOARD [--at SECONDS] [--script FILE] [--size WxH] --out FILE.png`: plays a
// board headless for a while (optionally driven by an input script), then renders one frame
// without a window and writes it as a PNG.
#pragma once

// Options after "shot". Prints "draw calls: N, triangles: M"; 0 on success, 2 on bad options or
// a board that cannot be played, 1 when rendering or writing failed.
int ShotCommand(int argc, char** argv);
