// Shader sources: lit meshes (lambert + ambient + rim), dynamic meshes with their chevron marks,
// blob shadows, the screen overlay.
#include "engine/render/shaders.h"

#include <string>

namespace engine::shaders {

// Per vertex: position, normal. Per instance: model matrix, normal matrix, colour, unlit switch.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec3 aNormalMatrix0;
layout(location = 7) in vec3 aNormalMatrix1;
layout(location = 8) in vec3 aNormalMatrix2;
layout(location = 9) in vec4 aColour;
layout(location = 10) in float aUnlit;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out float vUnlit;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(aNormalMatrix0, aNormalMatrix1, aNormalMatrix2) * aNormal;
  vColour = aColour;
  vUnlit = aUnlit;
  gl_Position = uViewProjection * world;
}
)";

namespace {

// The light of the mesh programs: lambert + ambient + rim on vColour, or vColour as is when unlit.
constexpr const char* kMeshLight = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in float vUnlit;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uRim;
out vec4 fragColour;
vec4 Lit() {
  if (vUnlit > 0.5) return vColour;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toCamera = normalize(uCameraPosition - vWorld);
  float diffuse = max(dot(n, uToLight), 0.0);
  float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * uRim;
  vec3 lit = vColour.rgb * (uAmbient + uLightColour * diffuse) + vec3(rim);
  return vec4(min(lit, vec3(1.0)), vColour.a);
}
)";

const std::string kMeshFragmentSource = std::string(R"(#version 300 es
precision highp float;)") + kMeshLight + R"(
void main() {
  fragColour = Lit();
}
)";

}  // namespace

const char* const kMeshFragment = kMeshFragmentSource.c_str();

// Dynamic meshes, in world space: position, normal with the unlit switch in w, colour per
// vertex; and for a strip of chevron marks (aMarks.x > 0) where the vertex lies in the pattern,
// the pattern (spacing, phase, size, thickness) and the span of y the chevrons keep within.
const char* const kDynamicVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalUnlit;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aMarkAt;
layout(location = 4) in vec4 aMarks;
layout(location = 5) in vec2 aMarkSpan;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out float vUnlit;
out vec2 vMarkAt;
flat out vec4 vMarks;
flat out vec2 vMarkSpan;
void main() {
  vWorld = aPosition;
  vNormal = aNormalUnlit.xyz;
  vColour = aColour;
  vUnlit = aNormalUnlit.w;
  vMarkAt = aMarkAt;
  vMarks = aMarks;
  vMarkSpan = aMarkSpan;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

namespace {

// A chevron is two arms from its tip (0, size/2) back to its wings (+-size/2, -size/2), each a
// rectangle `thickness` wide along its arm; mirrored, a point of the left arm lies in the right.
const std::string kDynamicFragmentSource = std::string(R"(#version 300 es
precision highp float;)") + kMeshLight + R"(
in vec2 vMarkAt;
flat in vec4 vMarks;
flat in vec2 vMarkSpan;
bool InChevron(float k) {
  float spacing = vMarks.x, halfSize = vMarks.z * 0.5;
  float centre = (k + vMarks.y) * spacing;
  if (centre - halfSize < vMarkSpan.x || centre + halfSize > vMarkSpan.y) return false;
  vec2 fromTip = vec2(abs(vMarkAt.x), vMarkAt.y - centre - halfSize);
  vec2 arm = vec2(halfSize, -2.0 * halfSize);
  float armLength = length(arm);
  float along = dot(fromTip, arm) / armLength;
  float across = abs(fromTip.x * arm.y - fromTip.y * arm.x) / armLength;
  return along >= 0.0 && along <= armLength && across <= vMarks.w * 0.5;
}
void main() {
  if (vMarks.x > 0.0) {
    // The nearest chevron and its neighbours (arms longer than the spacing reach over).
    float k = floor(vMarkAt.y / vMarks.x - vMarks.y + 0.5);
    if (!InChevron(k) && !InChevron(k - 1.0) && !InChevron(k + 1.0)) discard;
  }
  fragColour = Lit();
}
)";

}  // namespace

const char* const kDynamicFragment = kDynamicFragmentSource.c_str();

// A unit square corner (-1..1) per vertex; per instance the disc's x, z, radius and opacity.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPlacement;
uniform mat4 uViewProjection;
uniform float uHeight;
out vec2 vLocal;
out float vOpacity;
void main() {
  vLocal = aCorner;
  vOpacity = aPlacement.w;
  vec3 world = vec3(aPlacement.x + aCorner.x * aPlacement.z, uHeight, aPlacement.y + aCorner.y * aPlacement.z);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in float vOpacity;
out vec4 fragColour;
void main() {
  float r = length(vLocal);
  float a = vOpacity * (1.0 - smoothstep(0.25, 1.0, r));
  fragColour = vec4(0.0, 0.0, 0.0, a);
}
)";

// The floor: one square of the ground plane, tiled in the fragment shader.
const char* const kGroundVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform float uHeight;
uniform float uExtent;
out vec2 vGround;
void main() {
  vGround = aCorner * uExtent;
  gl_Position = uViewProjection * vec4(vGround.x, uHeight, vGround.y, 1.0);
}
)";

const char* const kGroundFragment = R"(#version 300 es
precision highp float;
in vec2 vGround;
uniform float uTile;
uniform vec4 uColourA;
uniform vec4 uColourB;
uniform vec4 uGrout;
uniform float uGroutWidth;
uniform vec2 uLightCentre;
uniform float uLightRadius;
uniform float uEdgeShade;
out vec4 fragColour;
void main() {
  vec2 p = vGround / uTile;
  vec2 cell = floor(p);
  vec2 f = p - cell;
  vec3 colour = mod(cell.x + cell.y, 2.0) < 0.5 ? uColourA.rgb : uColourB.rgb;
  // Grout along the tile edges, anti-aliased over a pixel.
  vec2 toEdge = min(f, 1.0 - f);
  float edge = min(toEdge.x, toEdge.y);
  float pixel = max(fwidth(p.x), fwidth(p.y));
  float half_ = 0.5 * uGroutWidth / uTile;
  colour = mix(colour, uGrout.rgb, 1.0 - smoothstep(half_ - pixel, half_ + pixel, edge));
  float shade = mix(1.0, uEdgeShade, smoothstep(0.0, 1.0, length(vGround - uLightCentre) / uLightRadius));
  fragColour = vec4(colour * shade, 1.0);
}
)";

// Maps pixels, with y up from the bottom left, to clip space: in an 800 x 600 viewport, (200, 450)
// becomes (-0.5, 0.5). aKindEdge.x selects the source in the fragment shader: below 0.5 the
// sprite, below 1.5 uFont, otherwise uBoldFont. Give every vertex of a quad the same value, since
// interpolation could cross those thresholds. aKindEdge.y is the distance value at which the
// outline ends; the fill ends at 0.5, so a smaller y widens the outline.
const char* const kScreenVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aOutlineColour;
layout(location = 4) in vec2 aKindEdge;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColour;
out vec4 vOutlineColour;
out vec2 vKindEdge;
void main() {
  vUv = aUv;
  vColour = aColour;
  vOutlineColour = aOutlineColour;
  vKindEdge = aKindEdge;
  gl_Position = vec4(aPosition / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Output is premultiplied alpha (blend ONE, ONE_MINUS_SRC_ALPHA); the sprite atlas is premultiplied.
const char* const kScreenFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColour;
in vec4 vOutlineColour;
in vec2 vKindEdge;
uniform sampler2D uSprites;
uniform sampler2D uFont;
uniform sampler2D uBoldFont;
out vec4 fragColour;
void main() {
  vec4 sprite = texture(uSprites, vUv);
  float distance = vKindEdge.x < 1.5 ? texture(uFont, vUv).r : texture(uBoldFont, vUv).r;
  float width = max(fwidth(distance) * 0.7, 0.001);
  vec4 fill = vec4(vColour.rgb * vColour.a, vColour.a);
  if (vKindEdge.x < 0.5) {
    fragColour = sprite * fill;
  } else {
    vec4 outline = vec4(vOutlineColour.rgb * vOutlineColour.a, vOutlineColour.a);
    float inside = smoothstep(0.5 - width, 0.5 + width, distance);
    float covered = smoothstep(vKindEdge.y - width, vKindEdge.y + width, distance);
    fragColour = mix(outline, fill, inside) * covered;
  }
}
)";

}  // namespace engine::shaders
