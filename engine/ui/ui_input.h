// Sends the primary pointer to the widgets of one scene. Each frame's Dispatch (run in the input
// phase, after the pointer sampled its events) finds the top-most raycast target under the
// pointer: screen canvases before world ones, higher sortingOrder before lower, later canvases
// and later children (drawn on top) before earlier ones. Inactive objects, disabled graphics and
// subtrees under a CanvasGroup that lets raycasts through are passed over; world canvases take
// part only when flagged and given a screen ray. A press released over the same interactable
// selectable clicks it. While a Modal is shown only selectables inside a shown, armed modal take
// presses (modal.h); for a moment after the last one hides, none do. The board asks pressStartedOverUi() to leave presses on the HUD alone.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/camera/ray.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Modal;
class Scene;
class Selectable;

class UiInput {
 public:
  // Dispatches to the canvases of scene (which outlives this service; it usually owns it).
  explicit UiInput(Scene& scene) : scene_(scene) {}

  // Adds a UiInput to the scene's services and an input-phase hook that dispatches the pointer's
  // state every frame. Call it after the hook that runs pointer.BeginFrame() (hooks run in the
  // order they were added); the pointer must outlive the scene.
  static UiInput& Install(Scene& scene, const Pointer& pointer);

  // The camera's screen-pixel-to-world ray, for world canvases flagged to receive the pointer.
  void SetScreenRay(std::function<Ray(glm::vec2)> screenToRay) { screenRay_ = std::move(screenToRay); }

  // Handles one frame of the pointer: press, hold and release over widgets, and clicks.
  void Dispatch(const PointerState& pointer);

  // The top-most raycast target under a screen pixel, or null.
  [[nodiscard]] Graphic* Raycast(glm::vec2 screenPoint);
  // The selectable that would take a press over this graphic (the nearest enabled one on its
  // object or above), interactable or not, or null.
  [[nodiscard]] static Selectable* SelectableOf(Graphic* hit);

  // Whether the pointer was over a blocking widget at the last Dispatch.
  [[nodiscard]] bool IsPointerOverBlockingWidget() const { return overBlocking_; }
  // Whether the latest press began over a blocking widget (kept until the next press).
  [[nodiscard]] bool pressStartedOverUi() const { return pressStartedOverUi_; }
  // The interactable selectable a held press began on, or null.
  [[nodiscard]] Selectable* pressedSelectable() const;
  // Lets go of the held press: the selectable it began on is no longer pressed and its release
  // clicks nothing (a scroll view that took the press over as a drag).
  void CancelPress();
  // The raycast target the latest press began on (kept until the next press), or null.
  [[nodiscard]] Graphic* pressStartedOn() const { return pressStartedOn_.get(); }

  // --- modals (modal.h): they register as they show and hide ---
  void AddModal(Modal& modal);
  void RemoveModal(const Modal& modal);
  // Whether any modal is shown.
  [[nodiscard]] bool modalShown() const;
  // Once the last shown modal hides, the widgets it covered take no press for this long in real
  // time: the second tap of a fast double tap on its Close is not a tap on what lay under it.
  static constexpr double kUncoveredSettleSeconds = 0.35;
  // Whether a press may take this selectable: no modal is shown, or it lies inside a shown one
  // and every shown modal it lies inside is armed.
  [[nodiscard]] bool MayPress(const Selectable& selectable) const;

 private:
  // The last-drawn raycast target at a canvas point in a subtree, given its parent's frame.
  Graphic* HitInSubtree(const GameObject& object, const RectFrame& parentFrame, glm::vec2 canvasPoint) const;

  Scene& scene_;
  std::function<Ray(glm::vec2)> screenRay_;
  std::vector<Canvas*> order_;  // root canvases in draw order, reused each frame
  Ref<Selectable> pressed_;
  Ref<Graphic> pressStartedOn_;
  std::vector<Ref<Modal>> modals_;  // shown modals, in the order they showed
  bool overBlocking_ = false;
  bool pressStartedOverUi_ = false;
  double coveredAt_ = -1.0;    // real time a modal showed over none
  double uncoveredAt_ = -1.0;  // real time the last shown modal hid, -1 before any did
};

}  // namespace engine
