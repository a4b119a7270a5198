/*
 * Posts a form to the game server to learn the player's country and hands a short reply to the
 * model as a command. Control runs in a circle: the address is chosen once, a post is made, and a
 * failed reply arms a timer that posts again. The end of the first try is announced whatever the
 * reply was, because the session decision in `SessionTimeStatisticsSender` waits for it.
 */
#include "services/statistics/sessions/geo_controller.h"

#include "assets/files/http/http_command_task.h"
#include "core/net/signed_form.h"
#include "core/time/engine_timer.h"
#include "core/time/engine_timer_manager.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "foundation/text/strings.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/user_models.h"
#include "services/statistics/hub/statistics_commands.h"

namespace zavudu {
namespace {

constexpr float kResendSeconds = 30;

}  // namespace

GeoController::GeoController() = default;
GeoController::~GeoController() = default;

bool GeoController::IsGeoSet() const {
  const std::string geo =
      GetSharedObject<ISharedModelManager>()->GetNode<UserSharedModel>()->Geo().value_or("");
  return !IsBlank(geo) && geo.size() == CODE_LENGTH;
}

void GeoController::Initialize() {
  if (IsGeoSet()) return;
  if (GetSharedObject<OnlineModel>()->mode == OnlineModel::Mode::Offline) {
    return StartAt(OFFLINE_API_URL);
  }
  const auto apiUrl = [this]() -> std::optional<std::string> {
    const auto& info = GetSharedObject<VersionModel>()->VersionInfo();
    return info ? std::optional(info->api_url) : std::nullopt;
  };
  // The version info may already be there; if not, the parse event brings it, and the lambda reads
  // it afresh then. Info still missing at that point becomes an empty address, which `StartAt`
  // treats as "no server".
  if (const auto url = apiUrl()) return StartAt(*url);
  AddDisposable(context->events.Subscribe<VersionInfoParseCompleted>(
      this, [this, apiUrl] { StartAt(apiUrl().value_or("")); }));
}

void GeoController::OnDispose() {
  if (task_) Retire(std::move(task_));
  if (resendTimer_) resendTimer_->Stop();
  resendTimer_ = {};
}

void GeoController::StartAt(const std::string& url) {
  // Version info without a server would otherwise hold the session back for the whole run.
  if (url.empty()) return GeoRequested();
  geoUrl_ = url;
  TrySetGeo();
}

void GeoController::TrySetGeo() {
  task_ = std::make_unique<HttpWWWFormTask>(geoUrl_, HttpUtils::GetForm("geo"), 0);
  task_->silent = true;
  task_->noUnstableReporting = true;
  task_->maxConnectionDurationOverride = 10;
  task_->Completed.Subscribe(this, &GeoController::HandleCompleted);
  task_->Init(context);
  task_->Start();
}

void GeoController::HandleCompleted() {
  if (!task_ || Disposed()) return;
  // The reply is copied first, because the next line gives the task away.
  const std::string reply = task_->responseText;
  Retire(std::move(task_));
  // A two-letter reply passes, while anything longer, such as an error page, counts as a failed
  // try.
  if (reply == ERROR || reply.size() > CODE_LENGTH) {
    // Offline, the address can never answer: one try releases the session, and no more are made.
    if (GetSharedObject<OnlineModel>()->mode != OnlineModel::Mode::Offline) StartRetryTimer();
  } else {
    SetGeo(reply);
  }
  GeoRequested();
}

void GeoController::SetGeo(const std::string& geo) {
  // Without a commands manager in reach the answer is dropped.
  if (const auto commands = TryGetSharedObject<ISharedCommandsManager>()) {
    commands->Add(SetGeoCommand{.Geo = geo});
  }
}

void GeoController::StartRetryTimer() {
  if (resendTimer_) resendTimer_->Stop();
  resendTimer_ = GetSharedObject<EngineTimerManager>()
                     ->SetTimer(kResendSeconds)
                     ->SetTimeMode(TimeMode::UnscaledTime)
                     ->Subscribe(this, [this] {
                       // The fired timer is let go before the new post, so `StartRetryTimer` and
                       // `OnDispose` don't stop a finished one.
                       resendTimer_ = {};
                       TrySetGeo();
                     });
}

void GeoController::GeoRequested() {
  // The flag is set before the event is raised, since the listener asks `FirstGeoRequested()`
  // during the call and must get true.
  if (std::exchange(firstGeoRequested_, true)) return;
  OnFirstGeoRequested.Invoke();
}

}  // namespace zavudu
