// What the board editor offers to place: every station record of the catalogue (cooks,
// ingredients, tools, plates, tables) and the obstacles, in groups, each with its icon and the
// colour its marker is drawn in; and the icons of the dishes and of placed elements.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/features/editor/board_draft.h"

struct NodesScriptable;

namespace editor {

struct PaletteEntry {
  std::string label;
  std::string sprite;
  glm::vec4 tint{1.0f};   // the marker's badge
  DraftElement element;   // what a tap places (its position aside)
};

struct PaletteGroup {
  std::string name;
  std::string sprite;  // the group's tab
  std::vector<PaletteEntry> entries;
};

// The groups in the order the editor shows them: Cooks, Food, Tools, Plates, Tables, Obstacles.
std::vector<PaletteGroup> BuildPalette(const NodesScriptable& catalogue);

// The icon and badge colour of an element of a draft (a record outside the catalogue gets the
// fault icon: the checks name it).
std::string ElementSprite(const NodesScriptable& catalogue, const DraftElement& element);
glm::vec4 ElementTint(const NodesScriptable& catalogue, const DraftElement& element);
// The display name of an element's kind ("Tomato", "Knife", "Wall").
std::string ElementLabel(const NodesScriptable& catalogue, const DraftElement& element);

}  // namespace editor
