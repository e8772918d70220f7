// WAV reading: the shipped effects, valid variants of the format, and corrupt files reported
// by name without a crash.
#include "engine/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "tests/engine/audio/wav_builder.h"

namespace engine {
namespace {

using test::BuildWav;
using test::WavFields;

// Checks the WAV decoder with shipped files, variants built in memory and broken input.
// LoadWavClip reads a path, DecodeWav takes bytes and a name; both signal failure by an empty clip
// and an error in the log, so tests look at the clip and at a LogCapture. BuildWav turns a
// WavFields into bytes, and its defaults make a valid file, so a test changes only what it is
// about. Shipped files are opened by relative path, which needs a working directory that contains
// content.
TEST(WavReader, GeneratedSoundsLoadWithTheirLength) {
  struct Case {
    const char* path;
    float seconds;
  };
  const Case cases[] = {{"content/sounds/Win.wav", 0.9f}, {"content/sounds/Coin.wav", 0.3f}};
  LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const AudioClip clip = LoadWavClip(c.path);
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(clip.name(), c.path);
    EXPECT_EQ(clip.sampleRate(), 22050);
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_NEAR(clip.duration(), c.seconds, 1.01f / 22050);  // within a frame
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST(WavReader, EveryShippedSoundIsASmallShortMonoClip) {
  LogCapture log;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("content/sounds")) {
    if (entry.path().extension() != ".wav") continue;
    ++count;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    const AudioClip clip = LoadWavClip(path);
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(clip.sampleRate(), 22050);
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_GT(clip.duration(), 0.02f);
    EXPECT_LE(clip.duration(), 1.0f);
    // At 22050 Hz mono, 16-bit PCM takes 44100 bytes a second, so an uncompressed sound meets this
    // limit at about 0.9 s, before the 1 s limit above.
    EXPECT_LT(entry.file_size(), 40u * 1000u);
  }
  // Without this a folder holding no WAV files would pass unchecked.
  EXPECT_GT(count, 0);
  EXPECT_TRUE(log.lines().empty());
}

TEST(WavReader, DecodesStereoAtAnyRateWithExtraChunksAndTheExtensibleLayout) {
  WavFields stereo;
  stereo.channels = 2;
  stereo.sampleRate = 11025;
  // Eight interleaved values make four frames of left and right, with both 16-bit extremes among
  // them.
  stereo.samples = {1, -1, 32767, -32768, 300, -300, 0, 5};
  stereo.extraChunkBefore = "odd";  // 3 bytes: the reader must skip the pad byte
  const AudioClip a = DecodeWav(BuildWav(stereo), "stereo.wav");
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a.channels(), 2);
  EXPECT_EQ(a.sampleRate(), 11025);
  EXPECT_EQ(a.frameCount(), 4u);
  EXPECT_FLOAT_EQ(a.duration(), 4.0f / 11025);
  EXPECT_EQ(std::vector<int16_t>(a.samples().begin(), a.samples().end()), stereo.samples);

  WavFields extensible;
  // The format code now sits in the sub-format field, with 0xFFFE in its usual place, so the
  // reader has to look there to find PCM.
  extensible.extensible = true;
  const AudioClip b = DecodeWav(BuildWav(extensible), "extensible.wav");
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.frameCount(), extensible.samples.size());
}

struct BadWav {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* reason;  // part of the reported reason
};

// A plain function pointer is enough for change because the lambdas passed below capture nothing.
WavFields With(void (*change)(WavFields&)) {
  WavFields f;
  change(f);
  return f;
}

// IMA ADPCM as the browser build ships it: a block header holds each channel's first sample and
// step index, then 4-byte groups of eight 4-bit codes per channel, low nibble first.
TEST(WavReader, ExpandsImaAdpcmBlocksMonoAndStereo) {
  WavFields mono;
  mono.format = 0x11;
  mono.bitsPerSample = 4;
  mono.blockAlign = 8;
  mono.samplesPerBlock = 9;
  // The 8-byte block is a 4-byte header plus 8 codes, so 1 + 8 = 9 samples. The codes are 7, 0, 8,
  // then zeros: 7 at step 7 adds 0 + 7 + 3 + 1 = 11 and raises the step to 16, 0 then adds 16 / 8
  // = 2, and 8 is the sign bit alone, taking off 14 / 8 = 1.
  mono.rawData = {0xE8, 0x03, 0, 0, 0x07, 0x08, 0x00, 0x00};  // starts at 1000, step index 0
  const AudioClip a = DecodeWav(BuildWav(mono), "mono.wav");
  const std::vector<int16_t> expected = {1000, 1011, 1013, 1012, 1013, 1014, 1015, 1016, 1017};
  ASSERT_EQ(a.frameCount(), expected.size());
  EXPECT_EQ(std::vector<int16_t>(a.samples().begin(), a.samples().end()), expected);

  WavFields stereo = mono;
  stereo.channels = 2;
  stereo.blockAlign = 16;
  // Four bytes of left codes come before four of right. Zero codes at step 7 add 7 / 8 = 0, so
  // left stays at 0; right adds 11, then 2 + 16 + 8 + 4 = 30 at step 16, giving -100, -89, -59.
  stereo.rawData = {0, 0, 0, 0, 0x9C, 0xFF, 0, 0,  // left starts at 0, right at -100
                    0, 0, 0, 0, 0x77, 0x77, 0x77, 0x77};
  const AudioClip b = DecodeWav(BuildWav(stereo), "stereo.wav");
  ASSERT_EQ(b.channels(), 2);
  ASSERT_EQ(b.frameCount(), 9u);
  const std::span<const int16_t> s = b.samples();
  EXPECT_EQ(std::vector<int16_t>(s.begin(), s.begin() + 6), (std::vector<int16_t>{0, -100, 0, -89, 0, -59}));
}

TEST(WavReader, CorruptFilesGiveTheEmptyClipAndSayWhy) {
  std::vector<uint8_t> notRiff = BuildWav({});
  notRiff[0] = 'X';
  std::vector<uint8_t> notWave = BuildWav({});
  notWave[8] = 'A';
  // Written by hand since BuildWav makes no fmt chunk under 16 bytes. It declares 8 bytes but only
  // 4 follow, so the size check has to come before the one for running past the end.
  const std::vector<uint8_t> shortFmt = {'R', 'I', 'F', 'F', 16, 0, 0, 0, 'W', 'A', 'V', 'E',
                                         'f', 'm', 't', ' ', 8,   0, 0, 0, 1,   0,   1,   0};
  std::vector<uint8_t> cutFmt = BuildWav({});
  // RIFF header, chunk header, then 10 of the 16 bytes the chunk declares.
  cutFmt.resize(12 + 8 + 10);
  const BadWav cases[] = {
      {"empty file", {}, "too short"},
      {"not RIFF", notRiff, "not a RIFF file"},
      {"not WAVE", notWave, "not 'WAVE'"},
      {"fmt too small", shortFmt, "'fmt ' chunk is 8 bytes, needs 16"},
      {"fmt cut off", cutFmt, "'fmt ' chunk runs past the end"},
      {"8-bit", BuildWav(With([](WavFields& f) { f.bitsPerSample = 8; })), "bits per sample is 8"},
      {"float samples", BuildWav(With([](WavFields& f) { f.format = 3; })), "format 3 is not PCM"},
      {"ADPCM block too small", BuildWav(With([](WavFields& f) { f.format = 0x11; f.bitsPerSample = 4; f.blockAlign = 4; f.samplesPerBlock = 1; })),
       "block align 4 does not fit"},
      {"ADPCM too many samples", BuildWav(With([](WavFields& f) { f.format = 0x11; f.bitsPerSample = 4; f.blockAlign = 8; f.samplesPerBlock = 10; })),
       "samples per block 10 is out of range (1..9)"},
      {"extensible float", BuildWav(With([](WavFields& f) { f.format = 3; f.extensible = true; })), "format 3 is not PCM"},
      {"three channels", BuildWav(With([](WavFields& f) { f.channels = 3; })), "channel count is 3"},
      {"no channels", BuildWav(With([](WavFields& f) { f.channels = 0; })), "channel count is 0"},
      {"rate 0", BuildWav(With([](WavFields& f) { f.sampleRate = 0; })), "sample rate 0 Hz"},
      {"wrong block align", BuildWav(With([](WavFields& f) { f.blockAlign = 3; })), "block align is 3"},
      {"no fmt", BuildWav(With([](WavFields& f) { f.fmtChunk = false; })), "no 'fmt ' chunk"},
      {"no data", BuildWav(With([](WavFields& f) { f.dataChunk = false; })), "no 'data' chunk"},
      {"no samples", BuildWav(With([](WavFields& f) { f.samples.clear(); })), "holds no samples"},
  };
  for (const BadWav& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case, since they all log under bad.wav and an earlier line could
    // otherwise satisfy the check.
    LogCapture log;
    std::string reason;
    const AudioClip clip = DecodeWav(c.bytes, "bad.wav", &reason);
    EXPECT_TRUE(clip.empty());
    EXPECT_EQ(clip.duration(), 0.0f);
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_TRUE(log.Contains("audio: bad.wav: " + reason, LogLevel::Error));
  }
}

TEST(WavReader, DataRunningPastTheEndKeepsTheWholeFramesAndWarns) {
  WavFields f;
  f.samples = {1, 2, 3, 4};
  std::vector<uint8_t> bytes = BuildWav(f);
  // The header still declares 8 bytes but 7 are left: three whole samples and one stray byte.
  bytes.pop_back();  // half of the last sample gone
  LogCapture log;
  const AudioClip clip = DecodeWav(bytes, "cut.wav");
  ASSERT_FALSE(clip.empty());
  EXPECT_EQ(clip.frameCount(), 3u);
  EXPECT_TRUE(log.Contains("cut.wav: 'data' chunk runs past the end", LogLevel::Warning));
}

TEST(WavReader, BadFilesOnDiskAreReportedWithTheirPath) {
  const auto dir = std::filesystem::temp_directory_path() / ("brigade_wav_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string garbage = (dir / "garbage.wav").string();
  // The temporary stream closes at the end of the statement, so the text is written out before it
  // is read back.
  std::ofstream(garbage, std::ios::binary) << "this is not a sound file at all";
  const std::string missing = (dir / "missing.wav").string();

  LogCapture log;
  EXPECT_TRUE(LoadWavClip(garbage).empty());
  EXPECT_TRUE(log.Contains("audio: " + garbage + ": not a RIFF file", LogLevel::Error));
  EXPECT_TRUE(LoadWavClip(missing).empty());
  EXPECT_TRUE(log.Contains("audio: " + missing + ": cannot open", LogLevel::Error));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
