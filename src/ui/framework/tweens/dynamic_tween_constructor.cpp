/*
 * Turns a described sequence into tweens on an engine sequence. Parse resolves key frame names to
 * seconds, lets `customFilter` alter a copy of each description, and hands it to a TweenReader,
 * which finds the target object, chooses one kind of animation and inserts the result at its start
 * time. Errors thrown on the way are reported per tween, so the rest are still built. Callbacks go
 * in last, at the key frames that bear their names. The sequence is paused by Parse, and nothing
 * here plays it.
 */
#include "ui/framework/tweens/dynamic_tween_constructor.h"

#include "core/errors/exc.h"
#include "engine/assets/asset_source.h"
#include "engine/loop/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/text/strings.h"
#include "ui/framework/views.h"

namespace zavudu {
namespace {

namespace tween = engine::tween;
using engine::CornerColors;
using engine::SceneObject;
using engine::ValueTween;
using engine::Vec3;

/// The tweens that a value name stands for: of the whole vector, and of one axis.
struct VectorTweens {
  ValueTween& (*whole)(SceneObject&, Vec3, float);
  ValueTween& (*axis)(SceneObject&, tween::Axis, float, float);
};

// Matches exact lower-case names, so callers lower them first as Parse does; "Scale" would find
// nothing.
std::optional<VectorTweens> FindVectorTweens(const std::string& name) {
  using Name = DynamicTweenValueName;
  if (name == Name::POSITION) return VectorTweens{tween::Move, tween::Move};
  if (name == Name::LOCAL_POSITION) return VectorTweens{tween::LocalMove, tween::LocalMove};
  if (name == Name::SCALE || name == Name::LOCAL_SCALE) {
    return VectorTweens{tween::Scale, tween::Scale};
  }
  if (name == Name::ROTATION || name == Name::EULER_ANGLES) {
    // The member types choose the overload: `tween::Rotate` is the one-axis form here and the
    // whole-vector form for the local names below.
    return VectorTweens{tween::RotateAboutWorld, tween::Rotate};
  }
  if (name == Name::LOCAL_ROTATION || name == Name::LOCAL_EULER_ANGLES ||
      name == Name::LOCAL_ANGLES) {
    return VectorTweens{tween::Rotate, tween::LocalRotate};
  }
  return std::nullopt;
}

// Throws for a path that leads nowhere, which Parse reports; "body.arm" is looked up as
// "body/arm".
SceneObject& FindTarget(SceneObject& root, const std::string& hierarchy) {
  SceneObject* target = root.Find(ReplaceAll(hierarchy, ".", "/"));
  if (!target) throw std::out_of_range(root.Name() + " has no " + hierarchy);
  return *target;
}

/// Adds the tweens of one description to a sequence.
class TweenReader {
 public:
  TweenReader(engine::Sequence& sequence, SceneObject& root, const TweensSettings& settings,
              const DynamicTweenAlphaController& alpha)
      : sequence_(sequence),
        target_(FindTarget(root, settings.hierarchy)),
        settings_(settings),
        alpha_(alpha) {}

  void Read() {
    const auto vector = FindVectorTweens(settings_.valueName);
    auto* camera = target_.GetComponent<engine::Camera>();
    // The first case that fits wins, and the others are ignored: a position with all three axes
    // hides `alpha`, but with only `x` and `z` given an `alpha` comes before them.
    if (vector && settings_.x && settings_.y && settings_.z) {
      const Vec3 goal{Jitter(*settings_.x), Jitter(*settings_.y), Jitter(*settings_.z)};
      Add(vector->whole(target_, goal, settings_.duration));
    } else if (settings_.alpha) {
      if (ValueTween* fade = alpha_.Handle(target_, *settings_.alpha, settings_.duration))
        Add(*fade);
    } else if (settings_.colorGradient) {
      AddGradient(*settings_.colorGradient);
    } else if (settings_.fov && camera) {
      Add(tween::Property(*camera, &engine::Camera::FieldOfView, &engine::Camera::SetFieldOfView,
                          *settings_.fov, settings_.duration));
    } else if (vector) {
      AddAxis(*vector, tween::Axis::X, settings_.x);
      AddAxis(*vector, tween::Axis::Y, settings_.y);
      AddAxis(*vector, tween::Axis::Z, settings_.z);
    }
  }

 private:
  float Jitter(float value) const { return value + settings_.random * engine::Random().Value(); }

  void AddAxis(const VectorTweens& vector, tween::Axis axis, std::optional<float> goal) {
    if (goal) Add(vector.axis(target_, axis, Jitter(*goal), settings_.duration));
  }

  void AddGradient(const TweenColorGradient& goal) {
    AddCorner(&CornerColors::topLeft, goal.topLeft);
    AddCorner(&CornerColors::topRight, goal.topRight);
    AddCorner(&CornerColors::bottomLeft, goal.bottomLeft);
    AddCorner(&CornerColors::bottomRight, goal.bottomRight);
  }

  // Four of these may run at once on one text, so the getter and setter reread the whole gradient
  // and touch only their own corner; a stored copy would undo the other corners' progress.
  void AddCorner(engine::Color CornerColors::*corner, const std::string& hex) {
    auto* text = target_.GetComponent<engine::Text>();
    if (!text || hex.empty()) return;
    const auto get = [=] { return text->GetGradient().*corner; };
    const auto set = [=](engine::Color color) {
      CornerColors gradient = text->GetGradient();
      gradient.*corner = color;
      text->SetGradient(gradient);
    };
    // Goes past Add, so `from` and `relative` have no effect on gradients.
    Insert(tween::To(*text, get, set, ColorUtils::HexToColor(hex), settings_.duration));
  }

  void Add(ValueTween& added) {
    if (settings_.from) added.FromGoal(settings_.relative);
    if (settings_.relative) added.SetRelative();
    Insert(added);
  }

  void Insert(engine::Tween& added) {
    sequence_.Insert(settings_.start, added.SetEase(settings_.ease));
  }

  engine::Sequence& sequence_;
  SceneObject& target_;
  const TweensSettings& settings_;
  const DynamicTweenAlphaController& alpha_;
};

}  // namespace

engine::Sequence& DynamicTweenConstructor::Parse(SceneObject& root,
                                                 const SequenceSettings& settings) {
  if (!sequence) sequence = tween::NewSequence(root);
  sequence->Pause();
  std::map<std::string, float> moments;
  // If a name occurs twice, the later key frame wins.
  for (const TweenKeyFrames& frame : settings.keyframes) moments[frame.name] = frame.moment;

  for (TweensSettings each : settings.tweens) {
    each.valueName = ToLower(each.valueName);
    if (moments.contains(each.startKey)) each.start = moments[each.startKey];
    // The moment itself becomes the length, not the gap from the start: with "hit" at 0.5 as both
    // keys, the tween starts at 0.5 and lasts 0.5 seconds.
    if (moments.contains(each.durationKey)) each.duration = moments[each.durationKey];
    try {
      customFilter(each);
      TweenReader(*sequence, root, each, alphaController_).Read();
    } catch (const std::exception& error) {
      Exc::Report(ExcMap::CONTENT_MISSING_DATA, error);
    }
  }
  for (const auto& [name, callback] : callbacks_) {
    if (moments.contains(name)) sequence->InsertCallback(moments[name], callback);
  }
  return *sequence;
}

bool DynamicTweenConstructor::TryLoadFromResources(SceneObject& root, std::string_view path) {
  const auto settings = engine::Resources().Find<SequenceSettings>(path);
  // Returns before Parse, so `sequence` is left as it was.
  if (!settings || settings->tweens.empty()) return false;
  Parse(root, *settings);
  return true;
}

}  // namespace zavudu
