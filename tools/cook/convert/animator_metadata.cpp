/*
 * Builds the metadata of an animator controller from its decoded form, numbering states, clips and
 * events by their place in their lists, and returns it beside the unchanged controller file.
 */
#include "cook/convert/animator_metadata.h"

#include "engine/animator/animator_controller.h"

namespace zavudu::cook {
namespace {

using engine::AnimatorController;
using engine::DataNode;

constexpr char kMetadataFile[] = "meta.json";

/// Appends a record whose id is its position.
DataNode& AddRecord(DataNode& list, const std::string& name) {
  // The id is taken before the append, so the first record gets 0. Event ids therefore start again
  // at 0 for each clip.
  const auto id = static_cast<int>(list.Items().size());
  DataNode& record = list.Append(DataNode::Map());
  record.Set("id", id);
  record.Set("name", name);
  return record;
}

DataNode DescribeClips(const AnimatorController& controller) {
  DataNode clips = DataNode::List();
  for (const auto& clip : controller.clips) {
    DataNode& record = AddRecord(clips, clip->name);
    record.Set("duration", clip->Length());
    record.Set("loop", clip->loop);
    DataNode& events = record.Set("events", DataNode::List());
    for (const auto& event : clip->events)
      AddRecord(events, event.name).Set("moment", event.moment);
  }
  return clips;
}

DataNode DescribeLayer(const AnimatorController::Layer& layer) {
  DataNode record = DataNode::Map();
  record.Set("name", layer.name);
  DataNode& states = record.Set("states", DataNode::List());
  for (const AnimatorController::State& state : layer.states) {
    // Only a state with exactly one point names its clip. One that blends several points, or has
    // none, gets -1.
    const int clip = state.points.size() == 1 ? static_cast<int>(state.points[0].clip) : -1;
    AddRecord(states, state.name).Set("clip", clip);
  }
  return record;
}

}  // namespace

Files DescribeController(const engine::AssetFile& file) {
  Files files = {{file.path, file.Read()}};
  // The bundle's own metadata is left out of the result, and the controller is then not even
  // decoded.
  if (file.source.HasFile(kMetadataFile)) return files;
  const auto controller = AnimatorController::Decode(file);
  DataNode meta = DataNode::Map();
  meta.Set("name", controller->name);
  // Only the first layer is described, so the controller must have at least one.
  meta.Set("layers", DataNode::List({DescribeLayer(controller->layers.front())}));
  meta.Set("clips", DescribeClips(*controller));
  files[kMetadataFile] = meta.ToJson();
  return files;
}

}  // namespace zavudu::cook
