// Reads one line of text word by word and number by number, much as a C++ input stream does with
// its default flags: leading white space is skipped, a word runs to the next white space, a number
// is the longest start of the rest that reads as one (what follows stays for the next read).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class WordReader {
 public:
  explicit WordReader(std::string_view text) : text_(text) {}

  // Each read returns false, and leaves the value as it was, when no word or number of that kind
  // comes next (a whole number out of its type's range is none either). Whole numbers are decimal;
  // a real number may be any form the C library's strtof reads, "inf" and "nan" too.
  bool Next(std::string& word);
  bool Next(int& value);
  bool Next(std::int64_t& value);
  bool Next(std::uint64_t& value);
  bool Next(float& value);

  // Everything after the white space that comes next, to the end ("" when nothing is left).
  std::string Rest();

 private:
  void SkipSpace();
  // A number read by read (a C library strto* reader) from the position on; a whole one must
  // start with a sign or a digit and be in range.
  template <class T, class Read>
  bool NextNumber(T& value, bool whole, Read read);
  // The rest from the position on, as a C string for the C library's number readers.
  std::string Tail() const { return std::string(text_.substr(at_)); }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace engine
