// Headless device services: haptics recorded in order, the awake flag kept, and quit
// listeners called exactly once even when they remove listeners or quit again themselves.
#include "engine/device/device_services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(HeadlessHaptics, RecordsEveryPresetInOrder) {
  HeadlessHaptics haptics;
  haptics.Play(HapticPreset::LightImpact);
  haptics.Play(HapticPreset::LightImpact);
  haptics.Play(HapticPreset::Failure);
  EXPECT_EQ(haptics.played(), (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::LightImpact,
                                                         HapticPreset::Failure}));
  haptics.Clear();
  EXPECT_TRUE(haptics.played().empty());
}

TEST(HeadlessHaptics, EveryPresetHasItsOwnName) {
  const HapticPreset all[] = {HapticPreset::Selection,    HapticPreset::Success,      HapticPreset::Warning,
                              HapticPreset::Failure,      HapticPreset::LightImpact,  HapticPreset::MediumImpact,
                              HapticPreset::HeavyImpact,  HapticPreset::Rigid,        HapticPreset::Soft};
  std::set<std::string_view> names;
  for (HapticPreset p : all) names.insert(HapticPresetName(p));
  EXPECT_EQ(names.size(), std::size(all));
  EXPECT_EQ(names.count("Unknown"), 0u);
  EXPECT_EQ(HapticPresetName(HapticPreset::LightImpact), "LightImpact");
}

TEST(DeviceServices, HeadlessSetIsCompleteAndKeepsTheAwakeFlag) {
  auto services = MakeHeadlessDeviceServices();
  ASSERT_NE(services->haptics, nullptr);
  ASSERT_NE(services->screenAwake, nullptr);
  EXPECT_FALSE(services->screenAwake->keepAwake());
  services->screenAwake->SetKeepAwake(true);
  EXPECT_TRUE(services->screenAwake->keepAwake());
  services->haptics->Play(HapticPreset::Soft);  // goes nowhere, must not fail
}

TEST(QuitNotifier, CallsEachListenerOnceInOrder) {
  QuitNotifier quit;
  std::vector<int> calls;
  quit.AddListener([&] { calls.push_back(1); });
  const auto removed = quit.AddListener([&] { calls.push_back(2); });
  quit.AddListener([&] { calls.push_back(3); });
  quit.RemoveListener(removed);
  quit.RemoveListener(999);  // unknown ids are ignored
  EXPECT_FALSE(quit.quitNotified());
  quit.NotifyQuit();
  quit.NotifyQuit();
  EXPECT_TRUE(quit.quitNotified());
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));

  quit.AddListener([&] { calls.push_back(4); });  // too late: quit has been told already
  quit.NotifyQuit();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(QuitNotifier, ListenersMayQuitAgainAddOrRemoveWhileBeingCalled) {
  QuitNotifier quit;
  std::vector<std::string> calls;
  QuitNotifier::ListenerId later = 0;
  quit.AddListener([&] {
    calls.push_back("first");
    quit.NotifyQuit();                                      // re-entrant: nothing happens
    quit.RemoveListener(later);                             // not called yet, so never called
    quit.AddListener([&] { calls.push_back("added"); });  // added during quit: never called
  });
  later = quit.AddListener([&] { calls.push_back("removed"); });
  quit.AddListener([&] { calls.push_back("last"); });
  quit.NotifyQuit();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(quit.listenerCount(), 0u);
}

}  // namespace
}  // namespace engine
