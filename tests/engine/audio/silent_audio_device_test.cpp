// The silent backend keeps time like real output: voices are busy for duration / pitch of
// Update time, free afterwards, and the record says what was started where.
#include "engine/audio/silent_audio_device.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A mono clip of the given length at 1000 Hz, so lengths are exact in frames.
AudioClip ClipOf(float seconds, const char* name = "clip") {
  // Adding 0.5 rounds to the nearest frame; a plain cast would drop one whenever the float product
  // falls just below a whole number. ClipOf(0.1f) gives 100 samples.
  return AudioClip(name, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000 + 0.5f), 0));
}

TEST(SilentAudioDevice, VoiceIsBusyForDurationOverPitch) {
  struct Case {
    float pitch;
    bool oneShot;
  };
  // Playing time is 1 s / pitch: 1, 0.5, 2 and 0.25 s. At pitch 2 the voice must be busy at 0.49 s
  // and free at 0.51 s.
  const Case cases[] = {{1.0f, false}, {2.0f, false}, {0.5f, true}, {4.0f, true}};
  const AudioClip clip = ClipOf(1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.oneShot ? " one-shot" : " assigned"));
    SilentAudioDevice device;
    auto voice = device.CreateVoice();
    voice->SetPitch(c.pitch);
    EXPECT_FALSE(voice->IsPlaying());
    c.oneShot ? voice->PlayOneShot(clip) : voice->Play(clip);
    EXPECT_TRUE(voice->IsPlaying());
    const float busy = 1.0f / c.pitch;
    device.Update(busy - 0.01f);
    EXPECT_TRUE(voice->IsPlaying());
    device.Update(0.02f);
    EXPECT_FALSE(voice->IsPlaying());
  }
}

TEST(SilentAudioDevice, FrameStepsAddingUpToTheLengthFreeTheVoiceOnTheLastStep) {
  SilentAudioDevice device;
  auto voice = device.CreateVoice();
  voice->Play(ClipOf(1.0f));
  // Runs 59 steps, about 0.983 s. Sixty float steps of 1/60 need not add up to exactly 1, so the
  // device has to free the voice even if the sum ends a rounding error short.
  for (int frame = 1; frame < 60; ++frame) device.Update(1.0f / 60);
  EXPECT_TRUE(voice->IsPlaying());
  device.Update(1.0f / 60);
  EXPECT_FALSE(voice->IsPlaying());
}

TEST(SilentAudioDevice, PitchChangedMidwayAppliesToTheRest) {
  SilentAudioDevice device;
  auto voice = device.CreateVoice();
  voice->Play(ClipOf(1.0f));
  device.Update(0.5f);   // half the clip played
  voice->SetPitch(2.0f);  // the other half now takes 0.25 s
  // 0.24 s at pitch 2 uses 0.48 s of the remaining 0.5 s of clip; the next 0.02 s takes that to
  // 0.52 s, past the end.
  device.Update(0.24f);
  EXPECT_TRUE(voice->IsPlaying());
  device.Update(0.02f);
  EXPECT_FALSE(voice->IsPlaying());
}

TEST(SilentAudioDevice, StopFreesTheVoiceFromClipAndOneShots) {
  SilentAudioDevice device;
  auto voice = device.CreateVoice();
  voice->Play(ClipOf(2.0f));
  voice->PlayOneShot(ClipOf(2.0f));
  voice->PlayOneShot(ClipOf(3.0f));
  voice->Stop();
  EXPECT_FALSE(voice->IsPlaying());
  // Time moving on must not bring back a one-shot that Stop dropped.
  device.Update(0.1f);
  EXPECT_FALSE(voice->IsPlaying());
  voice->PlayOneShot(ClipOf(0.5f));  // still usable after a stop
  EXPECT_TRUE(voice->IsPlaying());
}

TEST(SilentAudioDevice, OneShotLayersOnTheAssignedClipWhilePlayReplacesIt) {
  SilentAudioDevice device;
  auto layered = device.CreateVoice();
  layered->Play(ClipOf(1.0f));
  layered->PlayOneShot(ClipOf(0.2f));
  // The 0.2 s one-shot is over by now, so only the assigned clip can keep the voice busy.
  device.Update(0.5f);
  EXPECT_TRUE(layered->IsPlaying()) << "a one-shot must not cut the assigned clip";

  auto replaced = device.CreateVoice();
  replaced->Play(ClipOf(1.0f));
  replaced->Play(ClipOf(0.2f));
  // 0.3 s is past the second clip but well inside the first, so a free voice proves the first was
  // cut.
  device.Update(0.3f);
  EXPECT_FALSE(replaced->IsPlaying()) << "Play must cut the clip assigned before";

  auto stopped = device.CreateVoice();
  stopped->Play(ClipOf(1.0f));
  stopped->Play(AudioClip());
  EXPECT_FALSE(stopped->IsPlaying()) << "playing the empty clip stops the voice";
}

TEST(SilentAudioDevice, TwentyVoicesFillUpAndAllFreeAfterTheirClips) {
  SilentAudioDevice device;
  std::vector<std::unique_ptr<Voice>> pool;
  for (int i = 0; i < 20; ++i) pool.push_back(device.CreateVoice());
  // Lengths run from 0.1 s to 2.0 s, one voice each.
  for (int i = 0; i < 20; ++i) pool[i]->PlayOneShot(ClipOf(0.1f * (i + 1)));
  EXPECT_EQ(device.playingVoiceCount(), 20u);
  device.Update(0.15f);  // only the first clip (0.1 s) is over
  EXPECT_FALSE(pool[0]->IsPlaying());
  EXPECT_TRUE(pool[1]->IsPlaying());
  EXPECT_EQ(device.playingVoiceCount(), 19u);
  // Brings the total to 2.15 s, past the longest clip.
  device.Update(2.0f);
  EXPECT_EQ(device.playingVoiceCount(), 0u);
}

TEST(SilentAudioDevice, RecordsWhatWasStartedWithVoicePitchAndGain) {
  SilentAudioDevice device;
  auto first = device.CreateVoice();
  auto second = device.CreateVoice();
  second->SetPitch(1.5f);
  second->SetVolume(0.5f);
  first->Play(ClipOf(0.1f, "Win"));
  second->PlayOneShot(ClipOf(0.1f, "Coin"), 0.5f);
  second->PlayOneShot(AudioClip(), 1.0f);  // the empty clip plays nothing and leaves no record

  ASSERT_EQ(device.played().size(), 2u);
  const PlayedSound& a = device.played()[0];
  EXPECT_EQ(a.clip, "Win");
  // Voices are numbered from 0 in the order they were created.
  EXPECT_EQ(a.voice, 0);
  EXPECT_FALSE(a.oneShot);
  EXPECT_FLOAT_EQ(a.volume, 1.0f);
  const PlayedSound& b = device.played()[1];
  EXPECT_EQ(b.clip, "Coin");
  EXPECT_EQ(b.voice, 1);
  EXPECT_TRUE(b.oneShot);
  EXPECT_FLOAT_EQ(b.pitch, 1.5f);
  // Voice volume times one-shot volume: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(b.volume, 0.25f);
}

TEST(SilentAudioDevice, PitchAndVolumeAreClampedToTheirRanges) {
  SilentAudioDevice device;
  auto voice = device.CreateVoice();
  // Playing time is duration / pitch, so at a pitch of 0 a clip would never end; the value is
  // raised to the minimum instead.
  voice->SetPitch(0.0f);
  EXPECT_FLOAT_EQ(voice->pitch(), Voice::kMinPitch);
  voice->SetPitch(100.0f);
  EXPECT_FLOAT_EQ(voice->pitch(), Voice::kMaxPitch);
  voice->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(voice->volume(), 0.0f);
  voice->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(voice->volume(), 1.0f);
}

TEST(SilentAudioDevice, VoicesAndDeviceMayGoInEitherOrder) {
  // Declared outside the block so that it outlives the device.
  std::unique_ptr<Voice> survivor;
  {
    SilentAudioDevice device;
    auto shortLived = device.CreateVoice();
    survivor = device.CreateVoice();
    EXPECT_EQ(device.voiceCount(), 2u);
    shortLived.reset();
    EXPECT_EQ(device.voiceCount(), 1u);
    device.Update(0.1f);  // must not touch the destroyed voice
    survivor->Play(ClipOf(1.0f));
  }
  // No time has passed since the 1 s clip began, so it is the end of the device that silenced the
  // voice.
  EXPECT_FALSE(survivor->IsPlaying());
  survivor->Play(ClipOf(1.0f));  // ignored once the device is gone
  survivor->PlayOneShot(ClipOf(1.0f));
  EXPECT_FALSE(survivor->IsPlaying());
}

}  // namespace
}  // namespace engine
