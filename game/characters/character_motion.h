// Brings a character built from parts to life: each frame it picks what the character is doing
// (walking, carrying, sitting, eating, cheering, stamping, waiting restlessly) from how fast it
// moves and, for a guest, from its visit, and eases its figure and limbs toward that pose. Looks
// only: it reads the game and moves nothing but its own parts, so it never changes a game.
// Relies on Customer (a guest's visit), the clock and the reduced-motion setting.
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "game/characters/character_pose.h"

class Customer;
namespace engine {
class CameraComponent;
}

class CharacterMotion : public engine::Component {
 public:
  BRIGADE_COMPONENT(CharacterMotion)

  // The posed parts: the figure (raised, tipped, squashed as a whole), and the joints the head and
  // limbs hang from (a limb's shape hangs below its joint). Any may be left empty.
  engine::Ref<engine::GameObject> figure;
  engine::Ref<engine::GameObject> head;
  engine::Ref<engine::GameObject> armLeft, armRight, legLeft, legRight;
  // What the character carries sits under this; arms go forward while it holds something.
  engine::Ref<engine::GameObject> carryHolder;
  float strideLength = 0.8f;  // world units walked per full step of both legs
  bool keepClearOfHud = true; // shrink away under the HUD's top band (off for those who never go there)

  // What the character is doing this frame (for tests and the pictures).
  [[nodiscard]] characters::Activity activity() const { return activity_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  characters::Activity Choose(float speed);
  void Apply(const characters::Pose& pose);

  Customer* customer_ = nullptr;
  engine::Ref<engine::CameraComponent> camera_;
  glm::vec3 lastPosition_{0.0f};
  bool started_ = false;
  bool served_ = false;   // the guest got its dish (it eats, then cheers)
  bool stormed_ = false;  // the guest left without it
  float servedAt_ = 0.0f;
  float stride_ = 0.0f;
  float phase_ = 0.0f;
  float shown_ = 1.0f;  // 1 drawn as built, toward 0 while under the HUD
  characters::Activity activity_ = characters::Activity::Stand;
  characters::Pose pose_;
  characters::Pose appliedPose_;  // the pose the parts were last set to
  bool applied_ = false;
  glm::vec3 figureBase_{0.0f};
  glm::vec3 figureScale_{1.0f};
};
