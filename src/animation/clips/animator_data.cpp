/*
 * Turns metadata JSON into an AnimatorData tree. Each record type has a Read function that names
 * its keys, and a RecordReader looks them up in one map node. Lists go back through those
 * functions item by item, so Parse starts at the root and reaches layers, states, clips and
 * events. Parse then checks the clip positions of the first layer's states, and lets errors pass
 * to its caller.
 */
#include "animation/clips/animator_data.h"

#include "engine/data/field_types.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

using engine::DataNode;

/// Reads the members of one record, where the engine's field lists would refuse unknown keys.
class RecordReader {
 public:
  // Only a reference is kept, so the node must outlive the reader.
  explicit RecordReader(const DataNode& node) : node_(node) { node.AsMap(); }

  template <class T>
  const RecordReader& operator()(std::string_view key, T& value) const {
    const DataNode* member = node_.Find(key);
    // An explicit null counts as an absent key: "duration": null leaves the 0 already there.
    if (member && !member->IsNull()) engine::LoadValue(value, *member);
    return *this;
  }

  // Chosen by its third argument. The items are appended, and `read` fills each one in place,
  // nested lists included.
  template <class Record>
  const RecordReader& operator()(std::string_view key, std::vector<Record>& records,
                                 void (*read)(const RecordReader&, Record&)) const {
    const DataNode* member = node_.Find(key);
    if (!member || member->IsNull()) return *this;
    for (const DataNode& item : member->AsList()) read(RecordReader(item), records.emplace_back());
    return *this;
  }

 private:
  const DataNode& node_;
};

void ReadEvent(const RecordReader& read, AnimatorEventData& event) {
  read("id", event.id)("name", event.name)("moment", event.moment);
}

void ReadClip(const RecordReader& read, AnimatorClipDataEntry& clip) {
  read("id", clip.id)("name", clip.name)("duration", clip.duration)("loop", clip.loop);
  read("events", clip.events, ReadEvent);
}

void ReadState(const RecordReader& read, AnimatorStateData& state) {
  read("id", state.id)("name", state.name)("clip", state.clip)("transitions", state.transitions);
}

void ReadTransition(const RecordReader& read, AnimatorTransitionData& transition) {
  read("id", transition.id)("fromState", transition.fromState)("toState", transition.toState);
  read("duration", transition.duration)("offset", transition.offset);
  read("exitTime", transition.exitTime)("hasExitTime", transition.hasExitTime);
}

void ReadLayer(const RecordReader& read, AnimatorLayerData& layer) {
  read("name", layer.name)("states", layer.states, ReadState);
  read("transitions", layer.transitions, ReadTransition);
}

void ReadParameter(const RecordReader& read, AnimatorParameter& parameter) {
  read("name", parameter.name)("type", parameter.type);
}

}  // namespace

AnimatorData AnimatorData::Parse(std::string_view json) {
  const DataNode root = DataNode::Parse(json, "meta");
  const RecordReader read(root);
  AnimatorData data;
  read("name", data.name)("layers", data.layers, ReadLayer)("clips", data.clips, ReadClip);
  read("parameters", data.parameters, ReadParameter);

  // Has to come before front() below, which needs a layer.
  if (data.layers.empty()) root.Fail("there is no layer");
  for (const AnimatorStateData& state : data.layers.front().states) {
    // std::ssize is signed, so a negative position, meaning no clip, passes. With two clips, -1
    // and 1 pass and 2 fails. Later layers are not checked.
    if (state.clip < std::ssize(data.clips)) continue;
    root.Fail(
        Format("the state \"{0}\" plays clip {1}, which is not there", state.name, state.clip));
  }
  return data;
}

}  // namespace zavudu
