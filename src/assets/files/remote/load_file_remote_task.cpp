/*
 * Drives a download from the first request to the filled holder. OnStart creates a transfer and
 * subscribes to the frame updates; Update then watches its byte count and completion. A stall or
 * an error goes through TryRestartOrSwitchUrl, which replaces www_ with a new attempt, on the next
 * hosting if need be; when that refuses, the task ends. A completed transfer goes to HandleLoaded,
 * which fills the holder through FileWwwUtils and sets State. currentUrlIndex_ and startCounter_
 * together say which attempt is running.
 */
#include "assets/files/remote/load_file_remote_task.h"

#include <span>

#include "assets/files/file_events.h"
#include "assets/files/file_holder.h"
#include "assets/files/files_developer_settings.h"
#include "assets/files/remote/file_www_utils.h"
#include "assets/files/remote/http_download_task.h"
#include "core/errors/exc.h"
#include "core/net/http_request_utils.h"
#include "core/time/engine_events.h"
#include "engine/loop/time.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

/// 100-nanosecond units since the start of the year 1, as the servers' clients count them.
int64_t UtcTicks() {
  constexpr int64_t kTicksToUnixEpoch = 621355968000000000;
  // One second after the Unix epoch this gives 1000 * 10000 + 621355968000000000 =
  // 621355968010000000.
  return engine::time::UtcMilliseconds() * 10000 + kTicksToUnixEpoch;
}

}  // namespace

LoadFileRemoteTask& LoadFileRemoteTask::AttachTo(FileHolder& holder) {
  auto task = std::make_unique<LoadFileRemoteTask>(holder);
  LoadFileRemoteTask& attached = *task;
  holder.SetFileGetter(std::move(task));
  return attached;
}

LoadFileRemoteTask::LoadFileRemoteTask(FileHolder& holder)
    : LoadFileTask(holder), url_(holder.args().remoteUrl) {
  const LoadFileArgs& args = holder.args();
  // An address with "://" gets no hostings. For others the request's own hostings replace the
  // defaults and are not added to them. This must come before the Url() check below, which reads
  // hostingUrls_.
  if (!IsCompleteUrl(url_)) hostingUrls_ = args.hostings.empty() ? args.defaultHostings : args.hostings;
  addSalt_ = args.forceRefresh;
  if (Url().empty()) Exc::Report(ExcMap::TASK_ERROR, "Load file www", ToString(), "missing url argument");
  if (FilesDeveloperSettings::slowFileLoading) sleepDebug = 60;
}

LoadFileRemoteTask::~LoadFileRemoteTask() = default;

std::string LoadFileRemoteTask::Url() const {
  // A lone address is tried once, so that moving on past it ends the task.
  if (hostingUrls_.empty()) return currentUrlIndex_ == 0 ? url_ : std::string();
  // With hostings "x/" and "y/" and the address "a.png", index 0 gives "x/a.png", 1 gives
  // "y/a.png" and 2 gives empty text. No slash is added between the parts.
  if (currentUrlIndex_ < static_cast<int>(hostingUrls_.size())) {
    return hostingUrls_[currentUrlIndex_] + url_;
  }
  return {};
}

int LoadFileRemoteTask::RestartCounter() const {
  return File().args().restartCounter.value_or(RESTART_COUNT);
}

void LoadFileRemoteTask::OnStart() {
  InvokeStarted();
  if (Url().empty()) {
    State = LoadState::Errored;
    return InvokeLoaded();
  }
  if (State == LoadState::Errored || State == LoadState::Loaded) return InvokeLoaded();
  if (www_) return ReSubscribe();
  CreateWww(0);
  SubscribeToEngineUpdate();
}

void LoadFileRemoteTask::CreateWww(float delay) {
  const std::string url = Url();
  File().UpdateUrls(url);
  lastBytesTransfered_ = 0;
  retryCounter_ = DurationFramesCounter(5, 10);
  // The salt goes into the requested address only; Url() and the address given to the holder stay
  // without it.
  const std::string address = addSalt_ ? url + "?t=" + std::to_string(UtcTicks()) : url;
  www_ = std::make_unique<WebRequestHttpDownloadTask>(address);
  // Must be set before the start, which compares it with 0 for the debugRetryLoad switch.
  www_->attempt = startCounter_;
  if (File().args().form) {
    www_->StartPost(*File().args().form, delay);
  } else {
    www_->StartGet(delay, File().Type());
  }
}

void LoadFileRemoteTask::Update() {
  if (www_) www_->Update();
  // The first Update does not advance the stall counter; it begins with the second.
  if (debuggerDelayHack_) {
    debuggerDelayHack_ = false;
  } else {
    retryCounter_.Update();
  }
  if (sleepDebug && *sleepDebug > 0) {
    --*sleepDebug;
    return;
  }
  if (disposed_ || !www_) {
    LoadFileTask::Unsubscribe();
    Exc::Report(ExcMap::RUNTIME_WARNING, "Loading remove task was interrupted", ToString(),
                Format("Loading {0} was interrupted", Url()));
    return Complete();
  }
  const uint64_t transferred = www_->BytesTransferred();
  // A change in the byte count restarts the stall timer. Under debugLoadProgess changes are
  // ignored, so a transfer that is merely slow is treated as stalled.
  if (transferred != lastBytesTransfered_ && !FilesDeveloperSettings::debugLoadProgess) {
    lastBytesTransfered_ = transferred;
    retryCounter_.Reset();
  } else if (retryCounter_.Complete() && !www_->Completed()) {
    if (TryRestartOrSwitchUrl()) {
      Log::Info("error downloading file - no progress, retry {0} url:{1}", startCounter_, Url());
      return;
    }
    return GiveUpStalled();
  }
  if (www_->Completed()) HandleCompleted();
}

void LoadFileRemoteTask::GiveUpStalled() {
  const LoadFileArgs& args = File().args();
  ReportUnlessQuiet(args.silent || args.errorless, ExcMap::HTTP_CONNECTION_TIME_MAXED_OUT, {},
                    Url());
  LoadFileTask::Unsubscribe();
  www_.reset();
  InvokeLoaded();
  disposed_ = true;
}

void LoadFileRemoteTask::HandleCompleted() {
  if (www_->HasError()) {
    // Copied first, because a restart replaces www_ and its message is lost with it. If no restart
    // is left, the failed www_ stays in place for HandleLoaded to read.
    const std::string error = www_->ErrorMessage();
    if (TryRestartOrSwitchUrl()) {
      Log::Info("error downloading file - {0}, retry {1} url:{2}", error, startCounter_, Url());
      return;
    }
    ReportUnlessQuiet(File().args().errorless, ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, {},
                      File().args().actualUrl);
  }
  LoadFileTask::Unsubscribe();
  HandleLoaded();
}

// Returns false before touching anything once the restarts are used up. The counter is raised
// before the delay is looked up, so the first restart asks for delay 1, and CreateWww hands the
// same number to the new transfer.
bool LoadFileRemoteTask::TryRestart() {
  if (startCounter_ >= RestartCounter()) return false;
  const LoadFileArgs& args = File().args();
  if (!args.errorless && args.context) args.context->events.Invoke<LoadingRestarted>();
  ++startCounter_;
  if (www_) www_->Dispose();
  const auto timings = EngineEventInfo::IsPlaying
                           ? std::span<const int32_t>(HttpRequestUtils::RETRY_DELAY_TIMINGS_FAST)
                           : std::span<const int32_t>(HttpRequestUtils::RETRY_DELAY_TIMINGS_LONG);
  CreateWww(static_cast<float>(HttpRequestUtils::GetRetryDelay(startCounter_, timings)));
  return true;
}

// With a limit of 5, startCounter_ runs from 0 to 5 on the first hosting. A switch sets it to 0
// and TryRestart raises it to 1 at once, so a later hosting gets 1 to 5. Past the last hosting the
// counter keeps its 5, and the second TryRestart refuses.
bool LoadFileRemoteTask::TryRestartOrSwitchUrl() {
  if (TryRestart()) return true;
  ++currentUrlIndex_;
  if (!Url().empty()) startCounter_ = 0;
  return TryRestart();
}

void LoadFileRemoteTask::HandleLoaded() {
  FileHolder& holder = File();
  const LoadFileArgs& args = holder.args();
  if (www_->HasError()) {
    State = LoadState::Errored;
    ErrorMessage = www_->ErrorMessage();
    ReportUnlessQuiet(args.silent || args.errorless, ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, Url(),
                      ErrorMessage);
  } else if (FileWwwUtils::SaveLoadedToFile(holder, *www_, Url(),
                                            {this, &LoadFileRemoteTask::SaveBytesForCache})) {
    State = LoadState::Loaded;
  } else {
    // What came is not what was asked for: nothing of it may reach the cache.
    State = LoadState::Errored;
    ErrorMessage = Format("unreadable {0} from {1}", zavudu::ToString(holder.Type()), args.actualUrl);
    ReportUnlessQuiet(args.silent || args.errorless, ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, Url(),
                      ErrorMessage);
  }
  InvokeLoaded();
}

void LoadFileRemoteTask::Unload() {
  // Read before www_ is dropped below, since afterwards a running task could not be told from an
  // idle one.
  const bool running = www_ && !Done;
  disposed_ = true;
  if (www_) www_->Dispose();
  www_.reset();
  LoadFileTask::Unload();
  if (!running) return;
  LoadFileTask::Unsubscribe();
  State = LoadState::Unloaded;
  Exc::Report(ExcMap::RUNTIME_WARNING, "Loading remove task was interrupted", ToString(),
              Format("Loading {0} was interrupted", Url()));
  if (!IsCompleted()) Complete();
}

void LoadFileRemoteTask::ReportUnlessQuiet(bool silenced, const char* key,
                                           const std::string& context, const std::string& data) {
  if (!silenced) Exc::Report(key, {}, context, data);
}

}  // namespace zavudu
