// The link codecs: zlib streams that refuse damage and oversize, URL-safe base64.
#include <gtest/gtest.h>

#include <string>

#include "engine/codec/base64url.h"
#include "engine/codec/zlib_stream.h"

namespace {

using namespace engine::codec;

// The number in the name cycles through 0 to 6, so the records repeat every seven and compress
// well. Each call builds the same text.
std::string Sample() {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "{\"name\":\"Table " + std::to_string(i % 7) + "\",\"position\":[1.5,0,-3]}";
  return text;
}

TEST(ZlibStream, RoundTripsAndShrinksRepetitiveText) {
  const std::string text = Sample();
  const std::string stream = ZlibCompress(text);
  EXPECT_LT(stream.size(), text.size() / 10);
  // A limit equal to the inflated size is enough; the next test shows that one byte less is
  // refused.
  EXPECT_EQ(ZlibDecompress(stream, text.size()), text);
  // The explicit length keeps the leading zero byte, which would otherwise end the literal at once
  // and leave an empty string.
  const std::string binary("\0\xff\x01\x80", 4);
  EXPECT_EQ(ZlibDecompress(ZlibCompress(binary), 4), binary);
}

TEST(ZlibStream, RefusesDamageAndOversize) {
  const std::string text = Sample();
  const std::string stream = ZlibCompress(text);
  EXPECT_FALSE(ZlibDecompress(stream, text.size() - 1));  // would inflate past the limit
  // Bytes 0 and 1 are the zlib header, the middle one is compressed data and the last belongs to
  // the Adler-32 checksum. The XOR flips two bits, so the byte is sure to change.
  for (size_t at : {size_t{0}, size_t{1}, stream.size() / 2, stream.size() - 1}) {
    std::string damaged = stream;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x24);
    EXPECT_FALSE(ZlibDecompress(damaged, text.size())) << "byte " << at;
  }
  // Cuts into the four-byte checksum only: the data is whole, yet the stream must count as
  // unfinished.
  EXPECT_FALSE(ZlibDecompress(stream.substr(0, stream.size() - 3), text.size()));
  EXPECT_FALSE(ZlibDecompress("", 10));
  EXPECT_FALSE(ZlibDecompress("not a zlib stream", 100));
}

TEST(Base64Url, EncodesTheRfcVectorsWithTheUrlAlphabet) {
  // Encoded text carries no padding. The last row's 24 bits split into 62, 63, 62, 63, the two
  // values where this alphabet has '-' and '_'.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg"}, {"fo", "Zm8"}, {"foo", "Zm9v"}, {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"},
      {"foobar", "Zm9vYmFy"}, {std::string("\xfb\xff\xbf", 3), "-_-_"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64UrlEncode(bytes), text);
    EXPECT_EQ(Base64UrlDecode(text), bytes);
  }
  // Padding is not written but is accepted when read.
  EXPECT_EQ(Base64UrlDecode("Zm8="), "fo");
  EXPECT_FALSE(Base64UrlDecode("Zm9v+"));   // '+' is the other alphabet's
  EXPECT_FALSE(Base64UrlDecode("Zm9vY"));   // one character over
  EXPECT_FALSE(Base64UrlDecode("Zm 9v"));
}

}  // namespace
