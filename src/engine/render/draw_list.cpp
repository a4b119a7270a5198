/*
 * Gathers triangles into shared vertex and index arrays, cut into batches that each cover a run of
 * indices. Adding goes through `OpenBatchFor`, which extends the last batch while it is open, has
 * the same clip and has room for the texture. Masks work through stencil levels: the shape's
 * batches raise the level, later batches test it, and `PopMask` adds the shape's batches again to
 * lower it. Clips and masks are stacks, so pushes and pops must pair up.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/scalar.h"

namespace engine {
namespace {

// Doubling maps 0 to 0.5 onto the full byte, and adding 0.5 rounds: 0.25 becomes 128. Larger
// amounts are clamped to 255.
uint8_t FieldAmount(float amount) { return static_cast<uint8_t>(Clamp01(amount * 2) * 255 + 0.5f); }

DrawList::Vertex StyledVertex(const DrawStyle& style) {
  DrawList::Vertex vertex;
  if (style.grey) vertex.flags |= DrawList::Vertex::kGrey;
  if (style.additive) vertex.flags |= DrawList::Vertex::kAdditive;
  if (style.field) {
    vertex.flags |= DrawList::Vertex::kField;
    vertex.outlineColor = style.field->outlineColor;
    vertex.dilate = FieldAmount(style.field->dilate);
    vertex.outline = FieldAmount(style.field->outline);
    vertex.softness = FieldAmount(style.field->softness);
  }
  return vertex;
}

/// The texture's slot in the batch, which takes it if there is room.
std::optional<uint8_t> Admit(DrawList::Batch& batch, const Asset<Texture>& texture) {
  // Untextured triangles take no slot, so they fit even a full batch.
  if (!texture) return DrawList::Vertex::kNoTexture;
  for (uint8_t slot = 0; slot < batch.textureCount; ++slot) {
    if (batch.textures[slot] == texture) return slot;
  }
  if (batch.textureCount == DrawList::kTexturesPerBatch) return std::nullopt;
  batch.textures[batch.textureCount] = texture;
  return batch.textureCount++;
}

}  // namespace

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
  masks_.clear();
  stencilLevel_ = 0;
  shapingMask_ = false;
  batchIsOpen_ = false;
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                            const DrawStyle& style) {
  if (indices.empty()) return;
  Vertex vertex = StyledVertex(style);
  // This must come before the indices are added, because a new batch takes the current index count
  // as its start.
  vertex.slot = OpenBatchFor(style.texture);

  const auto first = static_cast<uint32_t>(vertices_.size());
  for (const DrawVertex& base : vertices) {
    vertex.base = base;
    vertices_.push_back(vertex);
  }
  // Indices are rebased to the shared array: with 8 vertices already there, index 2 becomes 10.
  for (const uint32_t index : indices) indices_.push_back(first + index);
  batches_.back().indexCount += indices.size();
  batches_.back().flags |= vertex.flags;
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners, const DrawStyle& style) {
  static constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(corners, kIndices, style);
}

void DrawList::AddRect(Rect rect, Color32 color, const DrawStyle& style) {
  // The v coordinate runs downwards, 0 at the top edge and 1 at the bottom.
  const Vec2 min = rect.Min();
  const Vec2 max = rect.Max();
  AddQuad({{{{min.x, min.y, 0}, {0, 1}, color},
            {{min.x, max.y, 0}, {0, 0}, color},
            {{max.x, max.y, 0}, {1, 0}, color},
            {{max.x, min.y, 0}, {1, 1}, color}}},
          style);
}

void DrawList::Append(const DrawList& other, const Mat4& matrix) {
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  if (matrix != Mat4()) {
    for (Vertex& vertex : std::span(vertices_).subspan(first)) {
      vertex.base.position = TransformPoint(matrix, vertex.base.position);
    }
  }

  for (Batch batch : other.batches_) {
    const auto indices = std::span(other.indices_).subspan(batch.firstIndex, batch.indexCount);
    // A batch with at most one texture and no stencil can join the open one, since a single slot
    // number replaces its old one. Its texture may have been in slot 0 there and land in slot 2
    // here. Other batches are copied whole, which keeps their slot numbers valid.
    if (batch.textureCount <= 1 && !batch.stencilLevel) {
      const uint8_t slot = OpenBatchFor(batch.textures[0]);
      for (const uint32_t index : indices) {
        // Vertices without a texture keep their marker, or they would start sampling the batch's
        // texture.
        if (other.vertices_[index].slot != Vertex::kNoTexture) vertices_[first + index].slot = slot;
      }
      batches_.back().indexCount += batch.indexCount;
      batches_.back().flags |= batch.flags;
    } else {
      batch.firstIndex = static_cast<uint32_t>(indices_.size());
      batch.clip.reset();
      batches_.push_back(batch);
      // Closed, because the copy may carry a stencil level that later triangles must not inherit.
      batchIsOpen_ = false;
    }
    for (const uint32_t index : indices) indices_.push_back(first + index);
  }
}

void DrawList::PushClip(Rect pixels) {
  if (!clips_.empty()) {
    const Vec2 min = glm::max(pixels.Min(), clips_.back().Min());
    // Keeps the overlap with the enclosing clip: 80 to 150 inside 0 to 100 leaves 80 to 100. Clips
    // that do not meet give a size of zero, not a negative one.
    const Vec2 size = glm::max(glm::min(pixels.Max(), clips_.back().Max()) - min, 0.0f);
    pixels = {min.x, min.y, size.x, size.y};
  }
  clips_.push_back(pixels);
}

void DrawList::PopClip() {
  if (clips_.empty()) throw std::logic_error("there is no clip to pop");
  clips_.pop_back();
}

void DrawList::BeginMask() {
  masks_.push_back({batches_.size(), batches_.size(), stencilLevel_});
  shapingMask_ = true;
  // The shape needs batches of its own, as a batch has a single stencil action.
  batchIsOpen_ = false;
}

void DrawList::EndMask(bool inverted) {
  if (!std::exchange(shapingMask_, false)) throw std::logic_error("there is no mask to end");
  masks_.back().endBatch = batches_.size();
  // The shape has raised its pixels from the outer level to one above. Drawing at the raised level
  // therefore shows inside, and staying at the outer level shows outside.
  if (!inverted) ++stencilLevel_;
  batchIsOpen_ = false;
}

void DrawList::PopMask() {
  if (masks_.empty()) throw std::logic_error("there is no mask to pop");
  const Mask mask = masks_.back();
  masks_.pop_back();
  // The stored end matters, as the loop itself adds batches. An eraser reuses the shape's indices,
  // so no vertices are added.
  for (size_t i = mask.firstBatch; i < mask.endBatch; ++i) {
    Batch eraser = batches_[i];
    eraser.stencil = Stencil::Lower;
    // The shape's pixels stand one above the outer level; lowering them there restores what the
    // enclosing mask expects. With an outer level of 0, they go from 1 back to 0.
    eraser.stencilLevel = mask.outerLevel + 1;
    batches_.push_back(std::move(eraser));
  }
  stencilLevel_ = mask.outerLevel;
  batchIsOpen_ = false;
}

uint8_t DrawList::OpenBatchFor(const Asset<Texture>& texture) {
  const auto clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
  // The clip is compared here, not closed on push or pop, so a clip that is pushed and popped with
  // nothing drawn costs no batch.
  if (batchIsOpen_ && batches_.back().clip == clip) {
    if (const auto slot = Admit(batches_.back(), texture)) return *slot;
  }
  batches_.push_back({.firstIndex = static_cast<uint32_t>(indices_.size()),
                      .clip = clip,
                      .stencil = shapingMask_ ? Stencil::Raise : Stencil::Keep});
  // Under an inverted outermost mask this is level 0, which still tests the stencil, unlike having
  // no level.
  if (!masks_.empty()) batches_.back().stencilLevel = stencilLevel_;
  batchIsOpen_ = true;
  // A new batch has free slots, so this cannot come back empty.
  return *Admit(batches_.back(), texture);
}

}  // namespace engine
