/*
 * Owns the registered buttons and decides through several independent locks whether a press may
 * act. Registration builds an element, hooks it to its widget and returns a reference, while the
 * bus keeps the ownership. A press comes back through `CheckEnabled`, and `InvokeElement` then
 * tells the listeners. Disposed elements stay in the list until the next registration, lookup or
 * clear sweeps them out.
 */
#include "ui/framework/actions/actions_bus_controller.h"

#include "core/config/compile_constants.h"

namespace zavudu {
namespace {

constexpr bool kExtraLogs = CompileConstants::EDITOR;

}  // namespace

Ref<ActionsBusButton> ActionsBusController::Register(std::string elementId, engine::Button& button,
                                                     Action handler, bool lockable,
                                                     int32_t inGameId) {
  auto element = std::make_unique<ActionsBusButton>(*this, std::move(elementId), button, handler);
  // Taken before the move, after which `element` is null.
  const Ref<ActionsBusButton> added = *element;
  AddElement(std::move(element), lockable, inGameId);
  return added;
}

Ref<ActionsBusHoldButton> ActionsBusController::RegisterHoldButton(
    std::string elementId, HoldButton& button, Action downHandler, Action upHandler, bool lockable,
    int32_t inGameId, bool ignoreExit) {
  auto element = std::make_unique<ActionsBusHoldButton>(*this, std::move(elementId), button,
                                                        downHandler, upHandler);
  const Ref<ActionsBusHoldButton> added = *element;
  added->IgnoreButtonExit = ignoreExit;
  AddElement(std::move(element), lockable, inGameId);
  return added;
}

// The order sets the precedence: the hard lock beats everything, then non-lockable elements and
// the one allowed element pass, and only then do the in-game id, the soft lock and the element id
// get their say.
bool ActionsBusController::CheckEnabled(const ActionsBusElement& element) const {
  if (hardLock) return false;
  if (!element.lockable || onlyAllowedElement_ == &element) return true;
  // Tests whether an id is set, not whether it is nonzero, so an allowed id of 0 also restricts.
  // With 7 allowed, an element with 3 is refused here, while one with 7 must still pass the checks
  // below.
  if (onlyAllowedInGameId_ && onlyAllowedInGameId_ != element.inGameId) {
    if (kExtraLogs) {
      Log::Info("Block invocation {0} by in-game id {1}", element.elementId, onlyAllowedInGameId_);
    }
    return false;
  }
  // Stands before the element id check, so an element allowed by its id alone is still refused
  // under a soft lock.
  if (softLock_) return false;
  if (onlyAllowedElementId_.empty() || onlyAllowedElementId_ == element.elementId) return true;
  if (kExtraLogs) Log::Info("Block invocation {0}", element.elementId);
  return false;
}

// `checked` spares a second look at the locks, which the element's own handler may have changed
// since the press was let through.
void ActionsBusController::InvokeElement(const ActionsBusElement& element, bool checked) const {
  if (checked || CheckEnabled(element))
    ElementInvoked.SafeInvoke(element.elementId, element.inGameId);
}

void ActionsBusController::SetLocked(bool locked, bool totalLockdown) {
  softLock_ = locked;
  // Follows every call: locking without `totalLockdown` lifts an earlier hard lock, and unlocking
  // lifts both whatever the second argument is.
  hardLock.Set(locked && totalLockdown);
}

void ActionsBusController::LockAllBut(std::string elementId, std::optional<int32_t> inGameId) {
  // Both values are replaced together, so leaving out the in-game id drops the one set before. The
  // element allowed by reference is not touched.
  onlyAllowedElementId_ = std::move(elementId);
  onlyAllowedInGameId_ = inGameId;
}

void ActionsBusController::UnlockAll() {
  LockAllBut("");
  onlyAllowedElement_.Reset();
}

// Tells that some restriction is set, not that presses are refused: an allowed element counts
// here, yet `CheckEnabled` refuses nothing on its account without another lock.
bool ActionsBusController::Locked() const {
  return softLock_ || hardLock || onlyAllowedInGameId_ || !onlyAllowedElementId_.empty() ||
         onlyAllowedElement_;
}

Ref<ActionsBusElement> ActionsBusController::GetElement(std::string_view elementId,
                                                        int32_t inGameId) {
  for (const Ref<ActionsBusElement>& element : GetElements(elementId)) {
    // With 0 the element's own in-game id does not matter, only that its object exists. With
    // another id the match is by number alone, so the object of the element found may be gone.
    if (inGameId == 0 ? element->SceneObject() != nullptr : element->inGameId == inGameId) {
      return element;
    }
  }
  return nullptr;
}

std::vector<Ref<ActionsBusElement>> ActionsBusController::GetElements(std::string_view elementId) {
  DropDisposed();
  std::vector<Ref<ActionsBusElement>> matches;
  for (const auto& element : elements_) {
    if (element->elementId == elementId) matches.push_back(*element);
  }
  return matches;
}

void ActionsBusController::Clear() {
  // `Dispose` only marks an element, so the list does not change under this loop; the sweep after
  // it empties the list.
  for (const auto& element : elements_) element->Dispose();
  DropDisposed();
}

void ActionsBusController::AddElement(std::unique_ptr<ActionsBusButton> element, bool lockable,
                                      int32_t inGameId) {
  element->lockable = lockable;
  element->inGameId = inGameId;
  // Called from here and not from the element's constructor, where the virtual call would not
  // reach the hold button's override.
  element->AddClickHandler();
  DropDisposed();
  elements_.push_back(std::move(element));
}

void ActionsBusController::DropDisposed() {
  for (auto& element : elements_) {
    // A handler can dispose of its own button and then register another, which leads here while
    // `TryInvoke` is still running on the old one. The element is therefore handed to `Retire` and
    // not destroyed on the spot; the emptied slots are erased after the loop.
    if (element->Disposed()) Retire(std::move(element));
  }
  std::erase(elements_, nullptr);
}

}  // namespace zavudu
