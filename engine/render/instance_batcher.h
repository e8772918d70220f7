// Groups a frame's mesh instances into one batch per mesh (opaque ones first, then blended ones)
// with their per-instance data packed for one upload, and places the blob shadows of the
// instances that cast one. CPU only; buffers are kept between frames.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// What the instanced mesh shader reads per instance (tightly packed floats).
struct InstanceData {
  float model[16];   // column-major object to world
  float normal[9];   // column-major inverse transpose of the model's 3x3
  float colour[4];
  float unlit;       // 1 draws the colour without light
};

struct InstanceBatch {
  MeshHandle mesh;
  bool blended = false;    // drawn after the opaque batches, without depth writes
  std::uint32_t first = 0;  // range in InstanceBatcher::instances()
  std::uint32_t count = 0;
};

// A shadow disc on the ground: centre x, centre z, radius, opacity.
using ShadowPlacement = glm::vec4;

class InstanceBatcher {
 public:
  // Rebuilds the batches. meshBounds is indexed by handle; instances of unknown handles are skipped.
  void Build(std::span<const MeshInstance> instances, std::span<const MeshBounds> meshBounds, float groundHeight,
             float shadowOpacity);

  [[nodiscard]] const std::vector<InstanceData>& instances() const { return data_; }
  [[nodiscard]] const std::vector<InstanceBatch>& batches() const { return batches_; }
  [[nodiscard]] const std::vector<ShadowPlacement>& shadows() const { return shadows_; }
  [[nodiscard]] std::uint32_t skipped() const { return skipped_; }

 private:
  std::vector<std::uint32_t> bucketStart_;  // per (mesh, blended) bucket, 2 per mesh
  std::vector<InstanceData> data_;
  std::vector<InstanceBatch> batches_;
  std::vector<ShadowPlacement> shadows_;
  std::uint32_t skipped_ = 0;
};

}  // namespace engine
