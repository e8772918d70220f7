// Numbers given on the simulator's command line: the whole argument must be the number (no sign
// of anything after it) and at least a least value; otherwise nothing, and the command says why.
#pragma once

#include <optional>

std::optional<long> WholeNumberArgument(const char* text, long least = 0);
std::optional<double> NumberArgument(const char* text, double least = 0.0);
