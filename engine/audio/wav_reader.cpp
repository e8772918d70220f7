// WAV decoding: walks the RIFF chunks, checks the 'fmt ' chunk and copies the 'data' samples.
// All multi-byte fields are little-endian and read byte by byte, so the host order never matters.
#include "engine/audio/wav_reader.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxSampleRate = 384000;  // beyond any real recording; larger is a corrupt header

uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

bool TagIs(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
  for (size_t i = 0; i < 4; ++i)
    if (b[at + i] != static_cast<uint8_t>(tag[i])) return false;
  return true;
}

// A chunk id as text for messages, with unprintable bytes shown as '?'.
std::string TagText(std::span<const uint8_t> b, size_t at) {
  std::string s = "'";
  for (size_t i = 0; i < 4; ++i) s += (b[at + i] >= 32 && b[at + i] < 127) ? static_cast<char>(b[at + i]) : '?';
  return s + "'";
}

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

// Checks the format is one we play; returns the reason it is not, or nothing.
std::optional<std::string> CheckFormat(const Format& f) {
  if (f.tag != kFormatPcm) return "'fmt ' format " + std::to_string(f.tag) + " is not PCM (only 16-bit PCM is read)";
  if (f.bitsPerSample != 16)
    return "'fmt ' bits per sample is " + std::to_string(f.bitsPerSample) + " (only 16 is read)";
  if (f.channels != 1 && f.channels != 2)
    return "'fmt ' channel count is " + std::to_string(f.channels) + " (only mono or stereo is read)";
  if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate)
    return "'fmt ' sample rate " + std::to_string(f.sampleRate) + " Hz is out of range (1.." +
           std::to_string(kMaxSampleRate) + ")";
  if (f.blockAlign != f.channels * 2)
    return "'fmt ' block align is " + std::to_string(f.blockAlign) + ", expected " + std::to_string(f.channels * 2);
  return std::nullopt;
}

AudioClip Fail(std::string_view sourceName, const std::string& why, std::string* reason) {
  log::Error("audio: " + std::string(sourceName) + ": " + why);
  if (reason) *reason = why;
  return {};
}

}  // namespace

AudioClip DecodeWav(std::span<const uint8_t> bytes, std::string_view sourceName, std::string* reason) {
  if (reason) reason->clear();
  if (bytes.size() < 12) return Fail(sourceName, "too short for a RIFF header (" + std::to_string(bytes.size()) + " bytes)", reason);
  if (!TagIs(bytes, 0, "RIFF")) return Fail(sourceName, "not a RIFF file (starts with " + TagText(bytes, 0) + ")", reason);
  if (!TagIs(bytes, 8, "WAVE")) return Fail(sourceName, "RIFF form is " + TagText(bytes, 8) + ", not 'WAVE'", reason);

  std::optional<Format> format;
  std::span<const uint8_t> data;
  bool haveData = false;
  bool dataTruncated = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const size_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    const size_t left = bytes.size() - body;
    if (TagIs(bytes, at, "fmt ")) {
      if (size < 16) return Fail(sourceName, "'fmt ' chunk is " + std::to_string(size) + " bytes, needs 16", reason);
      if (left < 16) return Fail(sourceName, "'fmt ' chunk runs past the end of the file", reason);
      Format f;
      f.tag = ReadU16(bytes, body);
      f.channels = ReadU16(bytes, body + 2);
      f.sampleRate = ReadU32(bytes, body + 4);
      f.blockAlign = ReadU16(bytes, body + 12);
      f.bitsPerSample = ReadU16(bytes, body + 14);
      // The extensible layout names the real format in the first two bytes of its sub-format.
      if (f.tag == kFormatExtensible && size >= 40 && left >= 40) f.tag = ReadU16(bytes, body + 24);
      format = f;
    } else if (TagIs(bytes, at, "data")) {
      // Streaming writers leave the size unknown (0xFFFFFFFF); keep whatever is really there.
      dataTruncated = size > left;
      data = bytes.subspan(body, size < left ? size : left);
      haveData = true;
    }
    if (size > left) break;
    at = body + size + (size & 1);  // chunks are padded to an even length
  }

  if (!format) return Fail(sourceName, "no 'fmt ' chunk", reason);
  if (auto bad = CheckFormat(*format)) return Fail(sourceName, *bad, reason);
  if (!haveData) return Fail(sourceName, "no 'data' chunk", reason);

  const size_t frames = data.size() / format->blockAlign;
  if (frames == 0) return Fail(sourceName, "'data' chunk holds no samples", reason);
  if (dataTruncated)
    log::Warning("audio: " + std::string(sourceName) + ": 'data' chunk runs past the end of the file; reading " +
                 std::to_string(frames) + " frames");

  std::vector<int16_t> samples(frames * format->channels);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(ReadU16(data, i * 2));
  return AudioClip(std::string(sourceName), static_cast<int>(format->sampleRate), format->channels, std::move(samples));
}

AudioClip LoadWavClip(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(path, "cannot open the file", nullptr);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Fail(path, "read error", nullptr);
  return DecodeWav(bytes, path);
}

}  // namespace engine
