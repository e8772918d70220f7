// CompleteStars (see complete_stars.h): the pop of each star.
#include "game/features/progress/complete_stars.h"

#include "engine/world/tweens.h"
#include "game/feedback/haptic_controller.h"
#include "game/features/progress/progress_tracker.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"

// Watches the complete panel each frame and, when it is seen opening or closing, shows or hides
// the row; on opening, Pop fills in the texts and starts the stars' tweens. Pop reads the
// tracker's last outcome once per opening, so that outcome must be recorded before the panel is
// seen active.
void CompleteStars::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, row);
  BRIGADE_FIELD(v, star0);
  BRIGADE_FIELD(v, star1);
  BRIGADE_FIELD(v, star2);
  BRIGADE_FIELD(v, note);
  BRIGADE_FIELD(v, need0);
  BRIGADE_FIELD(v, need1);
  BRIGADE_FIELD(v, need2);
}

void CompleteStars::Update() {
  const ::PanelCompleted* panel = MenuManager::PanelCompleted();
  const bool shown = panel && panel->gameObject().activeInHierarchy();
  if (shown == panelShown_) return;
  panelShown_ = shown;
  if (row) row->SetActive(shown);
  if (shown) Pop();
}

void CompleteStars::Pop() {
  const ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>(&scene());
  const bool won = tracker && tracker->lastOutcome().result == BoardResult::Won;
  // Anything but a win, or no tracker, counts as 0 stars, so an earlier board's stars are not
  // carried over.
  shown_ = won ? tracker->lastOutcome().stars : 0;
  // A first win is the board's first result, not a better one.
  const bool beatsEarlier = won && tracker->lastOutcome().newBest && !tracker->lastOutcome().firstWin;
  if (note) note->text = beatsEarlier ? "New best for this board!" : "";
  engine::Text* needs[] = {need0.get(), need1.get(), need2.get()};
  for (int i = 0; i < 3; ++i) {
    engine::Text* line = needs[i];
    if (!line) continue;
    const StarNeed& need = tracker && won ? tracker->lastOutcome().verdict.needs[static_cast<size_t>(i)] : StarNeed{};
    line->text = need.text.empty() ? "" : need.earned ? need.text : "Missed: " + need.text;
    line->color = need.earned ? kEarnedColour : kMissedColour;
  }
  engine::Image* row[] = {star0.get(), star1.get(), star2.get()};
  for (int i = 0; i < 3; ++i) {
    engine::Image* star = row[i];
    if (!star) continue;
    star->sprite = i < shown_ ? "star" : "star_empty";
    engine::Transform& t = star->transform();
    // Ends a pop still running from an earlier opening before the scale goes to 0, so two tweens
    // do not pull at one star.
    engine::DOComplete(&t);
    t.SetLocalScale(glm::vec3(0.0f));
    const bool earned = i < shown_;
    // The pops start 0.15, 0.4 and 0.65 seconds after opening, so the last star is full size at
    // 0.95; the haptic tap comes as an earned one lands.
    engine::DOScale(t, 1.0f, kPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(kFirstDelay + kBetween * static_cast<float>(i))
        .SetIgnoreTimeScale(true)
        .OnComplete([earned] {
          if (earned) HapticController::PlayDirect(engine::HapticPreset::LightImpact);
        });
  }
}
