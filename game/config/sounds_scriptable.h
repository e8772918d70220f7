// The sound catalogue asset ("Sounds"): how many voices the sound player makes and the clip of
// each effect.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset_refs.h"
#include "engine/scene/fields.h"
#include "game/config/sound_effect.h"

struct SoundsScriptable {
  int32_t maxAudioSources = 20;          // audio voices the sound player creates
  engine::ClipRef progressSound;         // for authors only
  float progressPitchStep = 0.5f;        // for authors only
  std::vector<SoundEffect> soundEffects; // clip of each effect; the first entry of an effect wins

  // The clip of the first entry for the effect; null when the effect has no entry (or an empty clip).
  [[nodiscard]] const engine::ClipRef* ClipFor(SoundEffectsEnum effect) const {
    for (const SoundEffect& e : soundEffects)
      if (e.soundEffect == effect) return e.clip.empty() ? nullptr : &e.clip;
    return nullptr;
  }

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, maxAudioSources);
    BRIGADE_FIELD(v, progressSound);
    BRIGADE_FIELD(v, progressPitchStep);
    BRIGADE_FIELD(v, soundEffects);
  }
};
