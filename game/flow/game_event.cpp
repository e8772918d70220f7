// Game events and their listeners: the walk that lets a listener leave while it is notified.
#include "game/flow/game_event.h"

#include <algorithm>
#include <map>

namespace {
std::map<std::string, std::unique_ptr<GameEvent>>& Events() {
  static std::map<std::string, std::unique_ptr<GameEvent>> events;
  return events;
}
}  // namespace

GameEvent& GameEvent::Named(const std::string& name) {
  auto& slot = Events()[name];
  if (!slot) slot = std::make_unique<GameEvent>(name);
  return *slot;
}

void GameEvent::TriggerEvent() {
  // Walk down and read the list again at every step: removing the listener being notified (or
  // one after it) never skips or repeats anyone.
  for (int i = static_cast<int>(listeners.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(listeners.size())) continue;
    listeners[static_cast<size_t>(i)]->OnTriggered();
  }
}

GameEvent::ListenerSets GameEvent::TakeAllListeners() {
  ListenerSets sets;
  for (auto& [name, event] : Events()) sets.emplace_back(event.get(), std::move(event->listeners));
  for (auto& [event, listeners] : sets) event->listeners.clear();
  return sets;
}

void GameEvent::PutBackListeners(ListenerSets sets) {
  for (auto& [event, listeners] : sets) event->listeners = std::move(listeners);
}

void GameEvent::AddListener(GameEventListener* _listener) { listeners.push_back(_listener); }

void GameEvent::RemoveListener(GameEventListener* _listener) {
  auto it = std::find(listeners.begin(), listeners.end(), _listener);
  if (it != listeners.end()) listeners.erase(it);
}

void GameEventListener::AddSelf() {
  if (gameEvent) gameEvent->AddListener(this);
}

void GameEventListener::RemoveSelf() {
  if (gameEvent) gameEvent->RemoveListener(this);
}

void GameEventListener::OnTriggered() {
  for (const UiAction& action : sceneCallbacks) action.Run();
  onTriggered.Invoke();
}

void GameEventListener::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, gameEvent);
  engine::Visit(v, "onTriggered", sceneCallbacks);
}

void engine::Visit(FieldVisitor& v, std::string_view name, ::GameEvent*& event) {
  std::string eventName = event ? event->name() : std::string();
  v.Value(name, eventName);
  event = eventName.empty() ? nullptr : &::GameEvent::Named(eventName);
}
