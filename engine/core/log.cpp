// Log sink: stderr echo plus the stack of open captures.
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
// Sends each message to two places: first to the open captures, then, if the echo settings let it
// through, to the console. Info, Warning and Error all go through Write. A capture enters its own
// address in the shared list when built and takes it out when destroyed, so the list holds
// pointers it does not own.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}
bool g_echo = true;
LogLevel g_echoLevel = LogLevel::Info;
bool g_infoOnStdout = false;
}  // namespace

namespace log {
void Write(LogLevel level, std::string_view text) {
  for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(text)});
  // Levels compare by enum order: with the minimum at Warning (1), Info (0) stops here and Error
  // (2) goes on.
  if (!g_echo || static_cast<int>(level) < static_cast<int>(g_echoLevel)) return;
  const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  std::FILE* out = level == LogLevel::Info && g_infoOnStdout ? stdout : stderr;
  // The precision bounds the read, since a string_view need not end in a zero byte.
  std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetEcho(bool echo) { g_echo = echo; }
void SetEchoLevel(LogLevel minimum) { g_echoLevel = minimum; }
LogLevel EchoLevel() { return g_echoLevel; }
void SetInfoOnStdout(bool onStdout) { g_infoOnStdout = onStdout; }
}  // namespace log

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
  auto& c = Captures();
  // Removal goes by address, so captures may end in any order.
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}
bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}
}  // namespace engine
