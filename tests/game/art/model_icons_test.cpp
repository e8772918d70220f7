// One model per kind: the icon the editor and the cookbook show is drawn from the parts the board
// builds from the same template, and those parts are what the scene holds when the template is
// instantiated (the figures standing at a station, its waiter, left out).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/epsilon.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/world/mesh_renderer.h"
#include "game/app/register_game_components.h"
#include "game/art/icons.h"
#include "game/art/model_icon.h"
#include "game/art/model_parts.h"
#include "game/characters/character_motion.h"
#include "game/config/properties.h"
#include "game/features/editor/editor_palette.h"

namespace {

bool Near(const glm::mat4& a, const glm::mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::fabs(a[c][r] - b[c][r]) > 1e-4f) return false;
  return true;
}

bool OnAFigure(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o->GetComponent<CharacterMotion>()) return true;
  return false;
}

// The shown meshes of a freshly instantiated template, relative to its root, but for the figures.
std::vector<art::ModelPart> BoardParts(const std::string& name) {
  engine::Scene scene;
  engine::GameObject* root = engine::TemplateLibrary::Get().Instantiate(scene, name, nullptr);
  std::vector<art::ModelPart> parts;
  if (!root) return parts;
  scene.Step(1.0f / 60.0f);  // the editing aids switch themselves off as the scene starts
  root->transform().SetPosition(glm::vec3(0.0f));
  root->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  for (const engine::MeshRenderer* m : root->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!m->gameObject().activeInHierarchy() || OnAFigure(m->gameObject())) continue;
    const glm::mat4 model = glm::scale(glm::translate(m->transform().localToWorldMatrix(), m->offset), m->size);
    parts.push_back({static_cast<engine::PrimitiveMesh>(m->mesh), model, m->color});
  }
  return parts;
}

TEST(ModelIcons, EachIconIsDrawnFromTheModelTheBoardBuilds) {
  RegisterGameComponents();
  for (const auto& [icon, model] : art::ModelIcons()) {
    SCOPED_TRACE(icon + " from " + model);
    std::vector<art::ModelPart> parts;
    engine::DataErrors errors;
    ASSERT_TRUE(art::LoadModelParts(model, parts, errors));
    EXPECT_TRUE(errors.ok()) << (errors.ok() ? "" : errors.lines().front());
    ASSERT_FALSE(parts.empty());

    const std::vector<art::ModelPart> board = BoardParts(model);
    ASSERT_EQ(board.size(), parts.size()) << "the board shows other shapes";
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(board[i].shape, parts[i].shape) << "part " << i;
      EXPECT_EQ(board[i].colour, parts[i].colour) << "part " << i;
      EXPECT_TRUE(Near(board[i].model, parts[i].model)) << "part " << i << " stands elsewhere";
    }

    art::Bitmap sprite(art::kIconSize, art::kIconSize), drawn(art::kIconSize, art::kIconSize);
    ASSERT_TRUE(art::DrawSprite(icon, sprite));
    art::DrawModelIcon(parts, drawn);
    drawn.Outline(4.0f, art::Hex(0x3b2a20));
    EXPECT_EQ(sprite.ToRgba8(), drawn.ToRgba8()) << "the icon is not the model";
  }
}

// The cookbook shows a tool by its record's sprite and the board builds its station: both name the
// same model.
TEST(ModelIcons, EveryToolStationNestsTheModelItsIconIsDrawnFrom) {
  engine::DataErrors errors;
  const nlohmann::json* properties = nullptr;
  std::ifstream in("content/Properties.json");
  const nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(catalogue.is_discarded());
  (void)properties;
  int tools = 0;
  for (const auto& tool : catalogue["nodes"]["tools"]) {
    const std::string sprite = tool.value("toolSprite", ""), tower = tool.value("towerPrefab", "");
    SCOPED_TRACE(sprite);
    const auto it = std::find_if(art::ModelIcons().begin(), art::ModelIcons().end(), [&](const auto& e) { return e.first == sprite; });
    ASSERT_NE(it, art::ModelIcons().end()) << "the tool's icon is not drawn from a model";
    const nlohmann::json* station = engine::TemplateLibrary::Get().Load(tower, errors);
    ASSERT_NE(station, nullptr);
    EXPECT_NE(station->dump().find("\"template\":\"" + it->second + "\""), std::string::npos)
        << tower << " does not build " << it->second;
    ++tools;
  }
  EXPECT_GE(tools, 5);
}

// The editor shows a cook, plate or table station by the icon drawn from the template the board
// builds for that record.
TEST(ModelIcons, TheEditorShowsEveryStationByTheModelOfItsTower) {
  engine::AssetDatabase db;
  db.SetContentRoot("content");
  engine::DataErrors errors;
  const auto properties = db.Load<Properties>("Properties", errors);
  ASSERT_TRUE(properties) << errors.lines().front();
  int stations = 0;
  for (const editor::PaletteGroup& group : editor::BuildPalette(properties->nodes))
    for (const editor::PaletteEntry& entry : group.entries) {
      const NodeType type = entry.element.type;
      if (entry.element.kind != editor::ElementKind::Station ||
          (type != NodeType::Cook && type != NodeType::Plate && type != NodeType::Table))
        continue;
      SCOPED_TRACE(entry.label);
      const Node* record = properties->nodes.Get(type, entry.element.productIndex);
      ASSERT_NE(record, nullptr);
      const auto it = std::find_if(art::ModelIcons().begin(), art::ModelIcons().end(),
                                   [&](const auto& e) { return e.first == entry.sprite; });
      ASSERT_NE(it, art::ModelIcons().end()) << entry.sprite << " is drawn by hand";
      EXPECT_EQ(it->second, record->towerPrefab.name);
      ++stations;
    }
  EXPECT_GE(stations, 7);  // three cooks, the plate and the bowl, two tables
}

}  // namespace
