/*
 * Turns a controller's JSON document into an AnimatorController whose parameters, clips and states
 * refer to one another by index. The form structs hold the document's values as read;
 * ControllerReader then checks them and builds the result. Parameters have to come first, because
 * conditions and blend axes are resolved against the finished list, while clips are gathered as
 * states name them. Faults in states and any-state transitions are collected, and the controller
 * is handed out only when there were none.
 */
#include "engine/animator/animator_controller.h"

#include <fmt/format.h>

#include "engine/templates/document_expander.h"

namespace engine {
namespace {

using Controller = AnimatorController;

struct ClipForm {
  void Fields(FieldList& fields) {
    fields.Add("clip", motion);
    fields.Add("slot", slot);
    fields.Add("loop", loop);
    fields.Add("events", events);
  }

  Asset<AnimationClip> motion;
  std::string slot;
  // Optional so that ClipIndex can tell an unset loop, which follows the clip's own, from an
  // explicit false.
  std::optional<bool> loop;
  std::vector<AnimationEvent> events;
};

struct PointForm : ClipForm {
  void Fields(FieldList& fields) {
    ClipForm::Fields(fields);
    fields.Require("at", at);
  }

  Vec2 at;
};

struct StateForm : ClipForm {
  void Fields(FieldList& fields) {
    ClipForm::Fields(fields);
    fields.Add("speed", speed);
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("blend", blend);
    fields.Add("transitions", transitions);
  }

  float speed = 1;
  // The axes stay nodes until ReadState resolves them, so that an unknown parameter can be
  // reported at its own place; null means the axis is not used.
  DataNode x;
  DataNode y;
  std::vector<PointForm> blend;
  std::vector<DataNode> transitions;
};

struct TransitionForm {
  void Fields(FieldList& fields) {
    fields.Require("to", to);
    fields.Add("when", when);
    fields.Add("exitTime", exitTime);
    fields.Add("seconds", seconds);
  }

  DataNode to;
  DataNode when = DataNode::Map();
  std::optional<float> exitTime;
  float seconds = 0.2f;
};

struct RangeForm {
  void Fields(FieldList& fields) {
    fields.Add("above", above);
    fields.Add("below", below);
  }

  float above = -kInfinity;
  float below = kInfinity;
};

struct LayerForm {
  void Fields(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("weight", weight);
    fields.Require("states", states);
    fields.Add("anyState", anyState);
  }

  std::string name;
  float weight = 1;
  DataNode states;
  std::vector<DataNode> anyState;
};

/// The file is its first layer.
struct ControllerForm : LayerForm {
  void Fields(FieldList& fields) {
    LayerForm::Fields(fields);
    fields.Add("parameters", parameters);
    fields.Add("layers", layers);
  }

  DataNode parameters = DataNode::Map();
  std::vector<LayerForm> layers;
};

class ControllerReader {
 public:
  explicit ControllerReader(const AssetFile& file) : file_(file) {}

  Controller Read() {
    const auto form = ReadValue<ControllerForm>(
        ExpandDocument(file_.ReadJson(), file_.source, Controller::kEndings));
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept;
    // "enemies/wolf" becomes "wolf".
    controller_.name = file_.name.substr(file_.name.rfind('/') + 1);
    for (const DataNode& parameter : form.parameters.AsMap()) AddParameter(parameter);
    AddLayer(form);
    for (const LayerForm& layer : form.layers) AddLayer(layer);
    errors_.ThrowIfAny();
    return std::move(controller_);
  }

 private:
  void AddParameter(const DataNode& node) {
    Controller::Parameter parameter{node.Key(), ParameterIdOf(node.Key())};
    if (node.IsNumber()) {
      parameter.initial = node.AsFloat();
    } else if (node.IsBool()) {
      parameter.type = Controller::ParameterType::Bool;
      parameter.initial = node.AsBool();
    } else if (node.IsText() && node.AsText() == "trigger") {
      parameter.type = Controller::ParameterType::Trigger;
    } else {
      node.Fail("a parameter is a number, true, false or \"trigger\"");
    }
    controller_.parameters.push_back(std::move(parameter));
  }

  // Gives the place in the controller's list, which is what conditions and axes store. It relies
  // on Fail not returning: past that line an unknown name would yield an index one beyond the end.
  size_t ParameterIndex(const std::string& name, const DataNode& place) const {
    const auto& all = controller_.parameters;
    const auto found = std::ranges::find(all, name, &Controller::Parameter::name);
    if (found == all.end()) place.Fail(fmt::format("unknown parameter \"{}\"", name));
    return found - all.begin();
  }

  void AddLayer(const LayerForm& form) {
    if (form.states.AsMap().empty()) form.states.Fail("a layer needs a state");
    Controller::Layer layer{form.name, form.weight};
    for (const DataNode& state : form.states.AsMap()) {
      // One faulty state does not stop the others from being read. Its absence shifts the later
      // indexes in layer.states, but ThrowIfAny then keeps the controller from being returned.
      errors_.Try([&] { layer.states.push_back(ReadState(state, form.states)); });
    }
    errors_.Try([&] { layer.anyState = ReadTransitions(form.anyState, form.states); });
    controller_.layers.push_back(std::move(layer));
  }

  Controller::State ReadState(const DataNode& node, const DataNode& states) {
    const auto form = ReadValue<StateForm>(node, {&file_.source});
    if (form.speed < 0) node.Fail("a state's speed cannot be negative");
    Controller::State state{.name = node.Key(), .speed = form.speed};
    // A state without a blend list becomes a single point, so playback has only one form to
    // handle; with a list, the clips come from its points alone.
    if (form.blend.empty()) state.points.push_back({ClipIndex(form, node)});
    for (const PointForm& point : form.blend)
      state.points.push_back({ClipIndex(point, node), point.at});
    if (!form.x.IsNull()) state.xParameter = ParameterIndex(form.x.AsText(), form.x);
    if (!form.y.IsNull()) state.yParameter = ParameterIndex(form.y.AsText(), form.y);
    state.transitions = ReadTransitions(form.transitions, states);
    return state;
  }

  /// States that name the same clip share it; only the first may say how it plays.
  size_t ClipIndex(const ClipForm& form, const DataNode& place) {
    const std::string name = form.slot.empty() && form.motion ? form.motion->name : form.slot;
    auto& clips = controller_.clips;
    const auto known = std::ranges::find(clips, name, &ControllerClip::name);
    if (known == clips.end()) {
      const bool loop = form.loop.value_or(form.motion && form.motion->loop);
      clips.push_back(
          std::make_shared<ControllerClip>(ControllerClip{name, form.motion, loop, form.events}));
      return clips.size() - 1;
    }
    // A later use must name the same motion and leave loop and events out. If the first use put
    // clip A in slot "attack", a second use of that slot with clip B fails, and so does one that
    // repeats A but sets a loop.
    if ((*known)->motion != form.motion || form.loop || !form.events.empty()) {
      place.Fail(
          fmt::format("the clip \"{}\" is set up by an earlier state; name this use of it "
                      "with \"slot\"",
                      name));
    }
    return known - clips.begin();
  }

  std::vector<Controller::Transition> ReadTransitions(const std::vector<DataNode>& nodes,
                                                      const DataNode& states) const {
    std::vector<Controller::Transition> transitions;
    for (const DataNode& node : nodes) {
      const auto form = ReadValue<TransitionForm>(node);
      const DataNode* target = states.Find(form.to.AsText());
      if (!target) form.to.Fail(fmt::format("unknown state \"{}\"", form.to.AsText()));
      Controller::Transition& transition = transitions.emplace_back();
      // The index comes from the document's state map, not from the layer being built, so a
      // transition can lead to a state that is read later. It matches layer.states because
      // AddLayer reads the same map in the same order.
      transition.to = target - states.Items().data();
      for (const DataNode& each : form.when.AsMap())
        transition.conditions.push_back(ReadCondition(each));
      // Without conditions the state plays through once before it leaves; with conditions it may
      // leave at once. An exitTime in the file overrides either.
      transition.exitTime = form.exitTime.value_or(transition.conditions.empty() ? 1 : 0);
      transition.seconds = form.seconds;
    }
    return transitions;
  }

  Controller::Condition ReadCondition(const DataNode& node) const {
    RangeForm range;
    // Bools and triggers are stored as 0 or 1, so true becomes "above 0.5" and false "below 0.5".
    // A range that gives only "above" leaves the upper bound at infinity.
    if (node.IsBool()) {
      (node.AsBool() ? range.above : range.below) = 0.5f;
    } else {
      LoadValue(range, node);
    }
    return {ParameterIndex(node.Key(), node), range.above, range.below};
  }

  const AssetFile& file_;
  Controller controller_;
  DataErrors errors_;
};

}  // namespace

Asset<AnimatorController> AnimatorController::Decode(const AssetFile& file) {
  return std::make_shared<AnimatorController>(ControllerReader(file).Read());
}

}  // namespace engine
