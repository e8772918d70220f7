// Game events (order of notification, removal during the walk) and singleton registration.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/data_errors.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/flow/game_event.h"
#include "game/flow/game_event_responder.h"
#include "game/flow/singleton.h"

namespace {

// Checks who is notified when a game event is raised, in what order, and which singleton instance
// survives. In the event tests, Named listeners write into a shared Tally as the event walks its
// list, so the order of names is the order of notification. The singleton tests watch the
// registered instance while objects and scenes come and go. The last test joins events with
// templates: a responder built from JSON answers a named event until it is disabled.
struct Tally {
  std::vector<std::string> heard;
};

// A listener that records its name, optionally leaving the event while it is notified.
struct Named {
  // Only prepares the listener; nothing is heard until AddSelf registers it with the event. The
  // callback holds this object's address and the tally is a reference, so a Named must stay where
  // it was built and the tally must outlive it.
  Named(std::string n, Tally& t, GameEvent& e) : name(std::move(n)), tally(t) {
    listener.gameEvent = &e;
    listener.AddListener(engine::Callback<>::Bind(this, &Named::Heard));
  }
  // The name is recorded before leaving, so a listener that removes itself still counts for the
  // current round. The removal changes the event's list while TriggerEvent is walking it.
  void Heard() {
    tally.heard.push_back(name);
    if (leave) listener.RemoveSelf();
  }
  std::string name;
  Tally& tally;
  bool leave = false;
  GameEventListener listener;
};

TEST(GameEvents, NoListenersDoesNothing) {
  GameEvent e;
  e.TriggerEvent();
  EXPECT_TRUE(e.listeners.empty());
}

TEST(GameEvents, LastRegisteredIsNotifiedFirst) {
  GameEvent e;
  Tally t;
  Named a("A", t, e), b("B", t, e), c("C", t, e);
  a.listener.AddSelf();
  b.listener.AddSelf();
  c.listener.AddSelf();
  e.TriggerEvent();
  EXPECT_EQ(t.heard, (std::vector<std::string>{"C", "B", "A"}));
}

// C and then B remove themselves during the walk, yet A is still reached, so the first round reads
// C, B, A. The second round reads A alone, which proves both removals took effect.
TEST(GameEvents, AListenerLeavingWhileNotifiedDisturbsNoOne) {
  GameEvent e;
  Tally t;
  Named a("A", t, e), b("B", t, e), c("C", t, e);
  a.listener.AddSelf();
  b.listener.AddSelf();
  c.listener.AddSelf();
  b.leave = true;
  c.leave = true;
  e.TriggerEvent();
  EXPECT_EQ(t.heard, (std::vector<std::string>{"C", "B", "A"}));
  t.heard.clear();
  e.TriggerEvent();
  EXPECT_EQ(t.heard, std::vector<std::string>{"A"});
}

// The event keeps duplicates: two AddSelf calls give two notifications, and each RemoveSelf takes
// out one entry, so the counts go 2, then 1, then an empty list.
TEST(GameEvents, TwiceAddedIsNotifiedTwiceAndOneRemovalTakesOne) {
  GameEvent e;
  Tally t;
  Named a("A", t, e);
  a.listener.AddSelf();
  a.listener.AddSelf();
  e.TriggerEvent();
  EXPECT_EQ(t.heard.size(), 2u);
  a.listener.RemoveSelf();
  t.heard.clear();
  e.TriggerEvent();
  EXPECT_EQ(t.heard.size(), 1u);
  a.listener.RemoveSelf();
  a.listener.RemoveSelf();  // not registered any more: nothing happens
  EXPECT_TRUE(e.listeners.empty());
}

TEST(GameEvents, ACallbackIsRemovedByAnEqualOne) {
  GameEvent e;
  Tally t;
  Named a("A", t, e);
  a.listener.AddSelf();
  // A second callback bound to the same object and method equals the one added in the constructor,
  // so no handle has to be kept for removal. The listener itself stays registered with the event
  // but has nothing left to call.
  a.listener.RemoveListener(engine::Callback<>::Bind(&a, &Named::Heard));
  e.TriggerEvent();
  EXPECT_TRUE(t.heard.empty());
}

TEST(GameEvents, NamedEventsAreSharedForTheRun) {
  // Addresses are compared, not contents: one name must lead to one event object, or a sender and
  // a listener that share only the name would never meet.
  EXPECT_EQ(&GameEvent::Named("Events/Test"), &GameEvent::Named("Events/Test"));
  EXPECT_NE(&GameEvent::Named("Events/Test"), &GameEvent::Named("Events/Other"));
}

// Passing itself as the template argument gives this class its own Instance, apart from those of
// the game's real managers.
class Manager : public Singleton<Manager> {};

TEST(Singletons, ASecondInstanceDestroysItselfAndTheFirstStaysRegistered) {
  engine::Scene scene("s");
  Manager* first = scene.CreateObject("first")->AddComponent<Manager>();
  engine::GameObject* secondObject = scene.CreateObject("second");
  Manager* second = secondObject->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance.get(), first);
  // The second is marked as a duplicate as soon as it is added, but its object is destroyed only
  // during the Step below. Until then both exist and Instance keeps pointing to the first.
  EXPECT_TRUE(second->isDuplicate());
  EXPECT_TRUE(first->dontDestroyOnLoad());
  // Taken before the Step because the raw pointer dangles once the object is destroyed; the Ref
  // turns false instead.
  engine::Ref<engine::GameObject> secondRef(secondObject);
  scene.Step(0.016f);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Manager::Instance.get(), first);
}

TEST(Singletons, AFreshSceneRegistersItsOwnInstance) {
  {
    // The inner block destroys the old scene and its manager. Instance must be empty afterwards,
    // otherwise the manager of the next scene would count as a duplicate.
    engine::Scene old("old");
    old.CreateObject("m")->AddComponent<Manager>();
  }
  EXPECT_FALSE(Manager::Instance);
  engine::Scene scene("new");
  Manager* m = scene.CreateObject("m")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance.get(), m);
  EXPECT_FALSE(m->isDuplicate());
}

// A listener written in a template: its "onTriggered" actions run when the event is raised,
// before the run-time callbacks, and only while the responder is enabled.
TEST(GameEvents, ATemplateWrittenCallbackRunsWhenTheEventIsRaised) {
  // The JSON below names its component types as text, so the types are registered before it is
  // instantiated.
  RegisterGameComponents();
  engine::Scene scene("s");
  const nlohmann::json entry = nlohmann::json::parse(R"({
    "name": "Responder",
    "components": [ { "type": "GameEventResponder", "fields": { "listener": {
        "gameEvent": "Test/TemplateCallback",
        "onTriggered": [ { "target": "@lamp", "action": "GameObject.SetActiveFalse" } ] } } } ],
    "children": [ { "name": "Lamp", "id": "lamp", "components": [ { "type": "MeshRenderer" } ] } ]
  })");
  engine::DataErrors errors;
  engine::GameObject* root = engine::TemplateLibrary::Get().InstantiateJson(scene, entry, "responder", nullptr, errors);
  ASSERT_TRUE(errors.ok()) << errors.lines().front();
  ASSERT_NE(root, nullptr);
  auto* responder = root->GetComponent<GameEventResponder>();
  ASSERT_NE(responder, nullptr);
  // The callback written in the template is held apart from those added with AddListener, which is
  // what lets the two groups run in a fixed order.
  ASSERT_EQ(responder->listener.sceneCallbacks.size(), 1u);
  engine::GameObject* lamp = scene.Find("Lamp");
  ASSERT_NE(lamp, nullptr);
  GameEvent& event = GameEvent::Named("Test/TemplateCallback");
  bool lampWasOffFirst = false;
  // The probe reads the lamp at the moment it is called. It finds the lamp off only if the
  // template's action has already run, so one flag proves the order.
  responder->listener.AddListener(engine::Callback<>::Keyed(&lampWasOffFirst, "probe", [&] { lampWasOffFirst = !lamp->activeSelf(); }));

  event.TriggerEvent();
  EXPECT_FALSE(lamp->activeSelf()) << "the template's callback did not run";
  EXPECT_TRUE(lampWasOffFirst) << "the scene's callbacks run before the run-time ones";

  // Lit again so that an answer from the disabled responder would be visible. Disabling also takes
  // the listener off the event, which matters because a named event outlives this scene.
  lamp->SetActive(true);
  responder->SetEnabled(false);
  event.TriggerEvent();
  EXPECT_TRUE(lamp->activeSelf()) << "a disabled responder still answered";
  EXPECT_TRUE(event.listeners.empty());
}

}  // namespace
