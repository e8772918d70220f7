// `brigade-sim run`: the game scene headless for a number of frames or seconds.
#pragma once

// argv holds the options after "run": [--frames N | --seconds S] [--save FILE] [--seed N].
// Prints the day label, level and sub-level indexes and coins at the end; returns the exit code.
int RunCommand(int argc, char** argv);
