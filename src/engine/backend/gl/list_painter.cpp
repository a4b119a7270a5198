/*
 * Uploads a draw list once, then draws it batch by batch, choosing a shader variant for each run
 * of triangles. Both public methods settle the depth test, `opening_` and the matrix before
 * handing over to Paint. On screen at Fast quality, textured batches are also searched for large
 * runs that share texture and flags. Output goes to whichever framebuffer is bound, with the blend
 * function that the device sets up.
 */
#include "engine/backend/gl/list_painter.h"

#include "engine/backend/gl/programs.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// On a screen of 640 by 1136 pixels this makes a run large from 45440 pixels on.
constexpr float kLargeShareOfScreen = 1.0f / 16;

void ApplyClipAndStencil(const DrawList::Batch& batch) {
  SetGlSwitch(GL_SCISSOR_TEST, batch.clip.has_value());
  if (batch.clip) {
    // Edges are rounded, not the size, so two clips that share an edge meet without a gap. From
    // 10.4 to 15.7 gives left 10 and width 6. A negative width would be an OpenGL error, hence the
    // floor of 0.
    const auto pixel = [](float place) { return Clamp(RoundToInt(place), 0, int{INT16_MAX}); };
    const int left = pixel(batch.clip->x);
    const int bottom = pixel(batch.clip->y);
    glScissor(left, bottom, std::max(pixel(batch.clip->Max().x) - left, 0),
              std::max(pixel(batch.clip->Max().y) - bottom, 0));
  }

  using enum DrawList::Stencil;
  // A batch that raises or lowers the stencil leaves colour alone. The test is for equality, so
  // raising at level 1 turns 1 into 2 only inside the existing mask, and nested masks intersect.
  const bool paints = batch.stencil == Keep;
  SetGlSwitch(GL_STENCIL_TEST, batch.stencilLevel.has_value());
  glStencilFunc(GL_EQUAL, batch.stencilLevel.value_or(0), 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : batch.stencil == Raise ? GL_INCR : GL_DECR);
  glColorMask(paints, paints, paints, paints);
}

// Half the cross product of two edges, in x and y only; the corners (0,0), (10,0), (0,4) give 20.
// Winding does not matter.
float TriangleArea(const DrawList& list, uint32_t firstIndex) {
  const Vertex* vertices = list.Vertices().data();
  const uint32_t* corners = &list.Indices()[firstIndex];
  const Vec3& a = vertices[corners[0]].base.position;
  const Vec3& b = vertices[corners[1]].base.position;
  const Vec3& c = vertices[corners[2]].base.position;
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

}  // namespace

ListPainter::ListPainter(GlResources& resources) : resources_(resources), programs_(ListProgram()) {
  // The vertex array must be bound first: it records the index buffer and, for each attribute, the
  // vertex buffer bound at that moment.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  GLuint attribute = 0;
  const auto add = [&](GLint size, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute++, size, type, normalized, sizeof(Vertex),
                          BufferOffset(offset));
  };
  // The order must follow the locations in kListVertex, since `attribute` counts up from 0.
  // Normalized bytes arrive as 0 to 1, while the last pair stays whole so that the shader can test
  // flag bits and compare slots.
  add(3, GL_FLOAT, false, offsetof(Vertex, base.position));
  add(2, GL_FLOAT, false, offsetof(Vertex, base.uv));
  add(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, base.color));
  add(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, outlineColor));
  add(3, GL_UNSIGNED_BYTE, true, offsetof(Vertex, dilate));
  add(2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, flags));
  // A driver that cannot run our shaders is found out at start-up.
  programs_.Use(0);
}

void ListPainter::PaintOnScreen(const DrawList& list, Vec2 screenSize) {
  glDisable(GL_DEPTH_TEST);
  const bool fast = resources_.Quality() == GlQuality::Fast;
  opening_ = Vec4(0);
  // Maps pixels to clip space: at a width of 800, x of 0, 400 and 800 becomes -1, 0 and 1. An
  // infinite area turns the search for large runs off.
  Paint(list, ComposeMatrix({-1, -1, 0}, {}, Vec3(2.0f / screenSize, 0)),
        fast ? screenSize.x * screenSize.y * kLargeShareOfScreen : kInfinity);
}

void ListPainter::PaintInWorld(const DrawList& list, const Mat4& worldToClip, bool depthTest,
                               const std::optional<ScreenOpening>& opening) {
  SetGlSwitch(GL_DEPTH_TEST, depthTest);
  // The shader takes a shut radius of 0 as no opening, so a fully closed one is kept just above 0.
  opening_ =
      opening ? Vec4(opening->centre, opening->clear, std::max(opening->shut, 1e-3f)) : Vec4(0);
  Paint(list, worldToClip, kInfinity);
}

void ListPainter::Paint(const DrawList& list, const Mat4& toClip, float largeArea) {
  if (list.IsEmpty()) return;
  toClip_ = toClip;
  glBindVertexArray(array_);
  // The vertex array does not bring this binding back, unlike that of the index buffer, so the
  // upload needs it.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size() * sizeof(Vertex), list.Vertices().data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size() * sizeof(uint32_t),
               list.Indices().data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Later batches must blend over earlier ones, so no depth is written. Paint turns writing on
  // again at the end, because clearing the depth buffer obeys this mask too.
  glDepthMask(GL_FALSE);

  for (const DrawList::Batch& batch : list.Batches()) {
    ApplyClipAndStencil(batch);
    if (largeArea < kInfinity && batch.textureCount > 0) {
      PaintLargeRunsApart(list, batch, largeArea);
    } else {
      PaintRun(batch, batch.firstIndex, batch.firstIndex + batch.indexCount, nullptr);
    }
  }
  ApplyClipAndStencil({});
  glDepthMask(GL_TRUE);
}

// Small runs pile up from `unpainted` and are drawn just before the next large one, which keeps
// the painting order. With indices 0 to 5 small, 6 to 11 large and 12 to 17 small, the calls cover
// 0-6, 6-12 and 12-18.
void ListPainter::PaintLargeRunsApart(const DrawList& list, const DrawList::Batch& batch,
                                      float largeArea) {
  const auto vertexAt = [&](uint32_t index) { return &list.Vertices()[list.Indices()[index]]; };
  const uint32_t batchEnd = batch.firstIndex + batch.indexCount;
  uint32_t unpainted = batch.firstIndex;
  for (uint32_t first = unpainted, end = first; first < batchEnd; first = end) {
    const Vertex* lead = vertexAt(first);
    float area = 0;
    // The first step compares `lead` with itself, so `end` moves on by at least one triangle. A
    // triangle is judged by its first corner, so its corners must agree in slot and flags.
    for (; end < batchEnd; end += 3) {
      const Vertex* next = vertexAt(end);
      if (next->slot != lead->slot || next->flags != lead->flags) break;
      area += TriangleArea(list, end);
    }
    if (area < largeArea) continue;
    PaintRun(batch, unpainted, first, nullptr);
    PaintRun(batch, first, end, lead);
    unpainted = end;
  }
  PaintRun(batch, unpainted, batchEnd, nullptr);
}

void ListPainter::PaintRun(const DrawList::Batch& batch, uint32_t first, uint32_t end,
                           const Vertex* alike) {
  if (first >= end) return;
  static constexpr const char* kSamplers[] = {"texture0", "texture1", "texture2", "texture3"};
  std::span<const Asset<Texture>> textures(batch.textures.data(), batch.textureCount);
  // The one texture in use moves to unit 0, whatever its slot, which is why kListSoleTexture
  // replaces the slot switches below.
  if (alike) {
    const bool plain = alike->slot == Vertex::kNoTexture;
    textures = plain ? textures.first(0) : textures.subspan(alike->slot, 1);
  }

  const uint8_t flags = alike ? alike->flags : batch.flags;
  // One texture gives 1 and two give 3, the bits of the first two slots; three or four give 7.
  unsigned variant =
      textures.size() > 2 ? kListSlot0 | kListSlot1 | kListSlots2And3 : (1u << textures.size()) - 1;
  if (alike && !textures.empty()) variant = kListSoleTexture;
  if (flags & Vertex::kField) variant |= kListField;
  if (flags & Vertex::kGrey) variant |= kListGrey;
  if (batch.stencil != DrawList::Stencil::Keep) variant |= kListMask;

  GlProgram& program = programs_.Use(variant);
  program.Set("toClip", toClip_);
  program.Set("opening", opening_);
  for (int unit = 0; unit < std::ssize(textures); ++unit) {
    resources_.Bind(*textures[unit], unit);
    program.Set(kSamplers[unit], unit);
  }
  resources_.DrawTriangles(first, end - first);
}

}  // namespace engine
