#pragma once

#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "services/errors/triggers/debug_multitouch_input.h"

namespace zavudu {

/// Draws one gesture kind's squares, and the fingers on the screen, for a tester to see.
class DebugMultitouchMakeupView {
 public:
  explicit DebugMultitouchMakeupView(const DebugMultitouchMakeup& makeup) : makeup(makeup) {}

  /// Takes the current touches.
  void Update();
  /// Each touch as a 30-pixel button labelled with its finger, and each square as a button
  /// labelled with its index, in green bold while it is taken.
  void OnGUI() const;

  const DebugMultitouchMakeup& makeup;

 private:
  std::vector<engine::Touch> touches_;
};

/// A developer's component: while `showRects` is set, polls a touch trigger of `type` and draws its
/// squares over everything. Nothing in release builds.
class DebugMultitouchView final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  bool showRects = false;
  DebugInputType type = DebugInputType::LogReport;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::unique_ptr<DebugMultitouchInput> input_;
  std::unique_ptr<DebugMultitouchMakeupView> view_;
  bool active_ = false;
};

}  // namespace zavudu
