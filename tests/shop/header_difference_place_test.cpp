#include <cstdlib>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/ui_names.h"

// The real game: on the chapters map, the energy that a level costs floats its "-1" from the
// header's counter, beside it, where it hides none of the amounts, in a small, a tall and a wide
// window. With
// ZAVUDU_SHOTS naming a folder, the pictures are kept there.

namespace zavudu::testing {
namespace {

constexpr int32_t kEnergy = 6;
/// Pixels between the line's plate and the counter that it tells of, at most.
constexpr float kNear = 20;

class HeaderDifferencePlace : public GameTest,
                              public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  HeaderDifferencePlace() : display_(GetParam()) { display_.SetDrawing(false); }

  Ref<UIHeaderResourcesController> Header() {
    const auto ui = Permanent()->TryFindServiceDebug<UIManager>();
    return ui->TryGetElement<UIHeaderResourcesController>(UiUiElement::HeaderMoney);
  }

  /// What the floating line's plate covers on the screen; none while no line shows.
  static std::optional<engine::Rect> Plate() {
    const auto* broadcast = engine::FindComponent<UIBroadcastHierarchy>();
    if (!broadcast || !broadcast->EventRect->Object().ActiveInHierarchy()) return std::nullopt;
    const auto* plate = broadcast->Background->Object().GetComponentInChildren<engine::UiImage>();
    return engine::RectTransform::Of(plate->Object()).WorldRect();
  }

  void Picture(const std::string& name) {
    display_.SetDrawing(true);
    Step();
    const engine::Image picture = display_.Capture();
    display_.SetDrawing(false);
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(Format("{0}/{1}.png", folder, name), picture.ToPng());
  }

  engine::OffscreenDisplay display_;
};

TEST_P(HeaderDifferencePlace, TheSpentEnergysLineHidesNoCounter) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  // The chapters map, under the money bar.
  StepSeconds(3);
  TakeReports();
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = kEnergy, .Value = -1});
  // Grown to its full size, and still rising.
  StepSeconds(0.25);
  const std::optional<engine::Rect> plate = Plate();
  ASSERT_TRUE(plate) << "the line shows";
  const ResourceWidgetHierarchy& energy = *Header()->TryGetWidget(kEnergy)->hierarchy;
  for (const auto* widget : engine::FindComponents<ResourceWidgetHierarchy>()) {
    if (!widget->content || !widget->content->ActiveInHierarchy()) continue;
    const engine::Rect counter = engine::RectTransform::Of(*widget->content).WorldRect();
    EXPECT_FALSE(plate->Overlaps(counter)) << widget->ValueLabel->GetText();
  }
  engine::Rect near = engine::RectTransform::Of(*energy.content).WorldRect();
  near.x -= kNear;
  near.y -= kNear;
  near.width += 2 * kNear;
  near.height += 2 * kNear;
  EXPECT_TRUE(plate->Overlaps(near)) << "beside the energy";
  EXPECT_GE(plate->x, 0) << "whole on the screen";
  EXPECT_LE(plate->Max().x, static_cast<float>(GetParam().width)) << "whole on the screen";
  Picture(Format("header_energy_spent_{0}x{1}", GetParam().width, GetParam().height));
  StepSeconds(1);
  EXPECT_EQ(energy.ValueLabel->GetText(), "9/10");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, HeaderDifferencePlace,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{540, 960},
                                           engine::ScreenSize{1000, 600}),
                         [](const auto& info) {
                           return Format("{0}x{1}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace zavudu::testing
