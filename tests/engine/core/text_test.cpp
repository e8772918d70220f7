// Whole-file reads and writes, lines, words and numbers read back, numbers written as text.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/number_text.h"
#include "engine/core/text_file.h"
#include "engine/core/word_reader.h"

namespace {

namespace fs = std::filesystem;

TEST(TextFile, WritesAppendsAndReadsEveryByteAndNamesWhatWentWrong) {
  const fs::path dir = fs::temp_directory_path() / "brigade_text_file_test";
  // A run that stopped early leaves its links behind, and create_symlink throws when the name is
  // already taken.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "a.bin";
  // Zero bytes, a CR LF pair and more than one read block: nothing is lost or changed.
  std::string bytes("one\r\n\0two", 9);
  // The length 9 given above keeps the bytes after the zero, where a plain literal would end at 5.
  // The file comes to 200009 bytes.
  bytes += std::string(200000, 'x');
  ASSERT_TRUE(engine::WriteFile(file, bytes));
  EXPECT_EQ(engine::ReadFile(file), bytes);
  ASSERT_TRUE(engine::WriteFile(file, "short"));  // replaces, never keeps the old tail
  ASSERT_TRUE(engine::AppendFile(file, " and more"));
  std::vector<std::uint8_t> raw;
  EXPECT_EQ(engine::ReadFileInto(file, raw), engine::FileFault::None);
  EXPECT_EQ(std::string(raw.begin(), raw.end()), "short and more");

  // Starts non-empty so that the check after the failed read proves the old contents were cleared.
  std::string out = "stale";
  EXPECT_EQ(engine::ReadFileInto(dir / "missing.txt", out), engine::FileFault::CannotOpen);
  EXPECT_EQ(out, "");
  EXPECT_EQ(engine::ReadFileInto(dir, out), engine::FileFault::ReadError) << "a folder opens but does not read";
  EXPECT_FALSE(engine::ReadFile(dir).has_value());
  EXPECT_FALSE(engine::WriteFile(dir / "no" / "such" / "folder.txt", "x"));
  EXPECT_FALSE(engine::AppendFile(dir, "x"));

  // A file that never ends is read up to the cap and refused; a link is never written through.
  if (fs::exists("/dev/zero")) {
    fs::create_symlink("/dev/zero", dir / "endless.wav");
    EXPECT_EQ(engine::ReadFileInto(dir / "endless.wav", out), engine::FileFault::TooLarge);
    // The bytes read before the cap was hit are not handed back.
    EXPECT_EQ(out, "");
  }
  ASSERT_TRUE(engine::WriteFile(dir / "target.txt", "kept"));
  fs::create_symlink(dir / "target.txt", dir / "link.txt");
  EXPECT_FALSE(engine::WriteFile(dir / "link.txt", "overwritten"));
  EXPECT_EQ(engine::ReadFile(dir / "target.txt"), "kept");
  // Checked after both successful and refused writes: neither kind may leave a name holding
  // ".part-" in the folder.
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
  // Removes the links themselves, not what they point to.
  fs::remove_all(dir);
}

TEST(TextFile, SplitsLinesAsReadingLineByLineDoes) {
  using Lines = std::vector<std::string_view>;
  // A newline ends a line instead of separating two, so "a\n" gives one line and "\n" gives one
  // empty line. Only '\n' counts: a '\r' before it stays in the line.
  const struct {
    std::string_view text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\nb\r\n", {"a\r", "b\r"}},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::SplitLines(c.text), c.lines) << "'" << c.text << "'";
}

TEST(WordReader, ReadsWordsAndNumbersAsAStreamDoes) {
  engine::WordReader r("  event\t-12 press 1.5e1x 7   rest of it ");
  std::string word;
  std::int64_t frame = 0;
  float x = 0;
  int n = 0;
  ASSERT_TRUE(r.Next(word));
  EXPECT_EQ(word, "event");
  ASSERT_TRUE(r.Next(frame));
  EXPECT_EQ(frame, -12);
  // The failed read must not use up the word, since the next read still gets "press".
  EXPECT_FALSE(r.Next(n)) << "a word is no number";
  ASSERT_TRUE(r.Next(word));
  EXPECT_EQ(word, "press");
  // The number takes as much as fits: from "1.5e1x" it reads 1.5e1, which is 15, and stops at the
  // x.
  ASSERT_TRUE(r.Next(x));
  EXPECT_EQ(x, 15.0f);
  ASSERT_TRUE(r.Next(word)) << "what follows a number stays for the next read";
  EXPECT_EQ(word, "x");
  ASSERT_TRUE(r.Next(n));
  EXPECT_EQ(n, 7);
  // The spaces before the rest are dropped, the one at its end is kept.
  EXPECT_EQ(r.Rest(), "rest of it ");
  EXPECT_EQ(r.Rest(), "");
  EXPECT_FALSE(r.Next(word));
  EXPECT_FALSE(r.Next(x));

  // Whole numbers: decimal only, and out of range is no number at all.
  const struct {
    const char* text;
    bool intOk, uintOk;
    std::uint64_t uintValue;
  } wholes[] = {
      {"+42", true, true, 42},
      {"0x10", true, true, 0},  // reads the 0, leaves "x10"
      {"2147483648", false, true, 2147483648u},
      {"18446744073709551615", false, true, std::numeric_limits<std::uint64_t>::max()},
      {"18446744073709551616", false, false, 0},
      {"-1", true, true, std::numeric_limits<std::uint64_t>::max()},
      {"- 1", false, false, 0},
      {".5", false, false, 0},
  };
  // 2147483648 is one past the largest int, and 18446744073709551616 one past the largest 64-bit
  // unsigned value. Read as unsigned, "-1" wraps round to the maximum, while "- 1" fails because
  // the sign must touch its digits.
  for (const auto& c : wholes) {
    // 99 is no row's expected value, so an untouched variable can't pass for a successful read.
    int i = 99;
    std::uint64_t u = 99;
    // Each read gets a fresh reader, as a successful one moves past its text.
    EXPECT_EQ(engine::WordReader(c.text).Next(i), c.intOk) << c.text;
    EXPECT_EQ(engine::WordReader(c.text).Next(u), c.uintOk) << c.text;
    if (c.uintOk) {
      EXPECT_EQ(u, c.uintValue) << c.text;
    }
    if (!c.intOk) {
      EXPECT_EQ(i, 99) << c.text << ": a failed read leaves the value";
    }
  }
}

TEST(NumberText, WritesNumbersAsAStreamWithItsDefaultFlags) {
  // The digits are significant ones, not decimals. With 6 of them 123456 still fits, while 1e6
  // would need a seventh and turns to exponent form, as do values below 0.0001. Trailing zeros are
  // dropped, and 9 digits are enough to tell any two floats apart.
  const struct {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {0.0, 6, "0"},         {2.5, 6, "2.5"},         {-0.125, 6, "-0.125"},
      {1e6, 6, "1e+06"},     {123456.0, 6, "123456"}, {1.0 / 3.0, 6, "0.333333"},
      {1e-5, 6, "1e-05"},    {static_cast<double>(1.0f / 60.0f), 9, "0.0166666675"},
      {600.0, 9, "600"},     {std::numeric_limits<double>::infinity(), 6, "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::NumberText(c.value, c.digits), c.text) << c.value;
}

}  // namespace
