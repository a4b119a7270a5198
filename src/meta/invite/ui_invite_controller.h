#pragma once

#include <optional>

#include "meta/invite/ui_invite_views.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

struct LevelArgs;

/// The invitation after a campaign level ("CONTRACTS_INVITE"): to the daily contracts or to the
/// city. Accepting goes to the feature's tab; closing moves on to the next level. The invitation
/// waits under `INVITE_PENDING` as a `ShowAfterLevel` flag until the screen opens. Players of A/B
/// test 9 never see it: showing it accepts at once.
class UIInviteController final : public UIElementControllerOf<UIContractsInviteHierarchy> {
 public:
  static constexpr const char* INVITE_PENDING = "INVITE_SCREEN_PENDING";

  /// The invitation that follows the completed `level`: a waiting one first, else, outside looped
  /// chapters, the contracts (1) when the row offers them and one can be played, else the city (16)
  /// when the row offers it and the city is open. None when nothing follows.
  static std::optional<int32_t> ShouldOpen(const LevelArgs& level, Context& context);

  /// The contracts' (1) or the city's (16).
  static bool IsInvitation(int32_t inviteType);

  std::string ElementId() const override { return "CONTRACTS_INVITE"; }
  void SetActive(bool state) override;

 protected:
  void OnInit() override;
  void OnEnable() override;

 private:
  void Accept();
  void Close();

  int32_t inviteType_ = 0;
};

}  // namespace zavudu
