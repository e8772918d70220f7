// WAV decoding: walks the RIFF chunks, checks the 'fmt ' chunk and copies the 'data' samples
// (16-bit PCM) or expands them (IMA ADPCM, 4 bits a sample: what the browser build ships).
// All multi-byte fields are little-endian and read byte by byte, so the host order never matters.
#include "engine/audio/wav_reader.h"

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text_file.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatImaAdpcm = 0x11;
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
  uint16_t samplesPerBlock = 0;  // IMA ADPCM: frames in each block
};

// IMA ADPCM's step table and index changes (the standard ones).
constexpr int16_t kImaSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kImaIndexChange[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// One channel's decoder state; Next expands one 4-bit code.
struct ImaChannel {
  int predictor = 0;
  int index = 0;
  int16_t Next(uint8_t code) {
    const int step = kImaSteps[index];
    int diff = step >> 3;
    if (code & 1) diff += step >> 2;
    if (code & 2) diff += step >> 1;
    if (code & 4) diff += step;
    predictor += (code & 8) ? -diff : diff;
    predictor = predictor < -32768 ? -32768 : predictor > 32767 ? 32767 : predictor;
    index += kImaIndexChange[code & 7];
    index = index < 0 ? 0 : index > 88 ? 88 : index;
    return static_cast<int16_t>(predictor);
  }
};

// Expands whole blocks of IMA ADPCM (the Microsoft layout: per channel a 4-byte header with the
// first sample and step index, then groups of 4 bytes = 8 samples per channel, low nibble first).
std::vector<int16_t> DecodeImaAdpcm(std::span<const uint8_t> data, const Format& f) {
  const size_t channels = f.channels;
  const size_t blocks = data.size() / f.blockAlign;
  std::vector<int16_t> out(blocks * f.samplesPerBlock * channels);
  size_t written = 0;
  for (size_t b = 0; b < blocks; ++b) {
    const std::span<const uint8_t> block = data.subspan(b * f.blockAlign, f.blockAlign);
    ImaChannel state[2];
    for (size_t c = 0; c < channels; ++c) {
      state[c].predictor = static_cast<int16_t>(ReadU16(block, c * 4));
      state[c].index = block[c * 4 + 2] > 88 ? 88 : block[c * 4 + 2];
      out[written + c] = static_cast<int16_t>(state[c].predictor);
    }
    const size_t frames = f.samplesPerBlock;
    size_t at = channels * 4;
    for (size_t frame = 1; frame < frames; frame += 8) {
      for (size_t c = 0; c < channels; ++c, at += 4)
        for (size_t k = 0; k < 8 && frame + k < frames; ++k) {
          const uint8_t byte = block[at + k / 2];
          const uint8_t code = (k & 1) ? static_cast<uint8_t>(byte >> 4) : static_cast<uint8_t>(byte & 0x0F);
          out[written + (frame + k) * channels + c] = state[c].Next(code);
        }
    }
    written += frames * channels;
  }
  return out;
}

// Checks the format is one we play; returns the reason it is not, or nothing.
std::optional<std::string> CheckFormat(const Format& f) {
  if (f.tag == kFormatImaAdpcm) {
    if (f.channels != 1 && f.channels != 2)
      return "'fmt ' channel count is " + std::to_string(f.channels) + " (only mono or stereo is read)";
    if (f.bitsPerSample != 4) return "'fmt ' IMA ADPCM bits per sample is " + std::to_string(f.bitsPerSample) + ", not 4";
    if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate)
      return "'fmt ' sample rate " + std::to_string(f.sampleRate) + " Hz is out of range";
    // The header holds one sample per channel, each further 4 bytes per channel hold 8.
    const size_t header = 4u * f.channels;
    if (f.blockAlign <= header || (f.blockAlign - header) % header != 0)
      return "'fmt ' IMA ADPCM block align " + std::to_string(f.blockAlign) + " does not fit " +
             std::to_string(f.channels) + " channel(s)";
    const size_t most = (f.blockAlign - header) * 2 / f.channels + 1;
    if (f.samplesPerBlock == 0 || f.samplesPerBlock > most)
      return "'fmt ' IMA ADPCM samples per block " + std::to_string(f.samplesPerBlock) + " is out of range (1.." +
             std::to_string(most) + ")";
    return std::nullopt;
  }
  if (f.tag != kFormatPcm)
    return "'fmt ' format " + std::to_string(f.tag) + " is not PCM (16-bit PCM and IMA ADPCM are read)";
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
  std::optional<size_t> factFrames;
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
      if (f.tag == kFormatImaAdpcm && size >= 20 && left >= 20) f.samplesPerBlock = ReadU16(bytes, body + 18);
      format = f;
    } else if (TagIs(bytes, at, "fact") && size >= 4 && left >= 4) {
      factFrames = ReadU32(bytes, body);  // compressed formats: the true length (the last block is padded)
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

  std::vector<int16_t> samples;
  if (format->tag == kFormatImaAdpcm) {
    samples = DecodeImaAdpcm(data, *format);
    if (factFrames && *factFrames > 0 && *factFrames * format->channels < samples.size())
      samples.resize(*factFrames * format->channels);
  } else {
    samples.resize(frames * format->channels);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(ReadU16(data, i * 2));
  }
  return AudioClip(std::string(sourceName), static_cast<int>(format->sampleRate), format->channels, std::move(samples));
}

AudioClip LoadWavClip(const std::string& path) {
  std::vector<uint8_t> bytes;
  switch (ReadFileInto(path, bytes)) {
    case FileFault::CannotOpen: return Fail(path, "cannot open the file", nullptr);
    case FileFault::ReadError: return Fail(path, "read error", nullptr);
    case FileFault::TooLarge: return Fail(path, "larger than any sound the game reads", nullptr);
    case FileFault::None: break;
  }
  return DecodeWav(bytes, path);
}

}  // namespace engine
