// `brigade-sim play`: one board from a fresh save, driven by an input script or the bot.
#pragma once

// argv holds the options after "play": BOARD [--script FILE | --bot] [--seed N] [--speed X]
// [--record FILE] [--max-seconds T] [--hash-every N] [--step S]. Prints the result line last;
// returns 0 won, 1 lost, 3 timeout, 2 on a usage or content fault.
int PlayCommand(int argc, char** argv);
