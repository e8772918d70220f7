// CharacterMotion (see character_motion.h): pose chosen, eased, and written to the parts.
#include "game/characters/character_motion.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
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

// The board's camera and the top of the free part of the screen (pixels, y up), found once a
// frame for every figure.
struct FrameView {
  int64_t frame = -1;
  uint64_t run = 0;
  const engine::Scene* scene = nullptr;
  bool valid = false;
  engine::Camera camera;
  float freeTop = 0.0f;
};

const FrameView& ViewThisFrame(engine::Scene& scene, engine::CameraComponent* component) {
  static FrameView view;
  if (view.frame != engine::clock().frameCount() || view.run != engine::clock().run() || view.scene != &scene) {
    view.frame = engine::clock().frameCount();
    view.run = engine::clock().run();
    view.scene = &scene;
    view.valid = component != nullptr;
    if (component) view.camera = component->ToCamera();
    const engine::Rect area = OrderBubbleLayout::FreeArea(scene);
    view.freeTop = area.y + area.height;
  }
  return view;
}

// The easing shares of this frame's time step (the same for every figure) and the motion setting.
struct Easing {
  int64_t frame = -1;
  uint64_t run = 0;
  float pose = 0.0f, hide = 0.0f;
  bool calm = false;
};

const Easing& EasingThisFrame(float dt) {
  static Easing easing;
  if (easing.frame != engine::clock().frameCount() || easing.run != engine::clock().run()) {
    easing.frame = engine::clock().frameCount();
    easing.run = engine::clock().run();
    easing.pose = 1.0f - std::exp(-kEaseRate * dt);
    easing.hide = 1.0f - std::exp(-kHideRate * dt);
    easing.calm = ReducedMotion();
  }
  return easing;
}

// Whether two poses differ by more than the eye can tell on a phone.
bool Differs(const characters::Pose& a, const characters::Pose& b) {
  constexpr float kDegrees = 0.25f, kUnits = 0.002f;
  return std::fabs(a.legLeft - b.legLeft) > kDegrees || std::fabs(a.legRight - b.legRight) > kDegrees ||
         std::fabs(a.armLeft - b.armLeft) > kDegrees || std::fabs(a.armRight - b.armRight) > kDegrees ||
         std::fabs(a.armSpread - b.armSpread) > kDegrees || std::fabs(a.lean - b.lean) > kDegrees ||
         std::fabs(a.sway - b.sway) > kDegrees || std::fabs(a.headTilt - b.headTilt) > kDegrees ||
         std::fabs(a.lift - b.lift) > kUnits || std::fabs(a.squash - b.squash) > kUnits;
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
  BRIGADE_FIELD(v, keepClearOfHud);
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
  if (keepClearOfHud) {
    if (!camera_) camera_ = engine::CameraComponent::main(scene());
    if (const FrameView& view = ViewThisFrame(scene(), camera_.get()); view.valid) {
      const glm::vec3 top = view.camera.WorldToScreenPoint(position + glm::vec3(0.0f, kFigureTop * figureScale_.y, 0.0f));
      underHud = top.z > 0.0f && top.y > view.freeTop;
    }
  }
  const float shownBefore = shown_;
  const Easing& easing = EasingThisFrame(dt);
  shown_ += ((underHud ? 0.0f : 1.0f) - shown_) * easing.hide;
  if (!underHud && shown_ > 0.98f) shown_ = 1.0f;

  const characters::Activity next = Choose(speed);
  if (next != activity_) phase_ = 0.0f;
  activity_ = next;
  phase_ += dt;
  const bool walking = next == characters::Activity::Walk || (next == characters::Activity::Carry && speed > kMovingSpeed);
  characters::Pose target = characters::PoseFor(next, walking ? stride_ : phase_, easing.calm);
  // Parts the figure lacks hold still, so that they never count as a change.
  if (!legLeft) target.legLeft = 0.0f;
  if (!legRight) target.legRight = 0.0f;
  if (!head) target.headTilt = 0.0f;
  pose_ = characters::Mix(pose_, target, easing.pose);
  // A still figure is left as it is: its parts' matrices stay clean.
  if (!applied_ || shown_ != shownBefore || Differs(pose_, appliedPose_)) {
    Apply(pose_);
    appliedPose_ = pose_;
    applied_ = true;
  }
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
