// Numbers as text the way a C++ output stream writes them with its default flags: the shortest
// of fixed or exponent form with a given count of significant digits ("2.5", "0", "1e+06").
// Error messages and saved records compare these texts, so the form must never drift.
#pragma once

#include <string>

namespace engine {

std::string NumberText(double value, int significantDigits = 6);

}  // namespace engine
