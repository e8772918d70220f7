// The scene's flat draw list: drawn components that are enabled on active objects, in creation
// order whatever order they were enabled in, gone when disabled, deactivated or destroyed.
#include "tests/engine/scene/scene_fixture.h"

using namespace testing_scene;

namespace {

struct Shape : engine::Component {
  [[nodiscard]] engine::DrawKind drawKind() const override { return engine::DrawKind::Mesh; }
};

using DrawList = SceneTest;

std::vector<engine::Component*> Listed(const engine::Scene& scene) {
  std::vector<engine::Component*> out;
  for (const auto& d : scene.drawables()) out.push_back(d.component);
  return out;
}

TEST_F(DrawList, KeepsCreationOrderThroughDisableDeactivateAndDestroy) {
  engine::GameObject* parent = scene->CreateObject("parent");
  auto* a = parent->AddComponent<Shape>();
  Make("not drawn");
  engine::GameObject* child = scene->CreateObject("child", parent);
  auto* b = child->AddComponent<Shape>();
  auto* c = scene->CreateObject("c")->AddComponent<Shape>();
  EXPECT_EQ(Listed(*scene), (std::vector<engine::Component*>{a, b, c}));
  EXPECT_EQ(scene->drawables()[0].kind, engine::DrawKind::Mesh);

  a->SetEnabled(false);
  parent->SetActive(false);
  EXPECT_EQ(Listed(*scene), (std::vector<engine::Component*>{c}));
  parent->SetActive(true);  // b comes back before a does, yet keeps its place after it
  EXPECT_EQ(Listed(*scene), (std::vector<engine::Component*>{b, c}));
  a->SetEnabled(true);
  EXPECT_EQ(Listed(*scene), (std::vector<engine::Component*>{a, b, c}));

  engine::Destroy(child);
  engine::Destroy(c);
  Step();
  EXPECT_EQ(Listed(*scene), (std::vector<engine::Component*>{a}));
}

TEST_F(DrawList, KeptObjectsJoinTheNextScenesListAfterItsOwn) {
  auto* kept = scene->CreateObject("kept")->AddComponent<Shape>();
  kept->gameObject().KeepAcrossScenes();
  engine::Scene next;
  auto* own = next.CreateObject("own")->AddComponent<Shape>();
  scene->MoveKeptObjectsTo(next);
  EXPECT_TRUE(scene->drawables().empty());
  EXPECT_EQ(Listed(next), (std::vector<engine::Component*>{own, kept}));
}

}  // namespace
