#include <algorithm>
#include <cstdlib>

#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/views.h"

// The header's energy in the real game: "amount/maximum", a floating label at each change, and a
// tooltip that tells when energy comes back.

namespace zavudu::testing {
namespace {

constexpr int32_t kCoins = 2;
constexpr int32_t kEnergy = 6;

class HeaderTooltip : public GameTest {
 protected:
  HeaderTooltip() { display_.SetDrawing(false); }

  /// Started, consent given, and the first level played from the map, which costs one energy.
  void EnterLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    Step(30);
    Header()->SetActive(true);
    Header()->SetState(HeaderResourcesStateEnum::Common);
    Step();
  }

  Ref<UIHeaderResourcesController> Header() {
    const auto ui = Permanent()->TryFindServiceDebug<UIManager>();
    return ui->TryGetElement<UIHeaderResourcesController>(UiUiElement::HeaderMoney);
  }
  ResourceWidgetHierarchy& Widget(int32_t money) {
    return *Header()->TryGetWidget(money)->hierarchy;
  }
  /// The tooltips on screen.
  static std::vector<UIPopupHierarchy*> Tooltips() {
    std::vector<UIPopupHierarchy*> shown = engine::FindComponents<UIPopupHierarchy>();
    std::erase_if(shown,
                  [](UIPopupHierarchy* each) { return !each->Object().ActiveInHierarchy(); });
    return shown;
  }

  void Draw(const std::string& name) {
    display_.SetDrawing(true);
    Step();
    const engine::Image picture = display_.Capture();
    display_.SetDrawing(false);
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(Format("{0}/{1}.png", folder, name), picture.ToPng());
  }

  engine::OffscreenDisplay display_{engine::ScreenSize{540, 960}};
};

TEST_F(HeaderTooltip, TheEnergyShowsItsMaximumAndTellsWhenItComesBack) {
  EnterLevel();
  EXPECT_EQ(Widget(kEnergy).ValueLabel->GetText(), "9/10");
  for (const ExceptionArgs& report : TakeReports())
    EXPECT_EQ(report.title, "No bundle for the sprite atlas") << report.ToString();

  engine::testing::Tap(*Widget(kEnergy).InfoButton);
  ASSERT_EQ(Tooltips().size(), 1u);
  UIPopupHierarchy& tooltip = *Tooltips().front();
  EXPECT_EQ(tooltip.Object().Parent(), &*Widget(kEnergy).popupAnchor);
  Draw("header_energy_tooltip");
  EXPECT_TRUE(tooltip.label->GetText().starts_with("Next energy in ")) << tooltip.label->GetText();
  // Its text follows the clock.
  const std::string first = tooltip.label->GetText();
  StepSeconds(2);
  EXPECT_NE(tooltip.label->GetText(), first);
  // The next release closes it, and a tap on the widget while it is open opens no second one.
  engine::testing::Tap(*Widget(kEnergy).InfoButton);
  Step();
  EXPECT_TRUE(Tooltips().empty());
  // Once closed, a tap opens it again, and the back key closes it, and only it.
  engine::testing::Tap(*Widget(kEnergy).InfoButton);
  ASSERT_EQ(Tooltips().size(), 1u);
  PressBack();
  EXPECT_TRUE(Tooltips().empty());
  const auto options = [this] {
    const auto window =
        Root().TryFindServiceDebug<UIManager>()->TryGetElement(UiUiElement::GameOptionsWindow);
    return window && window->IsActive();
  };
  EXPECT_FALSE(options()) << "the press went no further";
  // A tap elsewhere closes it too.
  engine::testing::Tap(*Widget(kEnergy).InfoButton);
  EXPECT_EQ(Tooltips().size(), 1u);
  engine::testing::Tap(engine::Vec2(270, 500));
  Step();
  EXPECT_TRUE(Tooltips().empty());

  // Coins have nothing to tell.
  engine::testing::Tap(*Widget(kCoins).InfoButton);
  EXPECT_TRUE(Tooltips().empty());
}

TEST_F(HeaderTooltip, AChangeOfEnergyFloatsItsDifference) {
  EnterLevel();
  TakeReports();
  std::vector<MessageEventArguments> messages;
  Root().GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
      this, [&](const MessageEventArguments& message) { messages.push_back(message); });
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = kEnergy, .Value = 1});
  StepSeconds(1.5);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Message, "+1");
  EXPECT_EQ(messages[0].color, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(Widget(kEnergy).ValueLabel->GetText(), "10/10");
  // Coins float nothing.
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = kCoins, .Value = 5});
  StepSeconds(1.5);
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace zavudu::testing
