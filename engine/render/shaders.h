// GLSL ES 3.00 sources of the renderer's programs (valid on WebGL2 as well).
// Attribute locations match MeshLibrary and the vertex layouts set up in renderer.cpp.
#pragma once

namespace engine::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDynamicVertex;
extern const char* const kDynamicFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kGroundVertex;
extern const char* const kGroundFragment;
extern const char* const kScreenVertex;
extern const char* const kScreenFragment;

}  // namespace engine::shaders
