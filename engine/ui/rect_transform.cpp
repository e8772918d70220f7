// Rectangle geometry: anchors into the parent rectangle, then the object's scale and z rotation.
#include "engine/ui/rect_transform.h"

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Local space of a rectangle to its parent's local space: move to the pivot, rotate, scale.
glm::mat3 LocalMatrix(const Transform& t, glm::vec2 pivotInParent) {
  // Only the x and y parts of the rotated axes are kept, which is exact for a turn around z. The
  // Transform's position plays no part: the pivot point from the anchors takes its place.
  glm::mat3 rotation = glm::mat3_cast(t.localRotation());
  glm::vec3 s = t.localScale();
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(rotation[0][0], rotation[0][1], 0.0f) * s.x;
  m[1] = glm::vec3(rotation[1][0], rotation[1][1], 0.0f) * s.y;
  m[2] = glm::vec3(pivotInParent, 1.0f);
  return m;
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
  // The third component of 1 makes the matrix's translation count.
  return glm::vec2(m * glm::vec3(p, 1.0f));
}

// Matrices whose determinant is about zero map everything onto a line or a point.
bool Invertible(const glm::mat3& m) {
  // The determinant is the factor by which area scales, so a uniform scale of 0.001 (about 1e-6)
  // still passes while a scale of 0 on either axis does not.
  return std::fabs(glm::determinant(m)) > 1e-12f;
}

Canvas* RootCanvasOn(const GameObject& o) {
  Canvas* c = o.GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

void RectTransform::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, anchorMin);
  BRIGADE_FIELD(v, anchorMax);
  BRIGADE_FIELD(v, pivot);
  BRIGADE_FIELD(v, anchoredPosition);
  BRIGADE_FIELD(v, sizeDelta);
}

RectFrame FrameOf(const GameObject& object) {
  // The root canvas comes first because its own frame overrides the RectTransform on the same
  // object. FrameUnder keeps the same order, so both give the same answer.
  if (Canvas* c = RootCanvasOn(object)) return c->rootFrame();
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->frame();
  // A plain object hands on its parent's frame unchanged; its own scale and rotation are not
  // applied. At the top, the result is an empty rectangle with an identity matrix.
  if (Transform* parent = object.transform().parent()) return FrameOf(parent->gameObject());
  return {};
}

RectFrame FrameUnder(const GameObject& object, const RectFrame& parentFrame) {
  if (Canvas* c = RootCanvasOn(object)) return c->rootFrame();
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->FrameIn(parentFrame);
  return parentFrame;
}

float ScreenPixelsPerUnit(const Canvas* outermost) {
  return outermost && outermost->renderMode == RenderMode::ScreenSpace ? outermost->scaleFactor() : 1.0f;
}

void RectTransform::Place(const Rect& parent, glm::vec2& pivotInParent, Rect& own) const {
  // Across a parent from 0 to 800, anchors 0.25 and 0.75 span 200 to 600. A sizeDelta of -20 makes
  // the width 380, and a pivot of 0.5 sits at 400 plus anchoredPosition.
  glm::vec2 lo = parent.min() + anchorMin * parent.size();
  glm::vec2 hi = parent.min() + anchorMax * parent.size();
  glm::vec2 size = (hi - lo) + sizeDelta;
  pivotInParent = lo + (hi - lo) * pivot + anchoredPosition;
  // Measured from the pivot, so in that example the left edge is at -190.
  own = Rect(-pivot * size, size);
}

RectFrame RectTransform::FrameIn(const RectFrame& parent) const {
  glm::vec2 pivotInParent;
  RectFrame f;
  Place(parent.rect, pivotInParent, f.rect);
  // The local matrix applies first, then the parent's; swapping them would turn and scale around
  // the wrong point.
  f.toCanvas = parent.toCanvas * LocalMatrix(transform(), pivotInParent);
  return f;
}

RectFrame RectTransform::frame() const {
  if (Canvas* c = RootCanvasOn(gameObject())) return c->rootFrame();
  Transform* parent = transform().parent();
  // FrameOf calls frame() on the parent in turn, so this recurses up to a root canvas or the top.
  // Each call pays for that walk.
  return FrameIn(parent ? FrameOf(parent->gameObject()) : RectFrame{});
}

void RectTransform::SetSize(glm::vec2 size) {
  Transform* parent = transform().parent();
  Rect parentRect = parent ? FrameOf(parent->gameObject()).rect : Rect();
  // The inverse of the size computed in Place: in a parent 800 wide, anchors 0 to 1 and a wanted
  // 700 give -100. Without a parent the span is zero.
  sizeDelta = size - (anchorMax - anchorMin) * parentRect.size();
}

namespace {

std::array<glm::vec2, 4> CornersOf(const RectFrame& f) {
  glm::vec2 lo = f.rect.min(), hi = f.rect.max();
  return {Apply(f.toCanvas, lo), Apply(f.toCanvas, {lo.x, hi.y}), Apply(f.toCanvas, hi),
          Apply(f.toCanvas, {hi.x, lo.y})};
}

}  // namespace

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
  return CornersOf(frame());
}

Rect RectTransform::canvasRect() const {
  auto c = CanvasCorners();
  return Rect::Bounds(c.begin(), c.end());
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
  auto c = CanvasCorners();
  float k = PixelsPerUnit();
  for (auto& p : c) p *= k;
  return c;
}

Rect RectTransform::screenRect() const {
  auto c = ScreenCorners();
  return Rect::Bounds(c.begin(), c.end());
}

Rect RectTransform::ScreenRectUnder(const RectFrame& parentFrame, float pixelsPerUnit) const {
  // Takes the frame and scale from the caller, so neither FrameOf nor canvas() walks up again.
  auto c = CornersOf(FrameUnder(gameObject(), parentFrame));
  for (auto& p : c) p *= pixelsPerUnit;
  return Rect::Bounds(c.begin(), c.end());
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  auto c = CanvasCorners();
  Canvas* root = canvas();
  std::array<glm::vec3, 4> out;
  // Without a canvas there is no mapping to the world, so the canvas-unit values are used with z =
  // 0.
  for (size_t i = 0; i < c.size(); ++i) out[i] = root ? root->CanvasToWorld(c[i]) : glm::vec3(c[i], 0.0f);
  return out;
}

glm::vec2 RectTransform::position() const {
  // The pivot is the origin of local space, so (0, 0) is the point to map.
  return Apply(frame().toCanvas, {0, 0}) * PixelsPerUnit();
}

void RectTransform::SetPosition(glm::vec2 point) {
  if (RootCanvasOn(gameObject())) return;  // a root canvas is placed by its screen or Transform
  Transform* parent = transform().parent();
  RectFrame parentFrame = parent ? FrameOf(parent->gameObject()) : RectFrame{};
  // With a collapsed parent no offset can reach the point, so the position stays as it was.
  if (!Invertible(parentFrame.toCanvas)) return;
  glm::vec2 wanted = Apply(glm::inverse(parentFrame.toCanvas), point / PixelsPerUnit());
  glm::vec2 current;
  Rect own;
  Place(parentFrame.rect, current, own);
  // Place adds anchoredPosition directly to the pivot, so the difference in the parent's space is
  // the exact correction. The rectangle's own scale and rotation do not move its pivot and can be
  // ignored.
  anchoredPosition += wanted - current;
}

bool RectTransform::ScreenToLocal(glm::vec2 screenPoint, glm::vec2& local) const {
  RectFrame f = frame();
  // On failure local is left unwritten, so callers must check the result before reading it.
  if (!Invertible(f.toCanvas)) return false;
  local = Apply(glm::inverse(f.toCanvas), screenPoint / PixelsPerUnit());
  return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
  glm::vec2 local;
  // Testing in local space lets the plain axis-aligned check work for rotated and scaled
  // rectangles too.
  return ScreenToLocal(screenPoint, local) && rect().Contains(local);
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  // Goes on to the top instead of stopping at the first match, so with nested canvases the
  // outermost one is returned.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

RectTransform* RectTransform::parentRect() const {
  // Starts above the object and skips parents without a RectTransform, as FrameOf does.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return rt;
  return nullptr;
}

float RectTransform::PixelsPerUnit() const {
  return ScreenPixelsPerUnit(canvas());
}

}  // namespace engine
