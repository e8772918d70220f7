// Draws a DrawList on the current OpenGL ES 3 context into the bound framebuffer: instanced lit
// meshes, dynamic meshes, blob shadows, then billboards and the screen overlay in one batch.
// Owns its GPU resources (meshes, programs, buffers, font and sprite textures); create, use and
// destroy it with its context current. Buffers are reused, so steady frames do not allocate.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/instance_batcher.h"
#include "engine/render/mesh_library.h"
#include "engine/render/screen_batch.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite_atlas.h"

namespace engine {

struct RendererOptions {
  std::string fontPath = kDefaultFontPath;          // plain texts
  std::string boldFontPath = kDefaultBoldFontPath;  // bold texts
  float fontBakePixelSize = 48.0f;
};

// What the last Draw sent to the GPU.
struct RenderStats {
  int drawCalls = 0;
  long long triangles = 0;
  int instances = 0;        // mesh instances drawn
  int shadows = 0;
  int screenTriangles = 0;  // of billboards and the overlay
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Creates programs, buffers and the primitive meshes on the current context and loads the font.
  // Returns false (logged) when a program fails; a missing font is logged and only disables text.
  bool Initialise(const RendererOptions& options = {});
  [[nodiscard]] bool initialised() const { return initialised_; }

  // Meshes by handle; add custom meshes here (uploaded at once).
  [[nodiscard]] MeshLibrary& meshes() { return meshes_; }
  // The font texts are drawn with, for measuring (loaded() false when it could not be read).
  [[nodiscard]] const Font& font(bool bold = false) const { return bold ? boldFont_ : font_; }

  // Uploads a built atlas as the sprite texture; call again after rebuilding the atlas. Only the
  // parts that hold pixels are sent: a reserved place stays clear until UpdateSpriteAtlas.
  void SetSpriteAtlas(const SpriteAtlas& atlas);
  // Uploads the texels of rect of the atlas given last (after SpriteAtlas::Replace).
  void UpdateSpriteAtlas(const SpriteAtlas& atlas, const TexelRect& rect);

  // Draws the list into the bound framebuffer, viewport (0, 0, size). Clears colour and depth first.
  void Draw(const DrawList& list, glm::ivec2 viewportSize);
  [[nodiscard]] const RenderStats& stats() const { return stats_; }

 private:
  // Uniform locations of a mesh program, looked up once.
  struct MeshUniforms {
    GLint viewProjection, toLight, lightColour, ambient, cameraPosition, rim;
  };
  // A GL buffer that grows (doubling) and is otherwise refilled in place.
  struct StreamBuffer {
    GLuint id = 0;
    GLsizeiptr capacity = 0;
    void Upload(GLenum target, const void* data, GLsizeiptr bytes);
  };

  void SetupInstanceAttributes(std::uint32_t firstInstance);
  void DrawInstanceBatches(bool blended);
  // The light and camera of the mesh programs, for the program in use.
  void SetMeshUniforms(const MeshUniforms& uniforms, const DrawList& list, const glm::mat4& viewProjection);
  void DrawDynamicMeshes(const DrawList& list, const glm::mat4& viewProjection);
  void DrawShadows(const DrawList& list, const glm::mat4& viewProjection);
  void DrawGround(const DrawList& list, const glm::mat4& viewProjection);
  void BuildOverlay(const DrawList& list, const glm::mat4& viewProjection, glm::ivec2 viewportSize);
  void DrawOverlay(glm::ivec2 viewportSize);

  bool initialised_ = false;
  MeshLibrary meshes_;
  Font font_;
  Font boldFont_;
  ShaderProgram meshProgram_;
  ShaderProgram dynamicProgram_;
  ShaderProgram shadowProgram_;
  ShaderProgram groundProgram_;
  ShaderProgram screenProgram_;
  // Uniform locations, looked up once.
  MeshUniforms meshUniforms_{};
  MeshUniforms dynamicUniforms_{};
  struct {
    GLint viewProjection, height;
  } shadowUniforms_{};
  struct {
    GLint viewProjection, height, extent, tile, colourA, colourB, grout, groutWidth, lightCentre, lightRadius, edgeShade;
  } groundUniforms_{};
  struct {
    GLint viewport, sprites, font, boldFont;
  } screenUniforms_{};

  InstanceBatcher batcher_;
  StreamBuffer instanceBuffer_;

  // Dynamic meshes go out in two streams of compact vertices: the plain ones, and the strips
  // of chevron marks with their pattern.
  struct DynamicVertex {
    float position[3];
    std::int8_t normal[4];    // x, y, z (normalised), then 127 when unlit
    std::uint8_t colour[4];   // normalised
  };
  struct MarkedVertex {
    DynamicVertex plain;
    float markAt[2];    // where it lies in its mesh's chevron marks
    float marks[4];     // spacing, phase, size, thickness
    float markSpan[2];  // the span of y they keep within
  };
  template <class Vertex>
  struct DynamicStream {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    GLuint vertexArray = 0;
    StreamBuffer vertexBuffer;
    StreamBuffer indexBuffer;
  };
  template <class Vertex>
  void DrawDynamicStream(DynamicStream<Vertex>& stream);
  DynamicStream<DynamicVertex> plainStream_;
  DynamicStream<MarkedVertex> markedStream_;

  GLuint shadowArray_ = 0;
  GLuint groundArray_ = 0;
  GLuint shadowCornerBuffer_ = 0;
  StreamBuffer shadowBuffer_;

  ScreenBatch overlay_;
  std::vector<std::pair<float, std::uint32_t>> billboardOrder_;  // (depth, index), farthest first
  GLuint screenArray_ = 0;
  StreamBuffer screenBuffer_;

  GLuint spriteTexture_ = 0;
  GLuint fontTexture_ = 0;
  GLuint boldFontTexture_ = 0;
  UvRect whiteRegion_;

  RenderStats stats_;
};

}  // namespace engine
