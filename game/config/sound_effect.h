// A named sound effect and the clip that plays for it. Stored in data by name ("Win").
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/asset_refs.h"
#include "engine/scene/fields.h"

// The first three are the result sounds; the rest follow play on the board.
enum class SoundEffectsEnum : int32_t {
  WinCoinsCollect = 0,
  Win = 1,
  Lose = 2,
  Press = 3,          // a button or a station pressed
  LineConnect = 4,    // a drawn line accepted
  LineRefused = 5,    // a drawn line refused
  LineCut = 6,        // a line cut by a swipe
  Coin = 7,           // a coin collected
  DishServed = 8,     // a dish handed to its customer
  HeartLost = 9,      // a customer left angry
  TimerTick = 10,     // each second of the level timer's last seconds
};

template <>
struct engine::EnumNames<SoundEffectsEnum> {
  static std::vector<std::string_view> names() {
    return {"WinCoinsCollect", "Win",  "Lose",       "Press",    "LineConnect", "LineRefused",
            "LineCut",         "Coin", "DishServed", "HeartLost", "TimerTick"};
  }
};

struct SoundEffect {
  SoundEffectsEnum soundEffect = SoundEffectsEnum::WinCoinsCollect;
  engine::ClipRef clip;  // "sounds/Win" is content/sounds/Win.wav

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, soundEffect);
    BRIGADE_FIELD(v, clip);
  }
};
