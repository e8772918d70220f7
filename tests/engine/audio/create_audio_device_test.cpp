// Backend choice: the silent device on request, and real output that either works or falls
// back to silence, never failing. OpenAL Soft is pointed at its null driver so tests stay quiet.
#include "engine/audio/create_audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(CreateAudioDevice, SilentOnRequest) {
  LogCapture log;
  auto device = CreateAudioDevice(AudioBackend::Silent);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->backendName(), "silent");
  EXPECT_TRUE(log.lines().empty());
}

TEST(CreateAudioDevice, SystemOutputPlaysAndStopsOrFallsBackWithAWarning) {
  ::setenv("ALSOFT_DRIVERS", "null", 0);
  LogCapture log;
  auto device = CreateAudioDevice(AudioBackend::System);
  ASSERT_NE(device, nullptr);
  if (device->backendName() == "silent") {
    EXPECT_TRUE(log.Contains("audio:", LogLevel::Warning));
    GTEST_SKIP() << "no audio output here; fell back to silent";
  }
  EXPECT_EQ(device->backendName(), "openal");
  const AudioClip clip("tone", 22050, 1, std::vector<int16_t>(22050, 0));
  auto voice = device->CreateVoice();
  voice->Play(clip);
  EXPECT_TRUE(voice->IsPlaying());
  voice->Stop();
  EXPECT_FALSE(voice->IsPlaying());
  voice->PlayOneShot(clip, 0.5f);
  EXPECT_TRUE(voice->IsPlaying());
  voice->Stop();
  EXPECT_FALSE(voice->IsPlaying());

  // A clip dropped by everyone but still attached to a voice, then the device going first.
  auto other = device->CreateVoice();
  other->Play(AudioClip("short", 22050, 1, std::vector<int16_t>(100, 0)));
  device->Update(0.016f);
  device.reset();
  EXPECT_FALSE(other->IsPlaying());
  EXPECT_FALSE(log.Contains("refused"));
}

}  // namespace
}  // namespace engine
