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

bool WordReader::Next(std::int64_t& value) {
  SkipSpace();
  const std::string tail = Tail();
  if (!StartsWholeNumber(tail)) return false;
  char* end = nullptr;
  errno = 0;
  const long long read = std::strtoll(tail.c_str(), &end, 10);
  if (errno == ERANGE) return false;
  value = read;
  at_ += static_cast<std::size_t>(end - tail.c_str());
  return true;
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

bool WordReader::Next(std::uint64_t& value) {
  SkipSpace();
  const std::string tail = Tail();
  if (!StartsWholeNumber(tail)) return false;
  char* end = nullptr;
  errno = 0;
  // Like a stream, "-1" reads as the largest value: the C reader's rule for a minus sign.
  const unsigned long long read = std::strtoull(tail.c_str(), &end, 10);
  if (errno == ERANGE) return false;
  value = read;
  at_ += static_cast<std::size_t>(end - tail.c_str());
  return true;
}

bool WordReader::Next(float& value) {
  SkipSpace();
  const std::string tail = Tail();
  if (tail.empty()) return false;
  char* end = nullptr;
  const float read = std::strtof(tail.c_str(), &end);
  if (end == tail.c_str()) return false;
  value = read;
  at_ += static_cast<std::size_t>(end - tail.c_str());
  return true;
}

std::string WordReader::Rest() {
  SkipSpace();
  std::string rest(text_.substr(at_));
  at_ = text_.size();
  return rest;
}

}  // namespace engine
