// Canvas units, scaling to the screen, world placement and the list of enabled canvases.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// Keeps one process-wide list of enabled canvases and converts between canvas units, screen pixels
// and world space. OnEnable and OnDisable maintain the list, and CollectRootsInDrawOrder filters
// it by scene and sorts it. The conversions rest on scaleFactor for screen canvases, and on the
// pivot, size and Transform for world ones. Canvas points count from the bottom-left corner, while
// the Transform's local origin is the pivot, so world conversions shift by pivot times size.
std::vector<Canvas*>& EnabledList() {
  static std::vector<Canvas*> list;
  return list;
}

// Depth of an object below the scene root (roots are 0).
int Depth(const Transform* t) {
  int d = 0;
  for (; t->parent(); t = t->parent()) ++d;
  return d;
}

// True when a comes before b in a depth-first walk of the scene (an ancestor before its subtree).
bool DrawnBefore(const Transform& a, const Transform& b) {
  int da = Depth(&a), db = Depth(&b);
  const Transform* ua = &a;
  const Transform* ub = &b;
  for (int d = da; d > db; --d) ua = ua->parent();
  for (int d = db; d > da; --d) ub = ub->parent();
  // The climb to equal depth met at one object, so one is the other's ancestor, or both are the
  // same. The shallower draws first, and equal inputs give false, as std::sort requires.
  if (ua == ub) return da < db;
  // Climbs both sides until they are siblings, whose order decides. Two different roots also stop
  // here, since both parents are null.
  while (ua->parent() != ub->parent()) {
    ua = ua->parent();
    ub = ub->parent();
  }
  return ua->GetSiblingIndex() < ub->GetSiblingIndex();
}

}  // namespace

void Canvas::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, renderMode);
  BRIGADE_FIELD(v, sortingOrder);
  BRIGADE_FIELD(v, scaleMode);
  BRIGADE_FIELD(v, referenceResolution);
  BRIGADE_FIELD(v, matchWidthOrHeight);
  BRIGADE_FIELD(v, constantScaleFactor);
  BRIGADE_FIELD(v, receivesPointer);
}

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  glm::vec2 s = screen().size();
  float logWidth = std::log2(s.x / referenceResolution.x);
  float logHeight = std::log2(s.y / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms treats doubling and halving as equal steps. A 2160x1920 screen with a
  // 1080x1920 reference gives logs 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

glm::vec2 Canvas::size() const {
  if (renderMode == RenderMode::ScreenSpace) return screen().size() / scaleFactor();
  auto* rt = gameObject().GetComponent<RectTransform>();
  return rt ? rt->sizeDelta : glm::vec2(0.0f);
}

glm::vec2 Canvas::pivot() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  return rt ? rt->pivot : glm::vec2(0.5f);
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

RectFrame Canvas::rootFrame() const {
  glm::vec2 s = size();
  glm::vec2 origin = pivot() * s;
  RectFrame f;
  f.rect = Rect(-origin, s);
  // The third column is the translation, moving the pivot origin to canvas units. With size
  // 200x100 and pivot 0.5, the rectangle's corner (-100, -50) lands on (0, 0).
  f.toCanvas[2] = glm::vec3(origin, 1.0f);
  return f;
}

glm::vec3 Canvas::CanvasToWorld(glm::vec2 canvasPoint) const {
  if (renderMode == RenderMode::ScreenSpace) return glm::vec3(CanvasToScreen(canvasPoint), 0.0f);
  glm::vec2 local = canvasPoint - pivot() * size();
  return glm::vec3(transform().localToWorldMatrix() * glm::vec4(local, 0.0f, 1.0f));
}

bool Canvas::WorldRayToCanvas(glm::vec3 origin, glm::vec3 direction, glm::vec2& canvasPoint) const {
  glm::mat4 toLocal = transform().worldToLocalMatrix();
  glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f));
  glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
  if (std::fabs(d.z) < 1e-9f) return false;
  // The canvas lies in its local plane z = 0. With o.z 10 and d.z -2, t is 5; the direction need
  // not be normalized.
  float t = -o.z / d.z;
  if (t < 0) return false;
  canvasPoint = glm::vec2(o + d * t) + pivot() * size();
  return true;
}

const std::vector<Canvas*>& Canvas::Enabled() {
  return EnabledList();
}

void Canvas::CollectRootsInDrawOrder(const Scene& scene, std::vector<Canvas*>& out) {
  const auto drawnFirst = [](const Canvas* a, const Canvas* b) {
    bool aScreen = a->renderMode == RenderMode::ScreenSpace,
         bScreen = b->renderMode == RenderMode::ScreenSpace;
    if (aScreen != bScreen) return bScreen;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return DrawnBefore(a->transform(), b->transform());
  };
  // Frame after frame the same canvases come back in the same order: when out (the caller's last
  // answer) holds exactly the canvases found now, each strictly before the next, it is already the
  // one order a sort gives, at a comparison per neighbour. out's old entries are compared as
  // addresses only until they are known to be live.
  thread_local std::vector<Canvas*> found, foundSorted, lastSorted;
  found.clear();
  for (Canvas* c : EnabledList())
    if (&c->scene() == &scene && !c->gameObject().destroyed() && c->isRootCanvas()) found.push_back(c);
  if (found.size() == out.size() && !out.empty()) {
    foundSorted.assign(found.begin(), found.end());
    lastSorted.assign(out.begin(), out.end());
    std::sort(foundSorted.begin(), foundSorted.end(), std::less<Canvas*>());
    std::sort(lastSorted.begin(), lastSorted.end(), std::less<Canvas*>());
    if (foundSorted == lastSorted) {
      bool strictlyInOrder = true;
      for (std::size_t i = 1; i < out.size() && strictlyInOrder; ++i) strictlyInOrder = drawnFirst(out[i - 1], out[i]);
      if (strictlyInOrder) return;
    }
  }
  out.assign(found.begin(), found.end());
  std::sort(out.begin(), out.end(), drawnFirst);
}

void Canvas::OnEnable() {
  EnabledList().push_back(this);
}

void Canvas::OnDisable() {
  auto& list = EnabledList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
