#pragma once

#include "core/context/context_instance.h"
#include "core/events/reactive.h"
#include "ui/framework/actions/actions_bus_elements.h"

namespace zavudu {

/// Every button of a level goes through here: the bus decides whether a press passes its locks,
/// runs the handler and announces the element. What it registers lasts until disposed, or as the
/// level.
class ActionsBusController final : public SharedObject {
 public:
  Ref<ActionsBusButton> Register(std::string elementId, engine::Button& button, Action handler,
                                 bool lockable = true, int32_t inGameId = 0);
  Ref<ActionsBusHoldButton> RegisterHoldButton(std::string elementId, HoldButton& button,
                                               Action downHandler, Action upHandler,
                                               bool lockable = true, int32_t inGameId = 0,
                                               bool ignoreExit = false);

  bool CheckEnabled(const ActionsBusElement& element) const;
  /// Announces the element, if it is enabled or `checked` says so.
  void InvokeElement(const ActionsBusElement& element, bool checked) const;

  /// A total lockdown refuses even what is not lockable.
  void SetLocked(bool locked, bool totalLockdown);
  /// The one element that passes a soft lock.
  void LockAllBut(ActionsBusElement& element) { onlyAllowedElement_ = element; }
  void LockAllBut(std::string elementId, std::optional<int32_t> inGameId = {});
  /// Undoes `LockAllBut`, not `SetLocked`.
  void UnlockAll();
  bool Locked() const;

  /// With in-game id 0, the first of the id whose object is there. Empty on a miss.
  Ref<ActionsBusElement> GetElement(std::string_view elementId, int32_t inGameId = 0);
  std::vector<Ref<ActionsBusElement>> GetElements(std::string_view elementId);
  void Clear();

  /// The element id and the in-game id.
  Event<const std::string&, int32_t> ElementInvoked;
  Reactive<bool> hardLock;

 protected:
  void OnDispose() override { Clear(); }

 private:
  void AddElement(std::unique_ptr<ActionsBusButton> element, bool lockable, int32_t inGameId);
  void DropDisposed();

  std::vector<std::unique_ptr<ActionsBusElement>> elements_;
  std::string onlyAllowedElementId_;
  std::optional<int32_t> onlyAllowedInGameId_;
  Ref<ActionsBusElement> onlyAllowedElement_;
  bool softLock_ = false;
};

}  // namespace zavudu
