// The engine's log: information, warnings and errors, each with a short module tag.
// Lines go to stderr and to any capture that is open, so tests can read what was said.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;  // the message as given, without level prefix
};

namespace log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Silences stderr echo (the simulator's quiet mode, tests). Captures still receive lines.
void SetEcho(bool echo);
// Echoes only lines of this level and above to stderr (the simulator shows information lines
// only with --verbose). Captures still receive every line.
void SetEchoLevel(LogLevel minimum);
[[nodiscard]] LogLevel EchoLevel();
// Echoes information lines on standard output instead of standard error (a browser's console
// shows standard error as warnings); warnings and errors stay on standard error.
void SetInfoOnStdout(bool onStdout);

}  // namespace log

// While alive, records every log line. Captures nest; each sees lines written during its life.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<LogLine>& lines() const { return lines_; }
  // True when some line of the level contains the text.
  [[nodiscard]] bool Contains(std::string_view text, LogLevel level) const;
  [[nodiscard]] bool Contains(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend void log::Write(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
};

}  // namespace engine
