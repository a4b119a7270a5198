#include "assets/files/http/http_command_task.h"

#include "assets/files/http/http_status.h"
#include "assets/files/remote/http_download_task.h"
#include "core/errors/exc.h"
#include "core/net/http_request_utils.h"
#include "core/time/engine_events.h"
#include "engine/loop/time.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

float RealNow() { return static_cast<float>(engine::time::RealSinceStart()); }

}  // namespace

HttpCommandTask::HttpCommandTask(std::string url, std::optional<std::string> postData, int layer) {
  SetData(std::move(url), std::move(postData), layer);
}

HttpCommandTask::~HttpCommandTask() { frames_.Dispose(); }

void HttpCommandTask::SetData(std::string url, std::optional<std::string> postData, int layer) {
  Reset();
  layer_ = layer;
  Url = std::move(url);
  postData_ = std::move(postData);
}

void HttpCommandTask::Reset() {
  const auto& normal = HttpRequestUtils::RETRY_DELAY_TIMINGS;
  retryDelayTimings.assign(normal.begin(), normal.end());
  started = false;
  alwaysRetry = false;
  noUnstableReporting = false;
  retryCount = DEFAULT_RETRY_COUNT;
  postData_.reset();
  silent = false;
  ignoreUnableToConnectError = false;
  startCounter_ = 0;
  responseCode = 0;
  responseText.clear();
  frames_.Dispose();
  if (www_) www_->Dispose();
  www_.reset();
  response.reset();
  postHeaders.clear();
  commandName.clear();
  ProgressableTask::Reset();
}

int HttpCommandTask::MaxConnectionDuration() const {
  return maxConnectionDurationOverride > 0 ? maxConnectionDurationOverride : 5;
}

std::string HttpCommandTask::CommandInfo() const {
  return commandName.empty() || commandName == Url ? Url : Url + " " + commandName;
}

std::map<std::string, std::string> HttpCommandTask::GetResponseHeaders() const {
  auto* web = dynamic_cast<WebRequestHttpDownloadTask*>(www_.get());
  return web ? web->GetResponseHeaders() : std::map<std::string, std::string>{};
}

GlobalEventsController& HttpCommandTask::Bus() const {
  return (layer_ != 0 && context ? context : Context::root)->events;
}

void HttpCommandTask::Start() {
  started = true;
  frames_ = Bus().Subscribe<EngineUpdateEvent>(this, &HttpCommandTask::Update);
  retryCounter_.emplace(static_cast<float>(MaxConnectionDuration()), MaxConnectionFrameCount());
  CreateWww(1, 0);
}

void HttpCommandTask::CreateWww(int /*attempt*/, float delay) {
  delay_ = delay;
  lastBytesTransfered_ = 0;
  started_ = RealNow() + delay;
  retryCounter_->Reset();
  nextProgressReport_ =
      static_cast<float>(maxConnectionDurationOverride > 0 ? maxConnectionDurationOverride - 1
                                                           : 4) -
      delay;
  if (www_) www_->Dispose();
  www_ = std::make_unique<WebRequestHttpDownloadTask>(Url);
  www_->attempt = startCounter_;
  www_->postHeaders = postHeaders;
  StartPost(*www_, delay);
}

void HttpCommandTask::StartPost(HttpDownloadTask& www, float delay) {
  www.StartPost(postData_, delay);
}

double HttpCommandTask::MeanSpeed() const {
  const double seconds = RealNow() - started_;
  return seconds > 0 && www_ ? static_cast<double>(www_->BytesDownloaded()) / seconds : 0;
}

std::string HttpCommandTask::ProgressReport() const {
  if (!www_) return "progress: idle";
  return Format("uploaded:{0:f1}kb downloaded:{1:f1}kb speed:{2:f1}kb/s",
                static_cast<double>(www_->BytesUploaded()) / 1024,
                static_cast<double>(www_->BytesDownloaded()) / 1024, MeanSpeed() / 1024);
}

void HttpCommandTask::Update() {
  if (!www_) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "RemoteHttpCommandTask: Command was interrupted");
    return;
  }
  www_->Update();
  if (www_->Completed()) return OnComplete();
  retryCounter_->Update();
  const float waited = RealNow() - std::max(started_, 0.0f);
  if (static_cast<float>(MaxConnectionDuration()) - waited < nextProgressReport_) {
    nextProgressReport_ -= 1;
    Log::Info("loading progress {1} from {0}", CommandInfo(), ProgressReport());
  }
  const uint64_t downloaded = www_->BytesDownloaded();
  if (downloaded != lastBytesTransfered_ && MeanSpeed() > MIN_DOWNLOAD_SPEED) {
    lastBytesTransfered_ = downloaded;
    retryCounter_->Reset();
  } else if (retryCounter_->Complete()) {
    return RestartOrStop(
        0, Format("no response from server for {0} {1}", MaxConnectionDuration(), ProgressReport()),
        false);
  }
  ReportProgress(www_->Progress());
}

void HttpCommandTask::OnComplete() {
  response = www_->ReceivedData();
  responseText = www_->ResponceText();
  responseCode = www_->ResponseCode();
  if (!ignoreResponceErrors && (www_->HasError() || !HttpStatus::IsSuccess(responseCode))) {
    return RestartOrStop(responseCode, www_->ErrorMessage(), true);
  }
  Finish();
}

void HttpCommandTask::RestartOrStop(int64_t code, const std::string& text, bool withDelay) {
  const bool allowed =
      !HttpStatus::NoRetryRequired(code) && (startCounter_ < retryCount || alwaysRetry);
  if (!allowed) {
    if (!HttpStatus::NoRetryRequired(code)) {
      Log::Info("error, interrupted. {0} {1}", text, CommandInfo());
    }
    return Stop(code, text);
  }
  ++startCounter_;
  const float delay =
      withDelay
          ? static_cast<float>(HttpRequestUtils::GetRetryDelay(startCounter_, retryDelayTimings))
          : 0.0f;
  Log::Info("error, retry count {2}. delay {3}, {0} {1}", text, CommandInfo(), startCounter_,
            delay);
  CreateWww(startCounter_, delay);
}

void HttpCommandTask::Stop(int64_t code, const std::string& text) {
  responseText =
      Format("{0} {3}:{1} {2}", CommandInfo(), www_ ? www_->ErrorMessage() : "", text, code);
  Log::Info("HttpTask silent error:{0}", responseText);
  Finish();
}

void HttpCommandTask::Finish() {
  frames_.Dispose();
  Complete();
  ReportProgress(1);
}

void HttpCommandTask::Dispose() {
  if (started) frames_.Dispose();
  if (www_) www_->Dispose();
  www_.reset();
}

HttpWWWFormTask::HttpWWWFormTask(std::string url, engine::WebForm form, int layer)
    : HttpCommandTask(std::move(url), std::nullopt, layer), wwwForm_(std::move(form)) {}

void HttpWWWFormTask::Reset() {
  wwwForm_.reset();
  HttpCommandTask::Reset();
}

void HttpWWWFormTask::StartPost(HttpDownloadTask& www, float delay) {
  www.StartPost(wwwForm_.value_or(engine::WebForm()), delay);
}

}  // namespace zavudu
