#pragma once

#include "core/context/context_instance.h"
#include "core/developer/debug_method.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace zavudu {

struct UIShootingHierarchy;

/// Developer moves between levels. It is made in the root context on first use: the first call of
/// one of its methods from the console, or the first press of the shooting screen's developer
/// buttons. From then on those buttons go to the next and the previous level, and "Open" offers
/// every level scene.
class DebugLevelUiController final : public SharedObject {
  using Self = DebugLevelUiController;

 public:
  /// Plays the current level again.
  void OnAdminReloadScene();
  void OnAdminLevelNext();
  void OnAdminLevelPrevious();
  void OnAdminPlayCampaign();
  /// Starts the level scene at `levelIndex` of the `Index` order as a test level.
  void GoToLevel(int32_t levelIndex);
  /// Every level scene, labelled by the campaign level or contract that uses it.
  void GoToLevelArguments(DebugMethodArguments& arguments);

  /// For a shooting screen made after start-up: wires its level buttons to the controller, which
  /// the first press makes when it does not exist yet.
  static void OfferOnFirstPress(UIShootingHierarchy& hierarchy);

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  /// Its next and previous buttons run those methods; one screen at a time.
  void Wire(UIShootingHierarchy& hierarchy);
  void Unwire();

  Ref<UIShootingHierarchy> hierarchy_;
};

/// Marks the runtime inspector's object.
class RuntimeHierarchyController final : public engine::Component {
 public:
  /// The inspector's template in the resources.
  static constexpr std::string_view kTemplate = "RuntimeHierarchy";

  /// Shows or hides the inspector, made from its template on first use; without an inspector and
  /// without its template it does nothing.
  static void Toggle();
};

}  // namespace zavudu
