// Data fault collector.
#include "engine/assets/data_errors.h"

#include "engine/core/log.h"

namespace engine {

std::vector<std::string> DataErrors::lines() const {
  std::vector<std::string> out;
  out.reserve(errors_.size());
  for (const auto& e : errors_) out.push_back(e.Line());
  return out;
}

void DataErrors::Report() const {
  for (const auto& e : errors_) log::Warning(e.Line());
}

}  // namespace engine
