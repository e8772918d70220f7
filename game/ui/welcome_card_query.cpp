// Welcome card queries (see welcome_card_query.h).
#include "game/ui/welcome_card_query.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/panel_blocker_welcome.h"

namespace welcome_card {
namespace {

// Answers questions about the first welcome card in the scene whose entered flag is set. Both
// public queries search afresh on each call, so no card pointer is kept between them.
PanelBlockerWelcome* Holding(engine::Scene& scene) {
  for (PanelBlockerWelcome* card : scene.FindObjectsOfType<PanelBlockerWelcome>())
    if (card->entered) return card;
  return nullptr;
}

}  // namespace

bool Holds(engine::Scene& scene) { return Holding(scene) != nullptr; }

std::optional<glm::vec2> ButtonCentre(engine::Scene& scene) {
  PanelBlockerWelcome* card = Holding(scene);
  engine::Button* button = card ? card->closeButton.get() : nullptr;
  // A missing card, a missing button, a non-interactable one and one hidden by an inactive parent
  // all give the same empty answer.
  if (!button || !button->interactable || !button->gameObject().activeInHierarchy()) return std::nullopt;
  auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  const engine::Rect r = rect->screenRect();
  return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

}  // namespace welcome_card
