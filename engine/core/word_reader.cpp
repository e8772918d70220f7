// Numbers through the C library's strto* readers, held to the forms a stream reads where it matters.
#include "engine/core/word_reader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A C library reader would skip white space itself and take "0x" or other bases: only a sign
// and decimal digits may start a whole number here.
bool StartsWholeNumber(const std::string& tail) {
  const std::size_t digit = !tail.empty() && (tail[0] == '+' || tail[0] == '-') ? 1 : 0;
  return digit < tail.size() && tail[digit] >= '0' && tail[digit] <= '9';
}

}  // namespace

void WordReader::SkipSpace() {
  while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
}

bool WordReader::Next(std::string& word) {
  SkipSpace();
  const std::size_t start = at_;
  while (at_ < text_.size() && !IsSpace(text_[at_])) ++at_;
  if (at_ == start) return false;
  word.assign(text_.substr(start, at_ - start));
  return true;
}

template <class T, class Read>
bool WordReader::NextNumber(T& value, bool whole, Read read) {
  SkipSpace();
  const std::string tail = Tail();
  if (tail.empty() || (whole && !StartsWholeNumber(tail))) return false;
  char* end = nullptr;
  errno = 0;
  const T got = static_cast<T>(read(tail.c_str(), &end));
  // A real number out of range reads as infinity or zero, as a stream's does.
  if (end == tail.c_str() || (whole && errno == ERANGE)) return false;
  value = got;
  at_ += static_cast<std::size_t>(end - tail.c_str());
  return true;
}

bool WordReader::Next(std::int64_t& value) {
  return NextNumber(value, true, [](const char* text, char** end) { return std::strtoll(text, end, 10); });
}

// Like a stream, "-1" reads as the largest value: the C reader's rule for a minus sign.
bool WordReader::Next(std::uint64_t& value) {
  return NextNumber(value, true, [](const char* text, char** end) { return std::strtoull(text, end, 10); });
}

bool WordReader::Next(int& value) {
  const std::size_t start = at_;
  std::int64_t wide = 0;
  if (!Next(wide)) return false;
  if (wide < INT_MIN || wide > INT_MAX) {
    at_ = start;
    return false;
  }
  value = static_cast<int>(wide);
  return true;
}

bool WordReader::Next(float& value) {
  return NextNumber(value, false, [](const char* text, char** end) { return std::strtof(text, end); });
}

std::string WordReader::Rest() {
  SkipSpace();
  std::string rest(text_.substr(at_));
  at_ = text_.size();
  return rest;
}

}  // namespace engine
