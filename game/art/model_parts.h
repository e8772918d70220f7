// A model as the board draws it: every shown MeshRenderer of a template, nested templates
// included, with the matrix the scene gives it, read from the same template file the board
// instantiates; so an icon drawn from these parts is the board's object. Editing aids (objects
// carrying a Disabler) and inactive objects are left out. Relies on engine/templates and the
// MeshRenderer's own field reading.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/data_errors.h"
#include "engine/render/mesh_library.h"

namespace art {

struct ModelPart {
  engine::PrimitiveMesh shape = engine::PrimitiveMesh::Box;
  glm::mat4 model{1.0f};  // unit shape to the template root's space
  glm::vec4 colour{1.0f};
  friend bool operator==(const ModelPart&, const ModelPart&) = default;
};

// The parts of the template (by its library name, "Models/Oven"); false, with the faults in
// errors, when it or a template it nests cannot be read.
bool LoadModelParts(const std::string& templateName, std::vector<ModelPart>& out, engine::DataErrors& errors);

// The icons drawn from a model, and the template of each: the tools, the obstacles, the cook
// station, the plate stations and the tables.
const std::vector<std::pair<std::string, std::string>>& ModelIcons();

// The icon drawn from a template (its "icons/" name), or null when none is.
const std::string* ModelIconOf(std::string_view templateName);

}  // namespace art
