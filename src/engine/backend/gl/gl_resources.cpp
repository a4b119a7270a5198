/*
 * Keeps OpenGL copies of textures and meshes, made when first bound and found by the address of
 * their source. Each copy holds a Lifetime of its source, which tells a live entry from one left
 * by a dead object. A texture's changed rows are sent again as it is bound, while a mesh is sent
 * once, so later changes to a live mesh do not reach its copy. The Bind calls leave their object
 * bound for the drawing that follows.
 */
#include "engine/backend/gl/gl_resources.h"

#include <bit>

namespace engine {
namespace {

/// Beyond this many halvings the sprites of an atlas would bleed into one another.
constexpr int kAtlasLevels = 4;

/// The entry for `source`, and whether it is new. Another object may have had the same address.
template <class Source, class Copy>
std::pair<Copy&, bool> CopyOf(const Source& source,
                              std::unordered_map<const Source*, Copy>& copies) {
  const auto found = copies.find(&source);
  if (found != copies.end() && found->second.source.IsAlive()) return {found->second, false};
  copies.erase(&source);
  // The reference outlasts later insertions, as an unordered_map does not move its elements when
  // it grows.
  return {copies.emplace(&source, Copy{Lifetime(source)}).first->second, true};
}

// Sends rows from `first` up to but not including `end` to the bound texture, with colours
// multiplied by alpha: 200, 100, 50 at alpha 128 become 100, 50, 25. Clear pixels stay all zero,
// and an image without pixels is sent as fully clear.
void UploadRows(const Image& image, int first, int end) {
  std::vector<Color32> rows(static_cast<size_t>(end - first) * image.width, {0, 0, 0, 0});
  if (!image.pixels.empty()) {
    const Color32* from = &image.pixels[static_cast<size_t>(first) * image.width];
    for (Color32 *to = rows.data(), *last = to + rows.size(); to != last; ++to, ++from) {
      if (const int alpha = from->a) {
        *to = Color32(from->r * alpha / 255, from->g * alpha / 255, from->b * alpha / 255, alpha);
      }
    }
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                  rows.data());
}

template <class T>
GlObject FilledBuffer(GLenum target, const std::vector<T>& items) {
  GlObject buffer = GlObject::Buffer();
  glBindBuffer(target, buffer);
  glBufferData(target, items.size() * sizeof(T), items.data(), GL_STATIC_DRAW);
  return buffer;
}

}  // namespace

GLuint GlResources::Bind(const Texture& texture, int unit) {
  const auto [copy, isNew] = CopyOf(texture, textures_);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.name);

  std::pair<int, int> rows = texture.TakeChangedRows();
  if (isNew) {
    // The storage must exist before any rows can be sent into it.
    Allocate(texture);
    rows = {0, texture.Height()};
  }
  if (rows.first < rows.second) {
    UploadRows(texture.Pixels(), rows.first, rows.second);
    if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  }
  return copy.name;
}

void GlResources::Allocate(const Texture& texture) const {
  const TextureOptions& options = texture.Options();
  const int all =
      std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())));
  // A full chain goes down to one pixel: a longer side of 1024 gives 11 levels. Without repeat it
  // stops at 4, from 1024 to 128.
  const int levels = !options.mipmaps ? 1 : options.repeat ? all : std::min(all, kAtlasLevels);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.Width(), texture.Height());

  const GLint shrunken =
      quality_ == GlQuality::Fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? shrunken : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void GlResources::Bind(const Mesh& mesh) {
  const auto [copy, isNew] = CopyOf(mesh, meshes_);
  glBindVertexArray(copy.array);
  if (isNew) Upload(mesh, copy);
}

void GlResources::Upload(const Mesh& mesh, MeshCopy& copy) {
  // Each buffer is still bound as its attribute is set, which ties the two together in the bound
  // vertex array. Types other than float are scaled, so a colour byte of 255 reaches the shader as
  // 1.
  const auto add = [&](GLuint attribute, const auto& items, GLint size, GLenum type) {
    copy.buffers.push_back(FilledBuffer(GL_ARRAY_BUFFER, items));
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, 0, nullptr);
  };
  add(0, mesh.positions, 3, GL_FLOAT);
  add(1, mesh.normals, 3, GL_FLOAT);
  add(2, mesh.colors, 4, GL_UNSIGNED_BYTE);
  add(3, mesh.uvs, 2, GL_FLOAT);
  if (!mesh.influences.empty()) {
    using Influence = Mesh::Influence;
    copy.buffers.push_back(FilledBuffer(GL_ARRAY_BUFFER, mesh.influences));
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, sizeof(Influence), nullptr);
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(Influence),
                          BufferOffset(offsetof(Influence, weights)));
  }
  // The vertex array remembers the index buffer too, so binding the array is enough to draw.
  copy.buffers.push_back(FilledBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices));
}

// Frees the copies of sources that are gone. CopyOf replaces such an entry only if its address is
// used again. The context must be current, as this deletes OpenGL names.
void GlResources::Sweep() {
  const auto isOrphan = [](const auto& entry) { return !entry.second.source.IsAlive(); };
  std::erase_if(textures_, isOrphan);
  std::erase_if(meshes_, isOrphan);
}

void GlResources::DrawTriangles(uint32_t firstIndex, uint32_t indexCount, size_t instances) {
  if (indexCount == 0) return;
  // OpenGL wants bytes here: first index 6 becomes offset 24.
  const void* first = BufferOffset(firstIndex * sizeof(uint32_t));
  if (instances == 1) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, first);
  } else {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, first,
                            static_cast<GLsizei>(instances));
  }
  ++stats.drawCalls;
  // Counts the triangles of every instance: 36 indices drawn 10 times add 120.
  stats.triangles += static_cast<int>(indexCount / 3 * instances);
}

}  // namespace engine
