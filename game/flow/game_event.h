// Game moments as named observers: a GameEvent ("Events/LevelStarted") keeps the listeners that
// registered with it and notifies them, last registered first. A GameEventListener is a plain
// record embedded in the component that listens. Events live for the whole run; templates name
// them by string, and may write a listener's callbacks too ("onTriggered": a list of actions,
// game/ui/ui_action.h). Relies on engine/core/callback.h and the field visitor.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/fields.h"
#include "game/ui/ui_action.h"

class GameEventListener;

class GameEvent {
 public:
  explicit GameEvent(std::string name = "") : name_(std::move(name)) {}
  GameEvent(const GameEvent&) = delete;
  GameEvent& operator=(const GameEvent&) = delete;

  // The process-wide event of that name, made on first use; lives for the whole run.
  static GameEvent& Named(const std::string& name);

  [[nodiscard]] const std::string& name() const { return name_; }

  // Notifies the listeners last-registered first; a listener may remove itself (or one
  // registered after it) while being notified.
  void TriggerEvent();
  // Appends; no duplicate check (a listener added twice is notified twice).
  void AddListener(GameEventListener* _listener);
  // Removes the first occurrence, if any.
  void RemoveListener(GameEventListener* _listener);

  // Registered listeners in registration order; not owned.
  std::vector<GameEventListener*> listeners;

  // Every event's listeners, taken off (each event left with none) so that a run played aside
  // from the live game notifies only its own; PutBackListeners restores them as they were.
  using ListenerSets = std::vector<std::pair<GameEvent*, std::vector<GameEventListener*>>>;
  static ListenerSets TakeAllListeners();
  static void PutBackListeners(ListenerSets sets);

 private:
  std::string name_;
};

class GameEventListener {
 public:
  GameEventListener() = default;
  // A listener registers by address, so it is neither copied nor moved once in use.
  GameEventListener(const GameEventListener&) = delete;
  GameEventListener& operator=(const GameEventListener&) = delete;

  GameEvent* gameEvent = nullptr;      // the event this listener registers with (scene data)
  std::vector<UiAction> sceneCallbacks;  // written in the scene ("onTriggered"); run first
  engine::Event<> onTriggered;         // added at run time; run in the order added

  // Registers with gameEvent (nothing when it is not set).
  void AddSelf();
  void RemoveSelf();
  void AddListener(engine::Callback<> callback) { onTriggered.AddListener(std::move(callback)); }
  // Removes the callback equal to this one (same target and operation).
  void RemoveListener(const engine::Callback<>& callback) { onTriggered.RemoveListener(callback); }
  // The scene's callbacks, then the run-time ones.
  void OnTriggered();

  void VisitFields(engine::FieldVisitor& v);
};

namespace engine {
// A link to a game event is stored by the event's name ("" for none).
void Visit(FieldVisitor& v, std::string_view name, ::GameEvent*& event);
}  // namespace engine
