// `brigade-sim replay FILE`: plays a recorded run back and checks it ends as recorded.
#pragma once

// argv holds the options after "replay": FILE [--hash-every N]. Prints the result line and the
// final hash; returns the run's exit status (0 won, 1 lost, 3 timeout), 2 when the file cannot be
// read, 4 when the content or build differ from the recording or the run ends differently.
int ReplayCommand(int argc, char** argv);
