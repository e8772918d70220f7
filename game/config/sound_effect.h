// A named sound effect and the clip that plays for it. Stored in data by name ("Win").
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/asset_refs.h"
#include "engine/scene/fields.h"

enum class SoundEffectsEnum : int32_t { WinCoinsCollect = 0, Win = 1, Lose = 2 };

template <>
struct engine::EnumNames<SoundEffectsEnum> {
  static std::vector<std::string_view> names() { return {"WinCoinsCollect", "Win", "Lose"}; }
};

struct SoundEffect {
  SoundEffectsEnum soundEffect = SoundEffectsEnum::WinCoinsCollect;
  engine::ClipRef clip;  // "sounds/Win" is content/sounds/Win.wav

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, soundEffect);
    BRIGADE_FIELD(v, clip);
  }
};
