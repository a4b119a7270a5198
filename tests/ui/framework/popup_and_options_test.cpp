/*
 * Checks two window pieces on a level context: tooltips made by the popup manager, and the options
 * window that stops the game's time. Tooltips are counted as components in the active scene, and
 * taps go through the engine's input, so the number of steps after each call matters. The options
 * window is driven through its element controller and its real close button, with the time scale
 * read after each change.
 */
#include "core/input/input_manager.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scenes.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/windows/popup_manager.h"
#include "ui/framework/windows/ui_game_options_window.h"
#include "ui_framework_test.h"

namespace zavudu::testing {
namespace {

class Popups : public UiFrameworkTest {
 protected:
  Popups() {
    // The component names in the JSON are looked up when it is built, so they have to be
    // registered first. The template itself is not among the objects that Tips counts, which is
    // why a count of 0 is possible while it lives.
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    template_ = Build(R"({"name": "Tip", "components": {"UIPopupHierarchy": {"label": "Label"}},
                          "children": [{"name": "Label", "components": {"Text": {}}}]})");
    popups_->Template = template_->GetComponent<UIPopupHierarchy>();
  }

  std::unique_ptr<engine::SceneObject> Build(const std::string& json) {
    return engine::BuildObject(engine::DataNode::Parse(json, "test"), engine::Resources());
  }
  size_t Tips() {
    return engine::Get<engine::Scenes>().Active().FindComponents<UIPopupHierarchy>().size();
  }
  /// A tap on nothing; the release comes in the second frame.
  void Tap() {
    // Only the press gets its frame here. The release is handled in the caller's next step, so a
    // test has to step again after Tap.
    engine::Get<engine::Input>().PressTouch(0, {10, 10});
    Step();
    engine::Get<engine::Input>().ReleaseTouch(0);
  }

  std::unique_ptr<engine::SceneObject> template_;
  Ref<PopupManager> popups_ = level_->GetSharedObject<PopupManager>();
};

TEST_F(Popups, ASecondTooltipInOneFrameReplacesTheFirst) {
  // Both calls fall in one frame, before the first could be drawn, and a single tooltip must
  // remain.
  popups_->ShowPopup({.text = "one"});
  popups_->ShowPopup({.text = "two"});
  Step();
  EXPECT_EQ(Tips(), 1u);
  Tap();
  Step(2);
  EXPECT_EQ(Tips(), 0u);
}

TEST_F(Popups, TheReleaseThatOpenedATooltipSparesItAndAnUpdaterMayCloseIt) {
  // Shown by a handler of the release itself.
  const Subscription showing = level_->GetSharedObject<InputManager>()->PointerUp.Subscribe(
      this, [this] { popups_->ShowPopup({.text = "tip"}); });
  Tap();
  Step(2);
  EXPECT_EQ(Tips(), 1u);

  showing.Dispose();
  int asked = 0;
  // The updater answers with a new text to keep the tooltip, or with nothing to close it. The
  // first two answers are "fresh" and the third is empty, so it survives two steps and is gone
  // after four.
  popups_->ShowPopup({.text = "tip", .autoUpdater = {this, [&]() -> std::optional<std::string> {
                                                       if (++asked < 3) return "fresh";
                                                       return std::nullopt;
                                                     }}});
  Step(2);
  EXPECT_EQ(Tips(), 1u);
  Step(2);
  EXPECT_EQ(Tips(), 0u);
}

class OptionsWindow : public UiFrameworkTest {
 protected:
  OptionsWindow() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    // The built object is a temporary that dies at the end of this statement. What the pointer
    // keeps is the instance, which the fixture does not own.
    root_object_ = &engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(R"({"name": "Options", "active": false,
          "components": {"UIGameOptionsWindowHierarchy": {"title": "Title", "closeButton": "Close"}},
          "children": [{"name": "Title", "components": {"Text": {}}},
                       {"name": "Close", "components": {"CloseButtonHierarchy": {}, "Button": {}}}]})",
                                                     "test"),
                             engine::Resources()));
  }

  engine::SceneObject* root_object_ = nullptr;
};

TEST_F(OptionsWindow, AHideBeforeAnyShowKeepsTheTimeScaleAndAShowStopsTheGameUntilClosed) {
  auto window = std::make_unique<UIGameOptionsWindow>();
  ASSERT_TRUE(window->TryInitializeHierarchy(*root_object_));
  const Ref<UIGameOptionsWindow> options =
      ui_->RegisterElement(std::move(window)).As<UIGameOptionsWindow>();
  // A scale of 0.5 and not 1 lets the test tell a restored value from a plain reset.
  engine::time::SetScale(0.5f);
  // Nothing has been saved yet, so a hide at this point must not write a scale back.
  options->SetActive(false);
  EXPECT_EQ(engine::time::Scale(), 0.5f);
  options->SetActive(true);
  EXPECT_EQ(engine::time::Scale(), 0);
  EXPECT_EQ(root_object_->Find("Title")->GetComponent<engine::Text>()->GetText(), "UI_Options");
  root_object_->Find("Close")->GetComponent<engine::Button>()->Clicked.Raise();
  EXPECT_FALSE(options->IsActive());
  EXPECT_EQ(engine::time::Scale(), 0.5f);
  // A second hide in a row must leave the scale as the first one restored it.
  options->SetActive(false);
  EXPECT_EQ(engine::time::Scale(), 0.5f);
}

}  // namespace
}  // namespace zavudu::testing
