// DrawList helpers: appending dynamic meshes, texts and billboards while keeping buffers.
#include "engine/render/draw_list.h"

#include <cassert>

namespace engine {

// Gathers a frame's meshes, texts and billboards in flat arrays, each record holding an offset and
// a count into them. Offsets are taken from the array sizes just before appending, so the arrays
// may only grow until Clear empties them all together; clearing just some would leave records
// pointing at the wrong data. Billboard items go to the billboard begun last, so BeginBillboard
// comes before its quads and texts.
void DrawList::Clear() {
  instances.clear();
  dynamicPositions.clear();
  dynamicNormals.clear();
  dynamicIndices.clear();
  dynamicMarkCoords.clear();
  dynamicMeshes.clear();
  screenItems.clear();
  billboardItems.clear();
  billboards.clear();
  textBytes.clear();
}

void DrawList::AddDynamicMesh(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                              std::span<const std::uint32_t> indices, const glm::vec4& colour, std::uint32_t flags) {
  // Normals have no offset of their own: firstVertex serves both arrays, so unequal lengths would
  // shift the normals of each later mesh.
  assert(positions.size() == normals.size() && indices.size() % 3 == 0);
  DynamicMesh mesh;
  mesh.firstVertex = static_cast<std::uint32_t>(dynamicPositions.size());
  mesh.vertexCount = static_cast<std::uint32_t>(positions.size());
  mesh.firstIndex = static_cast<std::uint32_t>(dynamicIndices.size());
  mesh.indexCount = static_cast<std::uint32_t>(indices.size());
  mesh.colour = colour;
  mesh.flags = flags;
  dynamicPositions.insert(dynamicPositions.end(), positions.begin(), positions.end());
  dynamicNormals.insert(dynamicNormals.end(), normals.begin(), normals.end());
  // Indices are copied as given, counting from the mesh's own first vertex: after a mesh of 4
  // vertices, index 0 of the next one means dynamicPositions[4].
  dynamicIndices.insert(dynamicIndices.end(), indices.begin(), indices.end());
  dynamicMeshes.push_back(mesh);
}

void DrawList::AddDynamicMesh(const MeshData& mesh, const glm::vec4& colour, std::uint32_t flags) {
  AddDynamicMesh(mesh.positions, mesh.normals, mesh.indices, colour, flags);
}

void DrawList::AddChevronStrip(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                               std::span<const glm::vec2> coords, std::span<const std::uint32_t> indices,
                               const glm::vec4& colour, const ChevronMarks& marks, std::uint32_t flags) {
  assert(coords.size() == positions.size() && marks.spacing > 0.0f);
  AddDynamicMesh(positions, normals, indices, colour, flags);
  DynamicMesh& mesh = dynamicMeshes.back();
  mesh.marks = marks;
  // Plain meshes add no coordinates, so this differs from firstVertex: a strip after one plain
  // mesh of 100 vertices has firstVertex 100 and firstMarkCoord 0.
  mesh.firstMarkCoord = static_cast<std::uint32_t>(dynamicMarkCoords.size());
  dynamicMarkCoords.insert(dynamicMarkCoords.end(), coords.begin(), coords.end());
}

ScreenText DrawList::StoreText(const ScreenText& text, std::string_view utf8) {
  ScreenText stored = text;
  // Offset and length count bytes, not characters: after "Play", the text "né" gets offset 4 and
  // length 3.
  stored.textOffset = static_cast<std::uint32_t>(textBytes.size());
  stored.textLength = static_cast<std::uint32_t>(utf8.size());
  textBytes.append(utf8);
  return stored;
}

void DrawList::AddText(const ScreenText& text, std::string_view utf8) {
  screenItems.emplace_back(StoreText(text, utf8));
}

void DrawList::BeginBillboard(const glm::vec3& anchor, float worldUnitsPerPixel, int order) {
  Billboard billboard;
  billboard.anchor = anchor;
  billboard.worldUnitsPerPixel = worldUnitsPerPixel;
  billboard.order = order;
  // The range starts at the current end with itemCount 0, and each item added raises the count, so
  // a billboard's items stay contiguous.
  billboard.firstItem = static_cast<std::uint32_t>(billboardItems.size());
  billboards.push_back(billboard);
}

void DrawList::AddBillboardQuad(const ScreenQuad& quad) {
  assert(!billboards.empty() && "BeginBillboard first");
  billboardItems.emplace_back(quad);
  ++billboards.back().itemCount;
}

void DrawList::AddBillboardText(const ScreenText& text, std::string_view utf8) {
  assert(!billboards.empty() && "BeginBillboard first");
  billboardItems.emplace_back(StoreText(text, utf8));
  ++billboards.back().itemCount;
}

}  // namespace engine
