// Data fault collector.
#include "engine/assets/data_errors.h"

namespace engine {

// Turns the collected faults into text, one line each in the order they were added, for listing,
// searching and logging; none of this empties the collection.
std::vector<std::string> DataErrors::lines() const {
  std::vector<std::string> out;
  out.reserve(errors_.size());
  for (const auto& e : errors_) out.push_back(e.Line());
  return out;
}

bool DataErrors::Contains(const std::string& text) const {
  for (const auto& e : errors_)
    if (e.Line().find(text) != std::string::npos) return true;
  return false;
}

void DataErrors::Report(LogLevel level) const {
  for (const auto& e : errors_) log::Write(level, e.Line());
}

}  // namespace engine
