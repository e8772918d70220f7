// Shader sources: lit meshes (lambert + ambient + rim), blob shadows, the screen overlay.
#include "engine/render/shaders.h"

namespace engine::shaders {

// Per vertex: position, normal. Per instance (or constant for dynamic meshes): model matrix,
// normal matrix, colour, unlit switch.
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

const char* const kMeshFragment = R"(#version 300 es
precision highp float;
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
void main() {
  if (vUnlit > 0.5) {
    fragColour = vColour;
    return;
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toCamera = normalize(uCameraPosition - vWorld);
  float diffuse = max(dot(n, uToLight), 0.0);
  float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * uRim;
  vec3 lit = vColour.rgb * (uAmbient + uLightColour * diffuse) + vec3(rim);
  fragColour = vec4(min(lit, vec3(1.0)), vColour.a);
}
)";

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
