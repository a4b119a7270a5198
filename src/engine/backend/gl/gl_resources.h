#pragma once

#include <unordered_map>

#include "engine/backend/gl/gl_object.h"
#include "engine/backend/gl/gl_quality.h"
#include "engine/images/texture.h"
#include "engine/models/mesh.h"
#include "engine/render/graphics.h"

namespace engine {

/// The device's copies of textures and meshes, made on first use. Textures hold premultiplied
/// alpha.
class GlResources {
 public:
  explicit GlResources(GlQuality quality) : quality_(quality) {}

  GlQuality Quality() const { return quality_; }

  /// Brings the copy up to date, leaves it bound to `unit` and answers its name.
  GLuint Bind(const Texture& texture, int unit);
  /// Attributes 0 to 5 are position, normal, colour, uv, bones and weights.
  void Bind(const Mesh& mesh);
  /// Frees the copies of what is gone.
  void Sweep();

  /// Draws from the bound indices, `instances` times in one call, and counts that in `stats`.
  void DrawTriangles(uint32_t firstIndex, uint32_t indexCount, size_t instances = 1);
  DrawStats stats;

 private:
  struct TextureCopy {
    Lifetime source;
    GlObject name = GlObject::Texture();
  };
  struct MeshCopy {
    Lifetime source;
    GlObject array = GlObject::VertexArray();
    std::vector<GlObject> buffers;
  };

  void Allocate(const Texture& texture) const;
  static void Upload(const Mesh& mesh, MeshCopy& copy);

  GlQuality quality_;
  std::unordered_map<const Texture*, TextureCopy> textures_;
  std::unordered_map<const Mesh*, MeshCopy> meshes_;
};

}  // namespace engine
