// Faults found in data (content files, saves): each one names the file, the path of the field
// inside it and what is wrong, and formats as one line "file: path: message".
// Loaders add to a DataErrors and carry on; the caller decides whether to log or fail.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

struct DataError {
  std::string file;     // as opened, e.g. "content/Properties.json"
  std::string path;     // field path inside the file, e.g. "nodes.tools[1].name", or "line 3, column 5"
  std::string message;  // what is wrong, in plain words
  [[nodiscard]] std::string Line() const { return file + ": " + path + ": " + message; }
};

class DataErrors {
 public:
  void Add(std::string file, std::string path, std::string message) {
    errors_.push_back({std::move(file), std::move(path), std::move(message)});
  }
  void Add(DataError error) { errors_.push_back(std::move(error)); }
  // Appends every fault of other, in order.
  void Append(const DataErrors& other) { errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end()); }

  [[nodiscard]] bool ok() const { return errors_.empty(); }
  [[nodiscard]] size_t count() const { return errors_.size(); }
  [[nodiscard]] const std::vector<DataError>& errors() const { return errors_; }
  // One "file: path: message" line per fault, in the order they were found.
  [[nodiscard]] std::vector<std::string> lines() const;
  // True when some fault's line contains the text (tests, tools).
  [[nodiscard]] bool Contains(const std::string& text) const;
  // Writes every fault to the log at the given level (warnings by default).
  void Report(LogLevel level = LogLevel::Warning) const;
  void Clear() { errors_.clear(); }

 private:
  std::vector<DataError> errors_;
};

}  // namespace engine
