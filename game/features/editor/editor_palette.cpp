// The editor's palette, built from the catalogue (see editor_palette.h).
#include "game/features/editor/editor_palette.h"

#include "game/art/model_parts.h"
#include "game/config/nodes_scriptable.h"

namespace editor {
namespace {

// Turns catalogue records and a fixed obstacle table into the entries the editor offers, and
// answers the same questions of icon, colour and label for elements already in a draft. Both
// routes share the station helpers and the obstacle table, so a placed element looks like the
// entry it came from. A station is found again by its type and index, an obstacle by its template
// name.
struct ObstacleKind {
  const char* label;
  const char* templateName;
  const char* sprite;
};
// The template name doubles as the lookup key for placed obstacles, so changing one here makes
// drafts that hold the old name fall back to the crate icon and the raw template name.
constexpr ObstacleKind kObstacles[] = {
    {"Counter", "Obstacles/Counter", "icons/counter"},
    {"Crate", "Obstacles/Crate", "icons/crate"},
    {"Wall", "Obstacles/Wall", "icons/wall"},
};

// Unpacks 0xRRGGBB into opaque channels from 0 to 1: 0xe8553d gives 232/255, 85/255 and 61/255,
// about 0.91, 0.33 and 0.24.
glm::vec4 Rgb(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

// The badge colour of a station kind: the record's own colour where the catalogue gives one.
glm::vec4 StationTint(const Node* node, NodeType type) {
  // Only cooks use the record's colour, and an alpha of zero counts as no colour set. Any other
  // alpha is replaced by 1, so a half-transparent record still gets a solid badge.
  if (node && node->color.a > 0.0f && type == NodeType::Cook) return glm::vec4(glm::vec3(node->color), 1.0f);
  switch (type) {
    case NodeType::Cook: return Rgb(0xe8553d);
    case NodeType::Ingredient: return Rgb(0xfff3dc);
    case NodeType::Tool: return Rgb(0xcfe3ee);
    case NodeType::Plate: return Rgb(0xdff0d8);
    case NodeType::Table: return Rgb(0xf1d9b5);
  }
  return glm::vec4(1.0f);
}

std::string StationSprite(const Node* node, NodeType type) {
  // This test must stay first, because the code below reads the record without checking it again.
  if (!node) return "icons/alarm";
  // A cook, plate or table station shows the icon drawn from the very template the board builds
  // for it (a tool shows its record's sprite, which the cookbook shows too; food its ingredient).
  if (type == NodeType::Cook || type == NodeType::Plate || type == NodeType::Table)
    if (const std::string* icon = art::ModelIconOf(node->towerPrefab.name)) return *icon;
  // Reached by food and tools, and by the other kinds when their template has no model icon.
  switch (type) {
    case NodeType::Cook: return "icons/chef";
    case NodeType::Ingredient:
      return !node->productForms.empty() && !node->productForms[0].formSprite.name.empty()
                 ? node->productForms[0].formSprite.name
                 : "icons/dot";
    case NodeType::Tool: return node->toolSprite.name.empty() ? "icons/dot" : node->toolSprite.name;
    // The match is on a case-sensitive part of the record name: "SoupBowl" gets the bowl,
    // "Soupbowl" the plate.
    case NodeType::Plate: return node->name.find("Bowl") != std::string::npos ? "icons/bowl" : "icons/plate";
    case NodeType::Table: return node->name.find("Long") != std::string::npos ? "icons/long_table" : "icons/table";
  }
  return "icons/dot";
}

}  // namespace

std::vector<PaletteGroup> BuildPalette(const NodesScriptable& catalogue) {
  std::vector<PaletteGroup> groups;
  const struct {
    const char* name;
    const char* sprite;
    NodeType type;
  } kinds[] = {{"Cooks", "icons/chef", NodeType::Cook},      {"Food", "icons/tomato", NodeType::Ingredient},
               {"Tools", "icons/knife", NodeType::Tool},     {"Plates", "icons/plate", NodeType::Plate},
               {"Tables", "icons/table", NodeType::Table}};
  // The order of the table above becomes the order of the groups, and a kind without records still
  // yields an empty group.
  for (const auto& kind : kinds) {
    PaletteGroup group{kind.name, kind.sprite, {}};
    const auto& records = catalogue.List(kind.type);
    for (size_t i = 0; i < records.size(); ++i) {
      PaletteEntry entry;
      entry.label = records[i].name;
      entry.element.kind = ElementKind::Station;
      entry.element.type = kind.type;
      // The index counts within this kind's list, so it means nothing without the type stored
      // beside it. The lookups for placed elements pass both to the catalogue.
      entry.element.productIndex = static_cast<int>(i);
      entry.element.startPower = 1;
      entry.sprite = StationSprite(&records[i], kind.type);
      entry.tint = StationTint(&records[i], kind.type);
      group.entries.push_back(std::move(entry));
    }
    groups.push_back(std::move(group));
  }
  PaletteGroup obstacles{"Obstacles", "icons/crate", {}};
  for (const ObstacleKind& o : kObstacles) {
    PaletteEntry entry;
    entry.label = o.label;
    entry.sprite = o.sprite;
    entry.tint = Rgb(0xd7ccc8);
    entry.element.kind = ElementKind::Obstacle;
    entry.element.obstacleTemplate = o.templateName;
    obstacles.entries.push_back(std::move(entry));
  }
  groups.push_back(std::move(obstacles));
  return groups;
}

std::string ElementSprite(const NodesScriptable& catalogue, const DraftElement& e) {
  if (e.kind == ElementKind::Obstacle) {
    for (const ObstacleKind& o : kObstacles)
      if (e.obstacleTemplate == o.templateName) return o.sprite;
    return "icons/crate";
  }
  // An index the catalogue can't resolve arrives as null and ends in the alarm icon.
  return StationSprite(catalogue.Get(e.type, e.productIndex), e.type);
}

glm::vec4 ElementTint(const NodesScriptable& catalogue, const DraftElement& e) {
  // The same colour the palette gives its obstacle entries; the two literals must change together.
  if (e.kind == ElementKind::Obstacle) return Rgb(0xd7ccc8);
  return StationTint(catalogue.Get(e.type, e.productIndex), e.type);
}

std::string ElementLabel(const NodesScriptable& catalogue, const DraftElement& e) {
  if (e.kind == ElementKind::Obstacle) {
    for (const ObstacleKind& o : kObstacles)
      if (e.obstacleTemplate == o.templateName) return o.label;
    // An unlisted template shows its raw name, so the element can still be told apart.
    return e.obstacleTemplate;
  }
  const Node* node = catalogue.Get(e.type, e.productIndex);
  // Without a record, the name kept in the draft element itself is the label.
  return node ? node->name : e.name;
}

}  // namespace editor
