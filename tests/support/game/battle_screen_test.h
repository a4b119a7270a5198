#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "support/rules/rules_test.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu::testing {

/// `RulesTest` for one screen of the game on the data folder's own templates, drawn on an
/// offscreen display of `size`: the views of the UI framework, the battle and the shop are known,
/// and the data folder's resources are in the package. Tests make `level_` and the screen.
class BattleScreenTest : public RulesTest {
 protected:
  explicit BattleScreenTest(engine::ScreenSize size);

  /// `LoadRules` with the data folder's English game texts as "lang_texts" beside `tables`, which
  /// are members of a content object: R"("chapters": [{"id": 1}])".
  void LoadRulesWithTexts(std::string_view tables);
  /// Replaces the screen with a canvas that holds the theme's backdrop and `children`, objects of
  /// a template list: R"({"include": "ui/battle/try_weapon"})".
  void BuildScreen(std::string_view children);
  /// A `T` made on the screen and registered with the UI manager of `level_`.
  template <class T>
  Ref<T> RegisterElement() {
    auto element = std::make_unique<T>();
    EXPECT_TRUE(element->TryInitializeHierarchy(*screen_));
    return level_->GetSharedObject<UIManager>()
        ->RegisterElement(std::move(element))
        .template As<T>();
  }

  /// The object at `path` under the screen; it must exist.
  engine::SceneObject& Part(const std::string& path);
  bool Shown(const std::string& path);
  /// The text of the first label at or under `path`.
  std::string TextOf(const std::string& path);
  /// Taps the button at `path` and lets a frame pass.
  void Press(const std::string& path);
  /// Draws the screen; when ZAVUDU_SHOTS names a folder, saves it there as NAME-WxH.png.
  void Draw(const std::string& name);

  engine::OffscreenDisplay display_;
  engine::ScreenSize size_;
  Ref<Context> level_;
  engine::SceneObject* screen_ = nullptr;
};

}  // namespace zavudu::testing
