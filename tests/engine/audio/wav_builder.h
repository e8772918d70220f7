// Builds WAV files in memory for the reader tests: a valid file by default, with every header
// field open to corruption.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

struct WavFields {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t sampleRate = 22050;
  int blockAlign = -1;  // -1: channels * 2
  uint16_t bitsPerSample = 16;
  std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 7};
  bool fmtChunk = true;
  bool dataChunk = true;
  bool extensible = false;       // write the 40-byte extensible 'fmt ' layout
  std::string extraChunkBefore;  // body of a 'LIST' chunk placed before 'data' (odd sizes get padded)
  int samplesPerBlock = -1;      // >= 0: a 20-byte 'fmt ' with this count (IMA ADPCM)
  std::vector<uint8_t> rawData;  // when not empty: the 'data' body as it stands (samples unused)
};

inline void PutU16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
inline void PutU32(std::vector<uint8_t>& b, uint32_t v) {
  PutU16(b, v & 0xFFFF);
  PutU16(b, v >> 16);
}
inline void PutTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

inline std::vector<uint8_t> BuildWav(const WavFields& f) {
  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  if (f.fmtChunk) {
    const uint16_t align = f.blockAlign < 0 ? static_cast<uint16_t>(f.channels * 2) : static_cast<uint16_t>(f.blockAlign);
    PutTag(body, "fmt ");
    PutU32(body, f.extensible ? 40 : f.samplesPerBlock >= 0 ? 20 : 16);
    PutU16(body, f.extensible ? 0xFFFE : f.format);
    PutU16(body, f.channels);
    PutU32(body, f.sampleRate);
    PutU32(body, f.sampleRate * align);
    PutU16(body, align);
    PutU16(body, f.bitsPerSample);
    if (f.samplesPerBlock >= 0 && !f.extensible) {
      PutU16(body, 2);  // extension size
      PutU16(body, static_cast<uint32_t>(f.samplesPerBlock));
    }
    if (f.extensible) {
      PutU16(body, 22);               // extension size
      PutU16(body, f.bitsPerSample);  // valid bits
      PutU32(body, 0);                // channel mask
      PutU16(body, f.format);         // sub-format GUID: format code, then the fixed tail
      const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
      body.insert(body.end(), tail, tail + 14);
    }
  }
  if (!f.extraChunkBefore.empty()) {
    PutTag(body, "LIST");
    PutU32(body, static_cast<uint32_t>(f.extraChunkBefore.size()));
    body.insert(body.end(), f.extraChunkBefore.begin(), f.extraChunkBefore.end());
    if (f.extraChunkBefore.size() % 2) body.push_back(0);
  }
  if (f.dataChunk) {
    PutTag(body, "data");
    if (!f.rawData.empty()) {
      PutU32(body, static_cast<uint32_t>(f.rawData.size()));
      body.insert(body.end(), f.rawData.begin(), f.rawData.end());
      if (f.rawData.size() % 2) body.push_back(0);
    } else {
      PutU32(body, static_cast<uint32_t>(f.samples.size() * 2));
      for (int16_t s : f.samples) PutU16(body, static_cast<uint16_t>(s));
    }
  }
  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  PutU32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

}  // namespace engine::test
