// The sound catalogue: how many voices the sound player makes and the clip of each effect.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset_refs.h"

enum class SoundEffectsEnum : int32_t { WinCoinsCollect = 0, Win = 1, Lose = 2 };

template <>
struct engine::EnumNames<SoundEffectsEnum> {
  static std::vector<std::string_view> names() { return {"WinCoinsCollect", "Win", "Lose"}; }
};

struct SoundEffect {
  SoundEffectsEnum soundEffect = SoundEffectsEnum::WinCoinsCollect;
  engine::ClipRef clip;
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, soundEffect);
    BRIGADE_FIELD(v, clip);
  }
};

struct SoundsScriptable {
  int32_t maxAudioSources = 20;
  engine::ClipRef progressSound;
  float progressPitchStep = 0.5f;
  std::vector<SoundEffect> soundEffects;

  // The clip of the first entry for the effect, or null when it has none.
  [[nodiscard]] const engine::ClipRef* ClipOf(SoundEffectsEnum effect) const {
    for (const auto& e : soundEffects)
      if (e.soundEffect == effect) return &e.clip;
    return nullptr;
  }
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, maxAudioSources);
    BRIGADE_FIELD(v, progressSound);
    BRIGADE_FIELD(v, progressPitchStep);
    BRIGADE_FIELD(v, soundEffects);
  }
};
