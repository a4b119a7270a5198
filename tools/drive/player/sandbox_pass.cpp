/*
 * Drives the shop, the sandbox store, the developer console and the pass's reward window by touch,
 * stepping frames in between so that windows can come in. Buying and claiming look up the next
 * window only after those frames. A missing purchase step throws, whereas a missing reward returns
 * false, so the claim can be tried again on a later step. Nothing is kept here between calls.
 */
#include "sandbox_pass.h"

#include <stdexcept>

#include "console_finger.h"
#include "drive_session.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_test.h"
#include "shop/store/sandbox_store.h"
#include "shop/subscriptions/ui_zavudu_subscription_rewards_window.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/window/ui_purchase_complete_window.h"
#include "shop/window/ui_shop_inner_item_constructor.h"
#include "shop/window/ui_shop_window.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/views.h"

namespace zavudu::drive {
namespace {

constexpr int32_t kPass = 4;
/// Frames for a window to fade in, and for flown icons to land.
constexpr int kFadeFrames = 40;
constexpr int kLandFrames = 180;

void Settle(DriveSession& session, int frames) {
  for (int frame = 0; frame < frames; ++frame) session.Step();
}

// `what` becomes the exception's message when the button is null or no touch reaches it; the name
// for the tap itself goes to Tap separately.
engine::Button& Reachable(const Ref<engine::Button>& button, const char* what) {
  if (!button || !engine::TouchPointOf(*button, true)) throw std::runtime_error(what);
  return *button;
}

engine::SceneObject& PassCard(DriveSession& session) {
  const auto ui = session.Game().Root().TryFindServiceDebug<UIManager>();
  // Without a UI manager the shop stays null, so both cases end in the same throw below.
  const Ref<UIShopWindow> shop =
      ui ? ui->TryGetElement<UIShopWindow>(ShopConstructorUiElement::Shop) : nullptr;
  if (!shop || !shop->TryGetItem(kPass)) throw std::runtime_error("the shop shows no pass");
  shop->ScrollTo(kPass);
  Settle(session, kFadeFrames);
  // The item is asked for again after the frames, not kept from before the scroll.
  return shop->TryGetItem(kPass)->Widget().Hierarchy().Object();
}

}  // namespace

// A full purchase spends 300 frames in Settle: 40 after the scroll, 40 after each of the two buy
// taps and 180 after the confirmation.
void BuyPassInSandbox(DriveSession& session) {
  engine::SceneObject* buy = PassCard(session).Find("Card/Buy");
  if (!buy) throw std::runtime_error("the pass has no buy button");
  session.Tap(Reachable(buy->GetComponent<engine::Button>(), "the pass cannot be bought"),
              "the pass's buy button");
  Settle(session, kFadeFrames);
  const auto sandbox = engine::FindComponent<SandboxPurchaseView>();
  if (!sandbox) throw std::runtime_error("the sandbox store shows no purchase");
  session.Shot("sandbox-store");
  session.Tap(Reachable(sandbox->buy, "the sandbox's buy button is out of reach"),
              "the sandbox's buy button");
  Settle(session, kFadeFrames);
  const auto complete = engine::FindComponent<UIPurchaseCompleteHierarchy>();
  if (!complete || !complete->button) throw std::runtime_error("no purchase was confirmed");
  session.Shot("sandbox-purchase-complete");
  session.Tap(Reachable(complete->button->Button, "the confirmation cannot be closed"),
              "the confirmation's button");
  Settle(session, kLandFrames);
}

void MoveClockADay(DriveSession& session) {
  TapConsoleText(session, "debug");
  session.Step();
  TypeInConsole(session, "filter", "TimeMachine");
  const float thumb = ScrollConsoleTo(session, "TimeMachineDebug.Go.days");
  TypeInConsole(session, "TimeMachineDebug.Go.days", "1");
  session.Shot("sandbox-console-days");
  // The list returns to its left end before Go is tapped, and the next ScrollConsoleTo counts on
  // starting from there.
  ScrollConsoleBack(session, thumb);
  TapConsoleText(session, "TimeMachineDebug.Go");
  TapConsoleText(session, "debug");
  session.Step();
}

bool ClaimPassReward(DriveSession& session) {
  const auto window = engine::FindComponent<UIZavuduSubscriptionRewardsWindowHierarchy>();
  if (!window || !window->getButton || !window->getButton->Button ||
      !engine::TouchPointOf(*window->getButton->Button, true))
    return false;
  Settle(session, kFadeFrames);
  // The window may have gone or been covered meanwhile, by the fade between levels: then a later
  // step tries again.
  const auto settled = engine::FindComponent<UIZavuduSubscriptionRewardsWindowHierarchy>();
  // The checks and the tap use the window found now, not the one from before the wait. A claim
  // settles 40 + 180 = 220 frames, a failure here 40, and a failed first check none.
  if (!settled || !settled->getButton || !settled->getButton->Button ||
      !engine::TouchPointOf(*settled->getButton->Button, true))
    return false;
  session.Shot("sandbox-pass-daily-reward");
  session.Tap(*settled->getButton->Button, "the pass reward's claim button");
  Settle(session, kLandFrames);
  return true;
}

}  // namespace zavudu::drive
