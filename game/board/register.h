// Registers the component types of the board (Level, nodes, lines, holders, the level tester)
// and the station base with the component registry.
#pragma once

void RegisterBoardComponents();
