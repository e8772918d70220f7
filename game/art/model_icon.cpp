// A small z-buffered rasteriser: every triangle of every part, lit per vertex, drawn three times
// finer than the icon and averaged down, so edges are smooth and shapes hide each other right.
#include "game/art/model_icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace art {
namespace {

constexpr int kFine = 3;              // samples per icon pixel along each axis
constexpr float kMargin = 10.0f;      // icon pixels kept free round the drawing
constexpr float kPitch = 0.75f;       // radians the view looks down
constexpr float kYaw = -0.5f;         // radians the model is turned, its right side showing
const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.55f));
constexpr float kAmbient = 0.58f, kDiffuse = 0.5f;

const engine::MeshData& Mesh(engine::PrimitiveMesh shape) {
  static const std::array<engine::MeshData, static_cast<size_t>(engine::PrimitiveMesh::Count)> meshes = [] {
    std::array<engine::MeshData, static_cast<size_t>(engine::PrimitiveMesh::Count)> all;
    for (size_t i = 0; i < all.size(); ++i) all[i] = engine::PrimitiveMeshData(static_cast<engine::PrimitiveMesh>(i));
    return all;
  }();
  return meshes[static_cast<size_t>(shape)];
}

// Model space to the view: turned by the yaw, tipped toward the viewer by the pitch; x right,
// y up, z away from the viewer.
glm::vec3 View(const glm::vec3& p) {
  const float cy = std::cos(kYaw), sy = std::sin(kYaw);
  const glm::vec3 turned(cy * p.x + sy * p.z, p.y, -sy * p.x + cy * p.z);
  const float cp = std::cos(kPitch), sp = std::sin(kPitch);
  return {turned.x, cp * turned.y + sp * turned.z, -sp * turned.y + cp * turned.z};
}

struct Vertex {
  glm::vec3 at;  // fine pixels x, y (down) and depth
  glm::vec3 colour;
};

float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Narrows [lo, hi] (sample x indexes) to the samples of the row at height y that can lie on the
// inner side of the edge from a to b (the side of the triangle's winding, sign of area), with a
// sample to spare either side; the exact test is still made per sample.
void NarrowRow(const glm::vec2& a, const glm::vec2& b, float y, float area, int& lo, int& hi) {
  if (lo > hi) return;
  const float dy = b.y - a.y;
  if (dy == 0.0f) {
    // Along the row: the whole row is on one side.
    if ((b.x - a.x) * (y - a.y) * area < 0.0f) hi = lo - 1;
    return;
  }
  // Where the edge meets the row, kept just round the row's span (a steep edge meets it far off).
  const float cross = std::clamp(a.x + (b.x - a.x) * (y - a.y) / dy, static_cast<float>(lo) - 4.0f,
                                 static_cast<float>(hi) + 4.0f);
  const int at = static_cast<int>(std::floor(cross - 0.5f));
  // Inside lies left of the crossing when the edge goes down the rows and the area is positive.
  if ((dy > 0.0f) == (area > 0.0f)) hi = std::min(hi, at + 2);
  else lo = std::max(lo, at - 1);
}

}  // namespace

void DrawModelIcon(std::span<const ModelPart> parts, Bitmap& out) {
  if (parts.empty()) return;
  // The view-space bounds of everything, to fit the drawing into the icon.
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const ModelPart& part : parts)
    for (const glm::vec3& p : Mesh(part.shape).positions) {
      const glm::vec3 v = View(glm::vec3(part.model * glm::vec4(p, 1.0f)));
      lo = glm::min(lo, glm::vec2(v));
      hi = glm::max(hi, glm::vec2(v));
    }
  const int width = out.width() * kFine, height = out.height() * kFine;
  const glm::vec2 room = glm::vec2(out.width(), out.height()) - 2.0f * kMargin;
  const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-4f));
  const float scale = std::min(room.x / span.x, room.y / span.y) * kFine;
  const glm::vec2 centre = (lo + hi) * 0.5f;
  const glm::vec2 middle(width * 0.5f, height * 0.5f);

  std::vector<float> depth(static_cast<size_t>(width * height), std::numeric_limits<float>::max());
  std::vector<glm::vec4> colour(static_cast<size_t>(width * height), glm::vec4(0.0f));
  for (const ModelPart& part : parts) {
    const engine::MeshData& mesh = Mesh(part.shape);
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(part.model)));
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      const glm::vec3 v = View(glm::vec3(part.model * glm::vec4(mesh.positions[i], 1.0f)));
      const glm::vec3 n = glm::normalize(normals * mesh.normals[i]);
      const float light = kAmbient + kDiffuse * std::max(glm::dot(n, kToLight), 0.0f);
      vertices[i] = {{middle.x + (v.x - centre.x) * scale, middle.y - (v.y - centre.y) * scale, v.z},
                     glm::min(glm::vec3(part.colour) * light, glm::vec3(1.0f))};
    }
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const Vertex& a = vertices[mesh.indices[t]];
      const Vertex& b = vertices[mesh.indices[t + 1]];
      const Vertex& c = vertices[mesh.indices[t + 2]];
      const glm::vec2 pa(a.at), pb(b.at), pc(c.at);
      const float area = Edge(pa, pb, pc);
      if (std::fabs(area) < 1e-6f) continue;
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
      const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
      const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
      for (int y = y0; y <= y1; ++y) {
        const float rowY = static_cast<float>(y) + 0.5f;
        int lo = x0, hi = x1;
        NarrowRow(pb, pc, rowY, area, lo, hi);
        NarrowRow(pc, pa, rowY, area, lo, hi);
        NarrowRow(pa, pb, rowY, area, lo, hi);
        for (int x = lo; x <= hi; ++x) {
          const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          const float ea = Edge(pb, pc, p), eb = Edge(pc, pa, p), ec = Edge(pa, pb, p);
          // Outside when a weight would be negative: an edge value of the other sign than the area.
          if (area > 0.0f ? (ea < 0.0f || eb < 0.0f || ec < 0.0f) : (ea > 0.0f || eb > 0.0f || ec > 0.0f)) continue;
          const float wa = ea / area, wb = eb / area, wc = ec / area;
          const float z = wa * a.at.z + wb * b.at.z + wc * c.at.z;
          const size_t at = static_cast<size_t>(y * width + x);
          if (z >= depth[at]) continue;
          depth[at] = z;
          colour[at] = glm::vec4(wa * a.colour + wb * b.colour + wc * c.colour, part.colour.a);
        }
      }
    }
  }
  // Averaged down, alpha-weighted, into the icon.
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      glm::vec3 sum(0.0f);
      float alpha = 0.0f;
      for (int sy = 0; sy < kFine; ++sy)
        for (int sx = 0; sx < kFine; ++sx) {
          const glm::vec4& c = colour[static_cast<size_t>((y * kFine + sy) * width + x * kFine + sx)];
          sum += glm::vec3(c) * c.a;
          alpha += c.a;
        }
      if (alpha <= 0.0f) continue;
      out.Put(x, y, glm::vec4(sum / alpha, alpha / static_cast<float>(kFine * kFine)));
    }
}

}  // namespace art
