// The renderer's frame: opaque instances by mesh, dynamic meshes, blob shadows, blended
// instances, then billboards (farthest first) and screen items in one overlay draw.
#include "engine/render/renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <variant>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

// Instance attribute locations of the mesh program (see shaders.cpp).
constexpr GLuint kModelAttribute = 2;         // 4 columns: 2..5
// A matrix attribute takes one location per column, so each constant starts where the previous one
// ends: 2 + 4 = 6, 6 + 3 = 9, 9 + 1 = 10. Widening one of them moves all that follow, here and in
// the shader.
constexpr GLuint kNormalMatrixAttribute = 6;  // 3 columns: 6..8
constexpr GLuint kColourAttribute = 9;
constexpr GLuint kUnlitAttribute = 10;

// Lifts blob shadows off the ground so they do not fight with it for depth.
constexpr float kShadowLift = 0.01f;

// 16 floats of model matrix, 9 of normal matrix, 4 of colour and 1 of unlit, with no padding.
// SetupInstanceAttributes steps through the normal matrix by 3 floats per column, so columns
// padded to 4 would be read wrongly.
static_assert(sizeof(InstanceData) == 30 * sizeof(float));
// Position 8 bytes, uv 8, two packed colours 4 each, kind 8.
static_assert(sizeof(ScreenVertex) == 32);

// With a buffer bound, glVertexAttribPointer takes a byte offset into it, but in a pointer
// parameter.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Returns with the new texture still bound to the active unit, so the caller can fill it straight
// away. GL's default minifying filter expects mipmaps; as only level 0 is ever uploaded, the
// texture would be incomplete without GL_LINEAR here.
GLuint MakeTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

// Creates the buffer on first use and leaves it bound to target, which the callers rely on.
// Capacity never shrinks and at least doubles when it grows: from 100 bytes, a request for 120
// gives 200 and one for 500 gives 500. Each call replaces the whole storage, so everything a draw
// needs must go up in one call.
void Renderer::StreamBuffer::Upload(GLenum target, const void* data, GLsizeiptr bytes) {
  if (id == 0) glGenBuffers(1, &id);
  glBindBuffer(target, id);
  if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
  glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);  // orphan last frame's storage
  if (bytes > 0) glBufferSubData(target, 0, bytes, data);
}

Renderer::Renderer() = default;

// Initialise can fail only before it creates the first of these objects, so the flag covers them
// all. The GL context must still be current here. The literal counts in the delete calls have to
// match their arrays.
Renderer::~Renderer() {
  if (!initialised_) return;
  const GLuint arrays[] = {plainStream_.vertexArray, markedStream_.vertexArray, shadowArray_, groundArray_,
                           screenArray_};
  glDeleteVertexArrays(5, arrays);
  const GLuint buffers[] = {instanceBuffer_.id,
                            plainStream_.vertexBuffer.id,
                            plainStream_.indexBuffer.id,
                            markedStream_.vertexBuffer.id,
                            markedStream_.indexBuffer.id,
                            shadowCornerBuffer_,
                            shadowBuffer_.id,
                            screenBuffer_.id};
  glDeleteBuffers(8, buffers);
  const GLuint textures[] = {spriteTexture_, fontTexture_, boldFontTexture_};
  glDeleteTextures(3, textures);
}

// Needs a current GL context and may succeed only once. A program that fails to build ends it with
// false, before any buffer or texture exists; a font that fails to load does not, it only leaves
// its texts undrawn.
bool Renderer::Initialise(const RendererOptions& options) {
  assert(!initialised_);
  if (!meshProgram_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment) ||
      !dynamicProgram_.Build("dynamic", shaders::kDynamicVertex, shaders::kDynamicFragment) ||
      !shadowProgram_.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment) ||
      !groundProgram_.Build("ground", shaders::kGroundVertex, shaders::kGroundFragment) ||
      !screenProgram_.Build("screen", shaders::kScreenVertex, shaders::kScreenFragment)) {
    return false;
  }
  // The mesh and dynamic programs use the same uniform names, so one lookup serves both and
  // SetMeshUniforms can feed either. The locations still differ between programs, hence two
  // structs.
  const auto meshUniforms = [](const ShaderProgram& program) {
    return MeshUniforms{program.Uniform("uViewProjection"), program.Uniform("uToLight"),
                        program.Uniform("uLightColour"),    program.Uniform("uAmbient"),
                        program.Uniform("uCameraPosition"), program.Uniform("uRim")};
  };
  meshUniforms_ = meshUniforms(meshProgram_);
  dynamicUniforms_ = meshUniforms(dynamicProgram_);
  shadowUniforms_ = {shadowProgram_.Uniform("uViewProjection"), shadowProgram_.Uniform("uHeight")};
  groundUniforms_ = {groundProgram_.Uniform("uViewProjection"), groundProgram_.Uniform("uHeight"),
                     groundProgram_.Uniform("uExtent"),         groundProgram_.Uniform("uTile"),
                     groundProgram_.Uniform("uColourA"),        groundProgram_.Uniform("uColourB"),
                     groundProgram_.Uniform("uGrout"),          groundProgram_.Uniform("uGroutWidth"),
                     groundProgram_.Uniform("uLightCentre"),    groundProgram_.Uniform("uLightRadius"),
                     groundProgram_.Uniform("uEdgeShade")};
  screenUniforms_ = {screenProgram_.Uniform("uViewport"), screenProgram_.Uniform("uSprites"),
                     screenProgram_.Uniform("uFont"), screenProgram_.Uniform("uBoldFont")};
  meshes_.UploadPrimitives();

  // Textures: plain white until an atlas arrives; the font's field, or one empty texel without a font.
  spriteTexture_ = MakeTexture();
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // Both corners lie on the centre of the single texel, so a quad mapped to this region samples
  // the same white point all over. SetSpriteAtlas later replaces it with the atlas's own region.
  whiteRegion_.bottomLeft = whiteRegion_.topRight = glm::vec2(0.5f);

  const auto loadFont = [&](Font& font, const std::string& path) {
    const GLuint texture = MakeTexture();
    // Font rows are one byte per texel and tightly packed. With the default alignment of 4, a 510
    // texel wide atlas would be read in steps of 512 bytes and come out slanted.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (font.Load(path, options.fontBakePixelSize)) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.atlasWidth(), font.atlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                   font.atlasPixels().data());
    } else {
      const std::uint8_t empty = 0;
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &empty);
      log::Warning("render: no font " + path + ", its texts are not drawn");
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return texture;
  };
  fontTexture_ = loadFont(font_, options.fontPath);
  boldFontTexture_ = loadFont(boldFont_, options.boldFontPath);

  // Dynamic meshes: the dynamic program's locations 0..2 from either stream, 3..5 from the
  // marked one (constant 0 for the plain one: no marks).
  const auto makeStream = [](auto& stream, GLsizei stride) {
    glGenVertexArrays(1, &stream.vertexArray);
    glBindVertexArray(stream.vertexArray);
    stream.vertexBuffer.Upload(GL_ARRAY_BUFFER, nullptr, stride);
    // The element buffer binding is stored in the bound vertex array, so this one upload also
    // attaches the index buffer to the stream.
    stream.indexBuffer.Upload(GL_ELEMENT_ARRAY_BUFFER, nullptr, sizeof(std::uint32_t));
    glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer.id);
    glEnableVertexAttribArray(0);
    // The pointers record whichever buffer is bound to GL_ARRAY_BUFFER at this moment. The offsets
    // are those of DynamicVertex for both streams, so a MarkedVertex has to begin with its
    // DynamicVertex part; only the stride differs.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(1);
    // Four signed bytes, scaled to -1..1: the first three are the normal, the fourth is the unlit
    // flag that DrawDynamicMeshes packs beside it.
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, stride, Offset(offsetof(DynamicVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(DynamicVertex, colour)));
  };
  makeStream(plainStream_, sizeof(DynamicVertex));
  makeStream(markedStream_, sizeof(MarkedVertex));
  constexpr GLsizei kMarkedStride = sizeof(MarkedVertex);
  // These calls act on the marked stream only because makeStream ran for it last and left its
  // vertex array and vertex buffer bound. Swapping the two makeStream calls would put locations
  // 3..5 on the plain stream.
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, kMarkedStride, Offset(offsetof(MarkedVertex, markAt)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, kMarkedStride, Offset(offsetof(MarkedVertex, marks)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, kMarkedStride, Offset(offsetof(MarkedVertex, markSpan)));

  // Shadows: a unit square strip, plus one placement per instance.
  glGenVertexArrays(1, &shadowArray_);
  glBindVertexArray(shadowArray_);
  // Corner order for a triangle strip: the first three make one triangle, the last three the
  // other.
  const float corners[8] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
  glGenBuffers(1, &shadowCornerBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, shadowCornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  shadowBuffer_.Upload(GL_ARRAY_BUFFER, nullptr, sizeof(ShadowPlacement));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowPlacement), nullptr);
  // A divisor of 1 advances the placement once per instance, so all four corners of a shadow share
  // it, while location 0 still advances per vertex.
  glVertexAttribDivisor(1, 1);

  // The floor: the same unit square, once.
  glGenVertexArrays(1, &groundArray_);
  glBindVertexArray(groundArray_);
  glBindBuffer(GL_ARRAY_BUFFER, shadowCornerBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  // The overlay.
  glGenVertexArrays(1, &screenArray_);
  glBindVertexArray(screenArray_);
  screenBuffer_.Upload(GL_ARRAY_BUFFER, nullptr, sizeof(ScreenVertex));
  constexpr GLsizei kScreenStride = sizeof(ScreenVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kScreenStride, Offset(offsetof(ScreenVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kScreenStride, Offset(offsetof(ScreenVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kScreenStride, Offset(offsetof(ScreenVertex, colour)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, kScreenStride, Offset(offsetof(ScreenVertex, outlineColour)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, kScreenStride, Offset(offsetof(ScreenVertex, kind)));
  glBindVertexArray(0);

  instanceBuffer_.Upload(GL_ARRAY_BUFFER, nullptr, sizeof(InstanceData));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  initialised_ = true;
  return true;
}

// Reallocates the texture, so its former contents are lost and every filled rectangle is sent
// again. This has to come before UpdateSpriteAtlas for an atlas of a new size, since that call
// only writes into existing storage. An empty atlas leaves the current texture and white region in
// use.
void Renderer::SetSpriteAtlas(const SpriteAtlas& atlas) {
  assert(initialised_);
  if (atlas.pixels().empty()) return;  // not built yet
  glBindTexture(GL_TEXTURE_2D, spriteTexture_);
  // Storage of the atlas's size, then only what holds pixels (a first visit's atlas is mostly
  // places still to draw). The texels between packed bitmaps are never sampled: each bitmap's
  // frame keeps filtering inside it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (const TexelRect& rect : atlas.FilledTexels()) UpdateSpriteAtlas(atlas, rect);
  whiteRegion_ = atlas.whiteRegion();
}

void Renderer::UpdateSpriteAtlas(const SpriteAtlas& atlas, const TexelRect& rect) {
  assert(initialised_);
  if (atlas.pixels().empty() || rect.width <= 0 || rect.height <= 0) return;
  glBindTexture(GL_TEXTURE_2D, spriteTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The pointer passed below is the start of the whole atlas, and these three settings make GL
  // pick the rectangle out of it. For an atlas 256 wide and a rectangle at (10, 3), reading starts
  // at texel 3 * 256 + 10 = 778, byte 3112, and each row begins 256 texels after the last.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, atlas.width());
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, rect.x);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, rect.y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  atlas.pixels().data());
  // Unpack settings belong to the context, not the texture, so any later upload would be read with
  // this row length and these skips if they stayed.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
}

void Renderer::SetupInstanceAttributes(std::uint32_t firstInstance) {
  // Points the bound mesh's instance attributes at this batch's slice of the instance buffer.
  constexpr GLsizei kStride = sizeof(InstanceData);
  // With a stride of 120 bytes, a batch starting at instance 10 has its base at byte 1200. The
  // start is baked into the pointers of the mesh's own vertex array, so they must be set again for
  // every batch, even when the mesh was drawn before.
  const std::size_t base = static_cast<std::size_t>(firstInstance) * kStride;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kModelAttribute + column);
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, kStride,
                          Offset(base + offsetof(InstanceData, model) + column * 4 * sizeof(float)));
    glVertexAttribDivisor(kModelAttribute + column, 1);
  }
  for (GLuint column = 0; column < 3; ++column) {
    glEnableVertexAttribArray(kNormalMatrixAttribute + column);
    glVertexAttribPointer(kNormalMatrixAttribute + column, 3, GL_FLOAT, GL_FALSE, kStride,
                          Offset(base + offsetof(InstanceData, normal) + column * 3 * sizeof(float)));
    glVertexAttribDivisor(kNormalMatrixAttribute + column, 1);
  }
  glEnableVertexAttribArray(kColourAttribute);
  glVertexAttribPointer(kColourAttribute, 4, GL_FLOAT, GL_FALSE, kStride, Offset(base + offsetof(InstanceData, colour)));
  glVertexAttribDivisor(kColourAttribute, 1);
  glEnableVertexAttribArray(kUnlitAttribute);
  glVertexAttribPointer(kUnlitAttribute, 1, GL_FLOAT, GL_FALSE, kStride, Offset(base + offsetof(InstanceData, unlit)));
  glVertexAttribDivisor(kUnlitAttribute, 1);
}

// Draw calls this once for opaque and once for blended batches, and sets program, blending and
// depth writes beforehand. The instance buffer must already hold this frame's instances. A mesh of
// 36 indices with 10 instances adds one draw call and 120 triangles to the stats.
void Renderer::DrawInstanceBatches(bool blended) {
  for (const InstanceBatch& batch : batcher_.batches()) {
    if (batch.blended != blended) continue;
    const GpuMesh* mesh = meshes_.Find(batch.mesh);
    assert(mesh != nullptr);
    glBindVertexArray(mesh->vertexArray);
    SetupInstanceAttributes(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, mesh->indexType, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long long>(mesh->indexCount / 3) * batch.count;
    stats_.instances += static_cast<int>(batch.count);
  }
}

void Renderer::SetMeshUniforms(const MeshUniforms& uniforms, const DrawList& list, const glm::mat4& viewProjection) {
  // The inverse of the view matrix takes camera space to world space, so its fourth column is
  // where the camera's origin lies in the world.
  const glm::vec3 cameraPosition = glm::vec3(glm::inverse(list.view)[3]);
  // The list gives the direction the light travels, while the shader gets the direction towards
  // it. Normalising a zero vector would give NaN, so a list without a direction is lit from
  // straight above.
  const glm::vec3 toLight = glm::length(list.lightDirection) > 0.0f ? -glm::normalize(list.lightDirection)
                                                                    : glm::vec3(0.0f, 1.0f, 0.0f);
  // glUniform calls write to the program in use, so the caller must have made the matching one
  // current first.
  glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(uniforms.toLight, 1, glm::value_ptr(toLight));
  glUniform3fv(uniforms.lightColour, 1, glm::value_ptr(list.lightColour));
  glUniform3fv(uniforms.ambient, 1, glm::value_ptr(list.ambientColour));
  glUniform3fv(uniforms.cameraPosition, 1, glm::value_ptr(cameraPosition));
  glUniform1f(uniforms.rim, list.rimStrength);
}

namespace {

// Clamping comes first because a value beyond the range would not fit the byte. -1 packs to -127,
// so -128 never occurs and both signs scale alike; 0.5 gives 63.5, rounded to 64.
std::int8_t PackSigned(float v) { return static_cast<std::int8_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 127.0f)); }
std::uint8_t PackUnsigned(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Gathers all dynamic meshes into two streams, with and without chevron marks, so the pass costs
// at most two draw calls. Meshes keep their list order within a stream, but marked ones are drawn
// after all plain ones. Blending is on while depth writes stay on too, so a translucent mesh can
// hide what is drawn behind it later.
void Renderer::DrawDynamicMeshes(const DrawList& list, const glm::mat4& viewProjection) {
  if (list.dynamicMeshes.empty()) return;
  plainStream_.vertices.clear();
  plainStream_.indices.clear();
  markedStream_.vertices.clear();
  markedStream_.indices.clear();
  for (const DynamicMesh& mesh : list.dynamicMeshes) {
    const std::int8_t unlit = (mesh.flags & MeshInstance::kUnlit) != 0 ? 127 : 0;
    const std::uint8_t colour[4] = {PackUnsigned(mesh.colour.r), PackUnsigned(mesh.colour.g), PackUnsigned(mesh.colour.b),
                                    PackUnsigned(mesh.colour.a)};
    const auto vertex = [&](std::uint32_t i) {
      const glm::vec3& p = list.dynamicPositions[mesh.firstVertex + i];
      const glm::vec3& n = list.dynamicNormals[mesh.firstVertex + i];
      return DynamicVertex{{p.x, p.y, p.z},
                           {PackSigned(n.x), PackSigned(n.y), PackSigned(n.z), unlit},
                           {colour[0], colour[1], colour[2], colour[3]}};
    };
    const auto addIndices = [&](std::vector<std::uint32_t>& out, std::uint32_t base) {
      for (std::uint32_t i = 0; i < mesh.indexCount; ++i) {
        // Indices in the list count from the mesh's own first vertex, and base moves them to its
        // place in the stream: with 100 vertices already there, index 2 becomes 102.
        const std::uint32_t index = list.dynamicIndices[mesh.firstIndex + i];
        assert(index < mesh.vertexCount && "dynamic mesh index out of its vertices");
        out.push_back(base + index);
      }
    };
    const ChevronMarks& m = mesh.marks;
    if (m.spacing > 0.0f) {
      // The indices go first because their base is the stream's vertex count before this mesh is
      // added. After the vertex loop it would point past them.
      addIndices(markedStream_.indices, static_cast<std::uint32_t>(markedStream_.vertices.size()));
      for (std::uint32_t i = 0; i < mesh.vertexCount; ++i) {
        // Mark coordinates have their own start index, separate from that of positions and
        // normals. The mesh's mark settings are repeated in every vertex, which lets meshes with
        // different marks share one draw.
        const glm::vec2 at = list.dynamicMarkCoords[mesh.firstMarkCoord + i];
        markedStream_.vertices.push_back(
            {vertex(i), {at.x, at.y}, {m.spacing, m.phase, m.size, m.thickness}, {m.start, m.end}});
      }
    } else {
      addIndices(plainStream_.indices, static_cast<std::uint32_t>(plainStream_.vertices.size()));
      for (std::uint32_t i = 0; i < mesh.vertexCount; ++i) plainStream_.vertices.push_back(vertex(i));
    }
  }
  if (plainStream_.indices.empty() && markedStream_.indices.empty()) return;
  glUseProgram(dynamicProgram_.id());
  SetMeshUniforms(dynamicUniforms_, list, viewProjection);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The plain stream's vertex array leaves location 4 disabled, and a disabled attribute reads
  // this constant instead. Its first component is the spacing, and 0 is also what sent these
  // meshes to the plain stream.
  glVertexAttrib4f(4, 0.0f, 0.0f, 0.0f, 0.0f);  // the plain stream: no marks
  DrawDynamicStream(plainStream_);
  DrawDynamicStream(markedStream_);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

template <class Vertex>
void Renderer::DrawDynamicStream(DynamicStream<Vertex>& stream) {
  if (stream.indices.empty()) return;
  // Must come before the index upload, which would otherwise attach this stream's index buffer to
  // whichever vertex array was bound last.
  glBindVertexArray(stream.vertexArray);
  stream.vertexBuffer.Upload(GL_ARRAY_BUFFER, stream.vertices.data(),
                             static_cast<GLsizeiptr>(stream.vertices.size() * sizeof(Vertex)));
  stream.indexBuffer.Upload(GL_ELEMENT_ARRAY_BUFFER, stream.indices.data(),
                            static_cast<GLsizeiptr>(stream.indices.size() * sizeof(std::uint32_t)));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(stream.indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<long long>(stream.indices.size() / 3);
}

void Renderer::DrawShadows(const DrawList& list, const glm::mat4& viewProjection) {
  const std::vector<ShadowPlacement>& shadows = batcher_.shadows();
  if (shadows.empty()) return;
  glUseProgram(shadowProgram_.id());
  glUniformMatrix4fv(shadowUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(shadowUniforms_.height, list.groundHeight + kShadowLift);
  glBindVertexArray(shadowArray_);
  shadowBuffer_.Upload(GL_ARRAY_BUFFER, shadows.data(), static_cast<GLsizeiptr>(shadows.size() * sizeof(ShadowPlacement)));
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowPlacement), nullptr);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Shadows are tested against depth but do not write it, so a shadow's square cannot hide the
  // blended instances drawn afterwards.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // A negative offset pulls the shadows towards the viewer, on top of kShadowLift; DrawGround uses
  // a positive one to push the floor the other way.
  glPolygonOffset(-1.0f, -1.0f);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(shadows.size()));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<long long>(shadows.size()) * 2;
  stats_.shadows = static_cast<int>(shadows.size());
}

void Renderer::DrawGround(const DrawList& list, const glm::mat4& viewProjection) {
  const GroundTiles& g = list.ground;
  // A size of zero or less means no floor. Written as a negated comparison, the test also rejects
  // NaN, which would slip through <= 0.
  if (!(g.tileSize > 0.0f) || !(g.extent > 0.0f)) return;
  glUseProgram(groundProgram_.id());
  glUniformMatrix4fv(groundUniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(groundUniforms_.height, list.groundHeight);
  glUniform1f(groundUniforms_.extent, g.extent);
  glUniform1f(groundUniforms_.tile, g.tileSize);
  glUniform4fv(groundUniforms_.colourA, 1, glm::value_ptr(g.colourA));
  glUniform4fv(groundUniforms_.colourB, 1, glm::value_ptr(g.colourB));
  glUniform4fv(groundUniforms_.grout, 1, glm::value_ptr(g.grout));
  glUniform1f(groundUniforms_.groutWidth, g.groutWidth);
  glUniform2fv(groundUniforms_.lightCentre, 1, glm::value_ptr(g.lightCentre));
  glUniform1f(groundUniforms_.lightRadius, std::max(g.lightRadius, 0.01f));
  glUniform1f(groundUniforms_.edgeShade, g.edgeShade);
  glBindVertexArray(groundArray_);
  // Behind whatever lies flat on the floor (rings, lines), which then never fights it for depth.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.0f, 1.0f);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  ++stats_.drawCalls;
  stats_.triangles += 2;
}

// Only fills overlay_ on the CPU; DrawOverlay sends it. The overlay is drawn without a depth test,
// so the order in which items are added is the order in which they cover each other.
void Renderer::BuildOverlay(const DrawList& list, const glm::mat4& viewProjection, glm::ivec2 viewportSize) {
  overlay_.Clear();
  const glm::vec2 viewport(viewportSize);
  const auto add = [&](const ScreenItem& item, glm::vec2 offset, float scale) {
    if (const auto* quad = std::get_if<ScreenQuad>(&item)) {
      overlay_.AddQuad(*quad, whiteRegion_, offset, scale);
    } else {
      // Whatever is not a quad is taken as text, so a third alternative in ScreenItem would make
      // this std::get throw.
      const auto& text = std::get<ScreenText>(item);
      overlay_.AddText(text, list.TextOf(text), text.bold ? boldFont_ : font_, offset, scale);
    }
  };

  // Billboards: projected anchors, drawn by order, and within one order from the farthest to the nearest.
  billboardOrder_.clear();
  for (std::size_t i = 0; i < list.billboards.size(); ++i) {
    const glm::vec4 clip = viewProjection * glm::vec4(list.billboards[i].anchor, 1.0f);
    // With a perspective projection clip.w is the distance in front of the camera. Anchors at or
    // behind it are dropped, as dividing by a zero or negative w would blow them up or mirror them
    // onto the screen.
    if (clip.w > 1e-5f) billboardOrder_.emplace_back(clip.w, static_cast<std::uint32_t>(i));
  }
  // Lower order first, then larger w, then list position. Entries (order 0, w 5), (order 1, w 20)
  // and (order 0, w 9) are drawn as 9, 5, 20. std::sort is not stable, so without the index,
  // billboards at equal depth could swap places between frames.
  std::sort(billboardOrder_.begin(), billboardOrder_.end(), [&list](const auto& a, const auto& b) {
    const int orderA = list.billboards[a.second].order, orderB = list.billboards[b.second].order;
    if (orderA != orderB) return orderA < orderB;
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  for (const auto& [depth, index] : billboardOrder_) {
    const Billboard& billboard = list.billboards[index];
    const glm::vec4 clip = viewProjection * glm::vec4(billboard.anchor, 1.0f);
    // Maps -1..1 to pixels counted from the bottom left. In an 800 x 600 viewport, clip x = 2, y =
    // -1, w = 4 gives 0.5 and -0.25, then 0.75 and 0.375, and so pixel (600, 225).
    const glm::vec2 anchor = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * viewport;
    // Pixels per world unit at the anchor's distance, from the vertical field of view.
    const float pixelsPerUnit = list.projection[1][1] * viewport.y * 0.5f / clip.w;
    // Turns the billboard's own pixels into screen pixels, so it shrinks with distance. With
    // projection[1][1] = 2, a height of 600 and w = 10 there are 60 pixels per unit; at 0.01 world
    // units per pixel the scale is 0.6.
    const float scale = billboard.worldUnitsPerPixel * pixelsPerUnit;
    for (std::uint32_t i = 0; i < billboard.itemCount; ++i) {
      add(list.billboardItems[billboard.firstItem + i], anchor, scale);
    }
  }
  // Screen items are already in viewport pixels, hence no offset and a scale of 1. Added last,
  // they cover the billboards.
  for (const ScreenItem& item : list.screenItems) add(item, glm::vec2(0.0f), 1.0f);
}

void Renderer::DrawOverlay(glm::ivec2 viewportSize) {
  const std::vector<ScreenVertex>& vertices = overlay_.vertices();
  if (vertices.empty()) return;
  glUseProgram(screenProgram_.id());
  glUniform2f(screenUniforms_.viewport, static_cast<float>(viewportSize.x),
              static_cast<float>(viewportSize.y));
  glUniform1i(screenUniforms_.sprites, 0);
  glUniform1i(screenUniforms_.font, 1);
  glUniform1i(screenUniforms_.boldFont, 2);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, spriteTexture_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, boldFontTexture_);
  // Unit 0 is made active again because the atlas uploads bind to whichever unit is active, and
  // would otherwise replace the bold font's binding.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(screenArray_);
  screenBuffer_.Upload(GL_ARRAY_BUFFER, vertices.data(), static_cast<GLsizeiptr>(vertices.size() * sizeof(ScreenVertex)));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The source factor is one, unlike in the 3D passes, so the colour leaving the shader has to be
  // multiplied by its alpha already.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  ++stats_.drawCalls;
  stats_.screenTriangles = static_cast<int>(vertices.size() / 3);
  stats_.triangles += stats_.screenTriangles;
}

// Draws one whole frame. The stats are cleared before the size check, so a frame skipped for an
// empty viewport reports zeros rather than the last frame's counts. The passes depend on the GL
// state set here, and each puts back what it changes.
void Renderer::Draw(const DrawList& list, glm::ivec2 viewportSize) {
  assert(initialised_ && "Initialise the renderer first");
  stats_ = {};
  if (viewportSize.x <= 0 || viewportSize.y <= 0) return;

  glViewport(0, 0, viewportSize.x, viewportSize.y);
  glClearColor(list.clearColour.r, list.clearColour.g, list.clearColour.b, list.clearColour.a);
  // glClear obeys the depth mask, so with writes off the depth buffer would keep its old contents.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(list.frontFaceClockwise ? GL_CW : GL_CCW);
  glDisable(GL_BLEND);

  const glm::mat4 viewProjection = list.projection * list.view;
  DrawGround(list, viewProjection);
  // Sorts the instances into batches and also produces the shadow placements, so it has to run
  // before DrawInstanceBatches and DrawShadows. The floor does not depend on it.
  batcher_.Build(list.instances, meshes_.bounds(), list.groundHeight, list.shadowOpacity);
  const std::vector<InstanceData>& instances = batcher_.instances();
  if (!instances.empty()) {
    instanceBuffer_.Upload(GL_ARRAY_BUFFER, instances.data(),
                           static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)));
  }

  glUseProgram(meshProgram_.id());
  // Set even when there is nothing opaque to draw, because the blended pass below relies on the
  // same values.
  SetMeshUniforms(meshUniforms_, list, viewProjection);

  DrawInstanceBatches(false);
  DrawDynamicMeshes(list, viewProjection);
  DrawShadows(list, viewProjection);

  // Blended instances last among the 3D things, reading depth but not writing it.
  glUseProgram(meshProgram_.id());
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawInstanceBatches(true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  BuildOverlay(list, viewProjection, viewportSize);
  DrawOverlay(viewportSize);

  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(0);
}

}  // namespace engine
