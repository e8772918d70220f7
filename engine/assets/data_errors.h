// Faults found in data (content files, saves): each one names the file, the path of the field
// inside it and what is wrong, and formats as one line "file: path: message".
#pragma once

#include <string>
#include <vector>

namespace engine {

struct DataError {
  std::string file;
  std::string path;
  std::string message;
  [[nodiscard]] std::string Line() const { return file + ": " + path + ": " + message; }
};

class DataErrors {
 public:
  void Add(std::string file, std::string path, std::string message) {
    errors_.push_back({std::move(file), std::move(path), std::move(message)});
  }
  [[nodiscard]] bool ok() const { return errors_.empty(); }
  [[nodiscard]] size_t count() const { return errors_.size(); }
  [[nodiscard]] const std::vector<DataError>& errors() const { return errors_; }
  [[nodiscard]] std::vector<std::string> lines() const;
  // Writes every fault to the log as a warning.
  void Report() const;
  void Clear() { errors_.clear(); }

 private:
  std::vector<DataError> errors_;
};

}  // namespace engine
