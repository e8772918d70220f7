// `brigade-sim link BOARD [--prove]`: prints the link that carries a board.
#pragma once

int LinkCommand(int argc, char** argv);
