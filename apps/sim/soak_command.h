// `brigade-sim soak`: the bot plays many boards generated from the catalogue in one process
// (built with the sanitizers by tools/soak.sh), with the resident memory sampled as it goes.
#pragma once

// argv holds the options after "soak": [--boards N] [--seed S] [--every K]. Prints one line per K
// boards (board count, failures, resident memory) and a summary "soak: boards=N won=W lost=L
// failures=F memory start=A MB end=B MB growth=C MB"; exit 0 without failures, 1 with, 2 on a
// usage fault. A failure is a board that could not be played, or one that can be won and was not.
int SoakCommand(int argc, char** argv);
