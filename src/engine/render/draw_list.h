#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/images/texture.h"
#include "engine/math/shapes.h"

namespace engine {

struct DrawVertex {
  /// On the screen, pixels from the bottom left; z is ignored there.
  Vec3 position;
  Vec2 uv;
  Color32 color;
};

/// Reads the texture's alpha as a distance: 0.5 on the shape's edge and more inside. The amounts
/// are in those units, from 0 to 0.5. Edges are smoothed over one screen pixel at any size.
struct DistanceField {
  /// Moves the edge outwards, for bold text.
  float dilate = 0;
  /// The width of a band outside that edge.
  float outline = 0;
  /// Its alpha is multiplied by the vertex's.
  Color32 outlineColor{0, 0, 0};
  /// Blurs the outer edge, for shadows and glows.
  float softness = 0;
};

/// How triangles are filled. Nothing but a fifth texture makes a style start a new batch.
struct DrawStyle {
  /// Null draws the plain colour.
  Asset<Texture> texture;
  bool grey = false;
  bool additive = false;
  std::optional<DistanceField> field;
};

/// Blended triangles, seen from both sides and drawn in the order added, in as few batches as can
/// be. A list can be kept and drawn on many frames; refilling it allocates nothing once it has
/// grown.
class DrawList {
 public:
  static constexpr int kTexturesPerBatch = 4;

  void Clear();
  bool IsEmpty() const { return batches_.empty(); }

  /// `indices` count from the first of `vertices`, three for each triangle.
  void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                    const DrawStyle& style);
  /// The corners go round the quad.
  void AddQuad(const std::array<DrawVertex, 4>& corners, const DrawStyle& style);
  /// Shows the whole texture, upright.
  void AddRect(Rect rect, Color32 color, const DrawStyle& style = {});
  /// Adds all of `other`, moved by `matrix`, without its clip rectangles.
  void Append(const DrawList& other, const Mat4& matrix);

  /// Until the matching pop, draws only inside `pixels` and the clips around it. Screen lists only.
  void PushClip(Rect pixels);
  void PopClip();

  /// What is added between `BeginMask` and `EndMask` is not seen, but is the mask's shape wherever
  /// it is at least half opaque. From then until `PopMask`, drawing shows only inside that shape,
  /// or when `inverted` only outside it. Masks nest.
  void BeginMask();
  void EndMask(bool inverted = false);
  void PopMask();

  // What the back end reads.

  struct Vertex {
    enum Flag : uint8_t { kGrey = 1, kAdditive = 2, kField = 4 };
    static constexpr uint8_t kNoTexture = 255;

    DrawVertex base;
    Color32 outlineColor;
    /// The field's amounts, with 255 for 0.5.
    uint8_t dilate = 0;
    uint8_t outline = 0;
    uint8_t softness = 0;
    uint8_t flags = 0;
    uint8_t slot = kNoTexture;
  };
  /// What a batch does to the stencil where that equals its `stencilLevel`; elsewhere it does
  /// nothing. Only `Keep` draws colour.
  enum class Stencil { Keep, Raise, Lower };
  struct Batch {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::array<Asset<Texture>, kTexturesPerBatch> textures;
    int textureCount = 0;
    /// Every flag that one of its vertices has.
    uint8_t flags = 0;
    std::optional<Rect> clip;
    Stencil stencil = Stencil::Keep;
    /// Nothing outside all masks.
    std::optional<int> stencilLevel;
  };

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  struct Mask {
    size_t firstBatch = 0;
    size_t endBatch = 0;
    int outerLevel = 0;
  };

  /// Makes the last batch one that can draw `texture` now, and answers the texture's slot in it.
  uint8_t OpenBatchFor(const Asset<Texture>& texture);

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Rect> clips_;
  std::vector<Mask> masks_;
  int stencilLevel_ = 0;
  bool shapingMask_ = false;
  bool batchIsOpen_ = false;
};

}  // namespace engine
