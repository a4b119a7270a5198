#pragma once

#include "core/context/disposable.h"
#include "ui/framework/actions/hold_button.h"

namespace zavudu {

class ActionsBusController;

/// Something pressable on the bus, which owns it. Dispose it to stop hearing its presses.
class ActionsBusElement : public Tracked, public virtual IDisposable {
 public:
  ActionsBusElement(ActionsBusController& controller, std::string id)
      : elementId(std::move(id)), controller_(controller) {}

  void Dispose() override;
  bool Disposed() const { return disposed_; }
  std::string ToString() const;
  /// Null once its object is gone.
  virtual engine::SceneObject* SceneObject() const = 0;
  /// Acts as a press that no lock can refuse.
  virtual void TryInvoke() = 0;

  std::string elementId;
  /// Tells apart several elements of one id.
  int32_t inGameId = 0;
  /// With false, only the total lockdown refuses it.
  bool lockable = true;

 protected:
  ActionsBusController& controller_;
  /// Owns what listens to the widget.
  Tracked listeners_;

 private:
  bool disposed_ = false;
};

class ActionsBusButton : public ActionsBusElement {
 public:
  ActionsBusButton(ActionsBusController& controller, std::string id, engine::Button& button,
                   Action handler);

  engine::SceneObject* SceneObject() const override;
  void TryInvoke() override;

 protected:
  friend class ActionsBusController;

  virtual void AddClickHandler();
  /// Runs the handler and announces the element, if the controller lets it. With `journalAnswer`
  /// the answer is journalled first, as "Window {window}: {label}", so that the log tells which
  /// way the player left the window: a click of a window's common button does.
  void Handle(bool journalAnswer = false);
  /// Stops hearing the widget; disposal does it.
  void RemoveHandlers() { listeners_.MarkGone(); }

  Ref<engine::Button> button_;

 private:
  Action handler_;
};

/// The release runs its handler even when the press was refused.
class ActionsBusHoldButton final : public ActionsBusButton {
 public:
  ActionsBusHoldButton(ActionsBusController& controller, std::string id, HoldButton& button,
                       Action downHandler, Action upHandler);

  /// Sliding off the button does not count as a release.
  bool IgnoreButtonExit = false;

 private:
  void AddClickHandler() override;
  void HandleUp();
  void HandleExit();

  Action upHandler_;
  bool pressed_ = false;
};

}  // namespace zavudu
