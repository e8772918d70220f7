// Instance grouping by a counting sort over (mesh, blended) buckets: stable, two passes, no
// allocation once the buffers have grown to the frame's size.
#include "engine/render/instance_batcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

bool IsBlended(const MeshInstance& instance) { return instance.colour.a < 0.999f; }

}  // namespace

void InstanceBatcher::Build(std::span<const MeshInstance> instances, std::span<const MeshBounds> meshBounds,
                            float groundHeight, float shadowOpacity) {
  const std::size_t meshCount = meshBounds.size();
  const std::size_t bucketCount = meshCount * 2;  // opaque buckets 0..n-1, blended n..2n-1
  bucketStart_.assign(bucketCount + 1, 0);
  batches_.clear();
  shadows_.clear();
  skipped_ = 0;

  const auto bucketOf = [meshCount](const MeshInstance& instance) {
    return (IsBlended(instance) ? meshCount : 0) + instance.mesh.index;
  };
  for (const MeshInstance& instance : instances) {
    if (instance.mesh.index >= meshCount) {
      ++skipped_;
      continue;
    }
    ++bucketStart_[bucketOf(instance) + 1];
  }
  for (std::size_t b = 0; b < bucketCount; ++b) {
    const std::uint32_t count = bucketStart_[b + 1];
    bucketStart_[b + 1] = bucketStart_[b] + count;
    if (count > 0) {
      batches_.push_back({MeshHandle(static_cast<std::uint16_t>(b % meshCount)), b >= meshCount, bucketStart_[b],
                          count});
    }
  }
  data_.resize(bucketStart_[bucketCount]);

  // Scatter; bucketStart_[b] walks forward through bucket b.
  for (const MeshInstance& instance : instances) {
    if (instance.mesh.index >= meshCount) continue;
    InstanceData& out = data_[bucketStart_[bucketOf(instance)]++];
    std::memcpy(out.model, glm::value_ptr(instance.model), sizeof(out.model));
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(instance.model)));
    std::memcpy(out.normal, glm::value_ptr(normal), sizeof(out.normal));
    std::memcpy(out.colour, glm::value_ptr(instance.colour), sizeof(out.colour));
    out.unlit = (instance.flags & MeshInstance::kUnlit) != 0 ? 1.0f : 0.0f;

    if ((instance.flags & MeshInstance::kCastShadow) != 0 && shadowOpacity > 0.0f) {
      // World extent of the mesh's bounds: the shadow is a disc under the middle of it, as wide as
      // the footprint, fading as the object's bottom rises above the ground.
      const MeshBounds& bounds = meshBounds[instance.mesh.index];
      const glm::vec3 centre = glm::vec3(instance.model * glm::vec4((bounds.min + bounds.max) * 0.5f, 1.0f));
      const glm::vec3 half = (bounds.max - bounds.min) * 0.5f;
      const glm::mat3 m(instance.model);
      const glm::vec3 extent = glm::abs(m[0]) * half.x + glm::abs(m[1]) * half.y + glm::abs(m[2]) * half.z;
      const float radius = (extent.x + extent.z) * 0.5f * 1.15f;
      const float lift = std::max(centre.y - extent.y - groundHeight, 0.0f);
      const float opacity = shadowOpacity / (1.0f + lift * 1.5f);
      if (radius > 0.0f) shadows_.emplace_back(centre.x, centre.z, radius, opacity);
    }
  }
}

}  // namespace engine
