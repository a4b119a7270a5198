/*
 * Reads anchors from a name, from two numbers for a single point, or from four for the minimum and
 * then the maximum corner.
 */
#include "engine/ui/layout/anchors.h"

#include <string>

#include "engine/data/field_types.h"

namespace engine {
namespace {

Anchors Named(const DataNode& name) {
  constexpr int kAlignments = 9;
  static const std::string kNames = std::string(EnumNames(Alignment())) +
                                    " Fill Row Column TopEdge BottomEdge LeftEdge RightEdge";
  // Kept in the order of the names added after the alignments: "Column" has index 11, so it takes
  // entry 11 - 9 = 2, centred across and stretched from 0 to 1 in y.
  static const Anchors kStretched[] = {
      {{0, 0}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}, {{0.5f, 0}, {0.5f, 1}}, {{0, 1}, {1, 1}},
      {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}},       {{1, 0}, {1, 1}}};
  const int64_t index = detail::LoadEnum(name, kNames);
  if (index >= kAlignments) return kStretched[index - kAlignments];
  const Vec2 point = FractionOf(static_cast<Alignment>(index));
  return {point, point};
}

}  // namespace

void FieldTraits<Anchors>::Load(Anchors& anchors, const DataNode& node, const LoadContext&) {
  if (node.IsText()) {
    anchors = Named(node);
  } else if (node.AsList().size() == 2) {
    anchors.min = anchors.max = ReadValue<Vec2>(node);
  } else {
    const auto edges = ReadValue<Vec4>(node);
    anchors = {{edges.x, edges.y}, {edges.z, edges.w}};
  }
}

}  // namespace engine
