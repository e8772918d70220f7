// Sound effects on the voice pool, the haptic cooldown and the player's switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/asset_database.h"

#include "engine/audio/silent_audio_device.h"
#include "engine/device/haptics.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/config/sounds_scriptable.h"
#include "game/feedback/haptic_controller.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "engine/world/audio_service.h"

namespace {

// Checks sound and haptic requests by reading back what the silent audio device and the headless
// motor recorded. Setup resets the services and the clock, then makes a Game that supplies only
// the player's switches; the helpers add a sound manager or haptic controller and step once so it
// is ready for requests. A test then sends requests, moves time with Step where time matters, and
// counts the records. The catalogue test at the end needs no scene: it compares the shipped sound
// effects with the clip files on disk, in both directions.
class Feedback : public ::testing::Test {
 protected:
  void SetUp() override {
    GameServices::Get().ResetToHeadless();
    engine::clock().Reset();
    scene = std::make_unique<engine::Scene>("Feedback");
    // A controller that is never started: only its switches are read.
    engine::GameObject* g = scene->CreateObject("Game");
    // Deactivated before the component is added, so stepping the scene never starts this Game.
    g->SetActive(false);
    game = g->AddComponent<Game>();
    game->levelsAsset.clear();
    game->coinsAsset.clear();
    // Set by hand because this Game is not started. Tests flip the switches on this same object.
    Game::Instance = game;
  }
  void TearDown() override {
    scene.reset();
    engine::clock().Reset();
  }

  // The object stays inactive until the catalogue is in place, because the voices are made from
  // maxAudioSources; activating it first would let the manager start without this catalogue. The
  // Step at the end lets it finish starting, so callers can send requests at once.
  SoundManager* MakeSound(std::vector<SoundEffect> effects, int voices = 20) {
    auto sounds = std::make_shared<SoundsScriptable>();
    sounds->maxAudioSources = voices;
    sounds->soundEffects = std::move(effects);
    engine::GameObject* o = scene->CreateObject("SoundManager");
    o->SetActive(false);
    SoundManager* s = o->AddComponent<SoundManager>();
    s->Sounds = sounds;
    o->SetActive(true);
    Step();
    return s;
  }
  HapticController* MakeHaptics() {
    auto* h = scene->CreateObject("Haptics")->AddComponent<HapticController>();
    Step();
    return h;
  }
  // Scene and audio device advance by the same dt, scene first, so a sound requested during a
  // frame is already on the device when that frame's audio update runs.
  void Step(int frames = 1, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) {
      scene->Step(dt);
      audio().Update(dt);
    }
  }
  // Casting to a reference throws std::bad_cast if another kind of device is installed, so a wrong
  // setup fails here and not on an empty record.
  engine::SilentAudioDevice& audio() { return dynamic_cast<engine::SilentAudioDevice&>(engine::Audio()); }
  engine::HeadlessHaptics& motor() { return dynamic_cast<engine::HeadlessHaptics&>(GameServices::Get().haptics()); }

  std::unique_ptr<engine::Scene> scene;
  Game* game = nullptr;
};

// Lose is listed twice on purpose, to show which entry wins, and WinCoinsCollect is left out, to
// show what a missing effect does.
const std::vector<SoundEffect> kEffects{{SoundEffectsEnum::Win, {"sounds/Win"}},
                                        {SoundEffectsEnum::Lose, {"sounds/Lose"}},
                                        {SoundEffectsEnum::Lose, {"sounds/LineRefused"}}};

TEST_F(Feedback, SoundSwitchedOffPlaysNothing) {
  SoundManager* s = MakeSound(kEffects);
  // Switched off after the manager has started, so the switch has to be honoured at the time of
  // each request.
  game->playerConfiguration.enableSound = 0;
  for (auto e : {SoundEffectsEnum::Win, SoundEffectsEnum::Lose, SoundEffectsEnum::WinCoinsCollect}) s->PlaySound(e);
  EXPECT_TRUE(audio().played().empty());
}

// Two requests leave one record: Lose takes sounds/Lose and not the later sounds/LineRefused, and
// WinCoinsCollect, which has no entry, adds nothing.
TEST_F(Feedback, TheFirstCatalogueEntryOfAnEffectPlaysAndAMissingOneIsSilent) {
  SoundManager* s = MakeSound(kEffects);
  s->PlaySound(SoundEffectsEnum::Lose);
  s->PlaySound(SoundEffectsEnum::WinCoinsCollect);
  ASSERT_EQ(audio().played().size(), 1u);
  EXPECT_EQ(audio().played()[0].clip, "content/sounds/Lose.wav");
  EXPECT_TRUE(audio().played()[0].oneShot);
}

TEST_F(Feedback, ARequestWithEveryVoiceBusyIsDroppedThenTheFirstFreeVoicePlays) {
  SoundManager* s = MakeSound(kEffects);
  ASSERT_EQ(s->audioSources.size(), 20u);
  // No Step runs between the requests, so no clip can reach its end and free a voice: 20 requests
  // occupy all 20 voices.
  for (int i = 0; i < 20; ++i) s->PlaySound(SoundEffectsEnum::Win);
  EXPECT_EQ(audio().playingVoiceCount(), 20u);
  // The 21st request is neither queued nor allowed to cut off a playing voice; the record stays at
  // 20.
  s->PlaySound(SoundEffectsEnum::Win);
  EXPECT_EQ(audio().played().size(), 20u);
  // Voices 3 and 7 are both free, so the next request shows the search order: the lowest index, 3,
  // is taken.
  s->audioSources[3]->Stop();
  s->audioSources[7]->Stop();
  s->PlaySound(SoundEffectsEnum::Lose);
  ASSERT_EQ(audio().played().size(), 21u);
  EXPECT_EQ(audio().played().back().voice, 3);
}

TEST_F(Feedback, NoCatalogueMakesNoVoices) {
  engine::GameObject* o = scene->CreateObject("SoundManager");
  o->SetActive(false);
  SoundManager* s = o->AddComponent<SoundManager>();
  // With the asset name cleared and Sounds never assigned, the manager has no catalogue to make
  // voices from. A request must then be harmless.
  s->soundsAsset.clear();
  o->SetActive(true);
  Step();
  s->PlaySound(SoundEffectsEnum::Win);
  EXPECT_TRUE(s->audioSources.empty());
  EXPECT_TRUE(audio().played().empty());
}

struct CooldownCase {
  const char* name;
  float gap;        // game seconds between the two requests
  float timeScale;  // while waiting
  // Total over both requests: 1 means the second was dropped, 2 means it was played.
  size_t played;
};

// Failure messages name the case, not its bytes.
void PrintTo(const CooldownCase& c, std::ostream* out) { *out << c.name; }

class HapticCooldown : public Feedback, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(HapticCooldown, DropsRequestsInsideTheCooldown) {
  const CooldownCase& c = GetParam();
  HapticController* h = MakeHaptics();
  h->PlayHapticFeedback(engine::HapticPreset::LightImpact);
  engine::clock().SetTimeScale(c.timeScale);
  // Turns the gap into 0.05 s frames, adding a half so that float error cannot cut one off: 0.05
  // gives 1 frame, 0.1 gives 2 and 1.0 gives 20.
  Step(static_cast<int>(c.gap / 0.05f + 0.5f), 0.05f);
  h->PlayHapticFeedback(engine::HapticPreset::LightImpact);
  EXPECT_EQ(motor().played().size(), c.played);
}

// The 0.1 s case fixes the boundary: a request exactly one cooldown later is played. In the last
// case 20 frames pass at time scale 0, so game time has not moved and the second request is still
// inside the cooldown.
INSTANTIATE_TEST_SUITE_P(Feedback, HapticCooldown,
                         ::testing::Values(CooldownCase{"HalfCooldown", 0.05f, 1.0f, 1},
                                           CooldownCase{"ExactCooldown", 0.1f, 1.0f, 2},
                                           CooldownCase{"ClockStandsAtScaleZero", 1.0f, 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Feedback, DirectPresetsIgnoreTheCooldownAndLeaveItAlone) {
  HapticController* h = MakeHaptics();
  h->PlayHapticFeedback(engine::HapticPreset::LightImpact);
  // Taken after the cooled-down request and compared for exact equality later, so a direct preset
  // that wrote the time would show. The direct call follows with no Step, well inside the
  // cooldown, and still brings the count to 2.
  const float last = h->lastHapticTime;
  HapticController::PlayDirect();
  EXPECT_EQ(motor().played().size(), 2u);
  EXPECT_EQ(h->lastHapticTime, last);
}

TEST_F(Feedback, HapticsSwitchedOffSilenceBothPaths) {
  HapticController* h = MakeHaptics();
  // The one switch has to cover both the instance method with the cooldown and the static direct
  // call.
  game->playerConfiguration.enableHaptics = 0;
  h->PlayHapticFeedback(engine::HapticPreset::LightImpact);
  HapticController::PlayDirect();
  EXPECT_TRUE(motor().played().empty());
}

// The shipped sound catalogue names a clip for every effect, each clip exists, and no clip in
// content/sounds is left that no effect plays.
TEST(SoundCatalogue, EveryEffectHasAClipAndEveryClipAnEffect) {
  auto sounds = engine::AssetDatabase::Get().Load<SoundsScriptable>("Sounds");
  ASSERT_NE(sounds, nullptr);
  const std::string root = engine::AssetDatabase::Get().contentRoot();
  std::set<std::string> named;
  const auto effects = engine::EnumNames<SoundEffectsEnum>::names();
  for (size_t i = 0; i < effects.size(); ++i) {
    // The loop index is cast straight to the enum, which relies on the names being listed in value
    // order from zero without gaps.
    const engine::ClipRef* clip = sounds->ClipFor(static_cast<SoundEffectsEnum>(i));
    // ASSERT and not EXPECT, because the lines below dereference the clip.
    ASSERT_NE(clip, nullptr) << effects[i] << " has no clip";
    EXPECT_TRUE(std::filesystem::exists(root + "/" + clip->name + ".wav")) << clip->name;
    // Clip names are relative to the content root and already hold the folder, as in sounds/Win,
    // so the set stores sounds/Win.wav, the same form the directory loop builds.
    named.insert(clip->name + ".wav");
  }
  for (const auto& file : std::filesystem::directory_iterator(root + "/sounds"))
    EXPECT_EQ(named.count("sounds/" + file.path().filename().string()), 1u) << file.path() << " is played by nothing";
}

}  // namespace
