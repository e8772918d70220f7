// CharacterMotion (see character_motion.h): pose chosen, eased, and written to the parts.
#include "game/characters/character_motion.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/world/camera_component.h"
#include "engine/time/clock.h"
#include "game/flow/accessibility_settings.h"
#include "game/service/customer.h"
#include "game/service/order_bubble_layout.h"

namespace {

constexpr float kMovingSpeed = 0.25f;      // world units a second above which the figure walks
constexpr float kEatSeconds = 0.6f;        // a served guest eats this long before it cheers
constexpr float kImpatientShare = 0.3f;    // patience left under which a guest grows restless
constexpr float kEaseRate = 12.0f;         // how fast a pose follows the activity, per second

constexpr float kFigureTop = 2.1f;         // world units from the feet to the top of the head
constexpr float kHideRate = 10.0f;         // how fast a figure shrinks away under the HUD, per second

// The top of the free part of the screen (pixels, y up), found once a frame for every figure.
float FreeTop(engine::Scene& scene) {
  static int64_t frame = -1;
  static float top = 0.0f;
  if (frame != engine::clock().frameCount()) {
    frame = engine::clock().frameCount();
    const engine::Rect area = OrderBubbleLayout::FreeArea(scene);
    top = area.y + area.height;
  }
  return top;
}

bool Holds(const engine::GameObject* holder) {
  if (!holder) return false;
  for (const engine::Transform* child : holder->transform().children())
    if (child->gameObject().activeSelf()) return true;
  return false;
}

void Swing(engine::GameObject* joint, float forward, float out) {
  if (joint) joint->transform().SetLocalEulerAngles(glm::vec3(-forward, 0.0f, out));
}

}  // namespace

void CharacterMotion::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, figure);
  BRIGADE_FIELD(v, head);
  BRIGADE_FIELD(v, armLeft);
  BRIGADE_FIELD(v, armRight);
  BRIGADE_FIELD(v, legLeft);
  BRIGADE_FIELD(v, legRight);
  BRIGADE_FIELD(v, carryHolder);
  BRIGADE_FIELD(v, strideLength);
}

void CharacterMotion::Awake() {
  customer_ = gameObject().GetComponent<Customer>();
  if (engine::GameObject* f = figure.get()) {
    figureBase_ = f->transform().localPosition();
    figureScale_ = f->transform().localScale();
  }
}

characters::Activity CharacterMotion::Choose(float speed) {
  using characters::Activity;
  const bool moving = speed > kMovingSpeed;
  if (Customer* c = customer_) {
    if (c->isLeaving && !served_ && !stormed_) {
      served_ = c->remainingTime > 0.0f;
      stormed_ = !served_;
      servedAt_ = engine::clock().time();
    }
    if (c->stage == CustomerStages::sitting || c->stage == CustomerStages::eating) {
      if (served_) return engine::clock().time() - servedAt_ < kEatSeconds ? Activity::Eat : Activity::Happy;
      if (stormed_) return Activity::Angry;
      if (c->totalTime > 0.0f && c->remainingTime < c->totalTime * kImpatientShare) return Activity::Impatient;
      return Activity::Sit;
    }
    if (stormed_ && !moving) return Activity::Angry;
  }
  if (Holds(carryHolder.get())) return Activity::Carry;
  return moving ? Activity::Walk : Activity::Stand;
}

void CharacterMotion::LateUpdate() {
  const float dt = engine::clock().deltaTime();
  const glm::vec3 position = transform().position();
  float speed = 0.0f;
  if (started_ && dt > 0.0f) {
    const glm::vec3 step = position - lastPosition_;
    const float distance = glm::length(glm::vec3(step.x, 0.0f, step.z));
    speed = distance / dt;
    stride_ += distance / std::max(strideLength, 0.05f);
  }
  lastPosition_ = position;
  started_ = true;

  // Under the HUD's top band (the queue at the door, the way out) the figure shrinks away, so
  // nobody walks over the hearts.
  bool underHud = false;
  if (!camera_) camera_ = engine::CameraComponent::main(scene());
  if (engine::CameraComponent* camera = camera_.get()) {
    const glm::vec3 top = camera->ToCamera().WorldToScreenPoint(position + glm::vec3(0.0f, kFigureTop * figureScale_.y, 0.0f));
    underHud = top.z > 0.0f && top.y > FreeTop(scene());
  }
  shown_ += ((underHud ? 0.0f : 1.0f) - shown_) * (1.0f - std::exp(-kHideRate * dt));
  if (!underHud && shown_ > 0.98f) shown_ = 1.0f;

  const characters::Activity next = Choose(speed);
  if (next != activity_) phase_ = 0.0f;
  activity_ = next;
  phase_ += dt;
  const bool walking = next == characters::Activity::Walk || (next == characters::Activity::Carry && speed > kMovingSpeed);
  const characters::Pose target = characters::PoseFor(next, walking ? stride_ : phase_, ReducedMotion());
  pose_ = characters::Mix(pose_, target, 1.0f - std::exp(-kEaseRate * dt));
  Apply(pose_);
}

void CharacterMotion::Apply(const characters::Pose& p) {
  if (engine::GameObject* f = figure.get()) {
    engine::Transform& t = f->transform();
    t.SetLocalPosition(figureBase_ + glm::vec3(0.0f, p.lift, 0.0f));
    t.SetLocalEulerAngles(glm::vec3(p.lean, p.sway, 0.0f));
    t.SetLocalScale(figureScale_ * shown_ * glm::vec3(1.0f + p.squash, 1.0f - p.squash, 1.0f + p.squash));
  }
  if (engine::GameObject* h = head.get()) h->transform().SetLocalEulerAngles(glm::vec3(p.headTilt, 0.0f, 0.0f));
  Swing(armLeft.get(), p.armLeft, -p.armSpread);
  Swing(armRight.get(), p.armRight, p.armSpread);
  Swing(legLeft.get(), p.legLeft, 0.0f);
  Swing(legRight.get(), p.legRight, 0.0f);
}
