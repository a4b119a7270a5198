/*
 * Runs one web request and gives its response as bytes, text, a bundle, a texture or a clip. The
 * base class decides when a start happens, at once or from Update after the delay, and then calls
 * OnStartGet or OnStartPost, which send through the engine's web client. Send creates www_, which
 * the queries read; while it is null, completion and error are false and sizes are zero. Decoded
 * results are kept until Dispose.
 */
#include "assets/files/remote/http_download_task.h"

#include <stdexcept>

#include "assets/files/files_developer_settings.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/images/image.h"
#include "engine/images/texture.h"
#include "engine/loop/engine.h"
#include "engine/net/web_client.h"
#include "foundation/text/format.h"

namespace zavudu {

// The type is stored for the later check in AudioClip. When debugRetryLoad holds back attempt 0,
// no request exists and Completed stays false, so LoadFileRemoteTask's stall timer brings on the
// restart that does load.
void HttpDownloadTask::StartGet(float delay, FileType type) {
  fileType = type;
  if (FilesDeveloperSettings::debugRetryLoad && attempt == 0) return;
  StartOrWait(delay, true);
}

void HttpDownloadTask::StartPost(std::optional<std::string> bytes, float delay) {
  PostData = std::move(bytes);
  if (FilesDeveloperSettings::debugRetryLoad && attempt == 0) return;
  StartOrWait(delay, false);
}

void HttpDownloadTask::StartPost(engine::WebForm form, float delay) {
  WwwForm = std::move(form);
  if (FilesDeveloperSettings::debugRetryLoad && attempt == 0) return;
  StartOrWait(delay, false);
}

// A delay of 0 or less sends inside this call, so postHeaders must be filled before it. A longer
// one only sets a flag, and nothing is sent unless the owner keeps calling Update.
void HttpDownloadTask::StartOrWait(float delay, bool get) {
  if (delay <= 0) return get ? OnStartGet() : OnStartPost();
  delayCounter_.Set(delay, FRAME_COUNT);
  (get ? getDelayed_ : postDelayed_) = true;
}

void HttpDownloadTask::Update() {
  if (!getDelayed_ && !postDelayed_) return;
  delayCounter_.Update();
  if (!delayCounter_.Complete()) return;
  if (getDelayed_) {
    getDelayed_ = false;
    OnStartGet();
  } else {
    postDelayed_ = false;
    OnStartPost();
  }
}

void HttpDownloadTask::Dispose() {
  postHeaders.clear();
  getDelayed_ = postDelayed_ = false;
}

WebRequestHttpDownloadTask::WebRequestHttpDownloadTask(std::string url)
    : HttpDownloadTask(std::move(url)) {}

WebRequestHttpDownloadTask::~WebRequestHttpDownloadTask() = default;

void WebRequestHttpDownloadTask::Send(engine::WebQuery query) {
  for (const auto& [name, value] : postHeaders) query.headers.emplace_back(name, value);
  www_ = engine::Engine::Current().Get<engine::WebClient>().Send(std::move(query));
}

void WebRequestHttpDownloadTask::OnStartGet() { Send({Url}); }

void WebRequestHttpDownloadTask::OnStartPost() {
  // A form wins over PostData. It leaves rawPost_ false, which makes BytesUploaded report 0 and
  // Progress follow the download alone.
  if (WwwForm) return Send({Url, *WwwForm});
  rawPost_ = true;
  Send({Url, PostData.value_or(std::string())});
}

void WebRequestHttpDownloadTask::Dispose() {
  HttpDownloadTask::Dispose();
  www_.reset();
  cachedAssetBundle_.reset();
  cachedTexture2D_.reset();
  cachedAudioClip_.reset();
  cachedData_.reset();
  cachedText_.reset();
  // Without this, a request sent after Dispose would get null for each kind the old one had tried.
  bundleTried_ = textureTried_ = clipTried_ = false;
}

bool WebRequestHttpDownloadTask::Completed() const { return www_ && www_->IsDone(); }

bool WebRequestHttpDownloadTask::HasError() const { return www_ && !www_->Error().empty(); }

int64_t WebRequestHttpDownloadTask::ResponseCode() const { return www_ ? www_->Status() : 0; }

std::string WebRequestHttpDownloadTask::ErrorMessage() const {
  if (!www_) return {};
  return Format("status:{0} msg:{1} err:{2}", www_->Status(), www_->Body(), www_->Error());
}

std::optional<std::string> WebRequestHttpDownloadTask::ReceivedData() {
  if (!www_) return std::nullopt;
  if (FilesDeveloperSettings::skipDownloadHandlerCache) return www_->Body();
  // The copy is made at the first call, so ask after Completed; an earlier call would keep the
  // body as it was then.
  if (!cachedData_) cachedData_ = www_->Body();
  return cachedData_;
}

std::string WebRequestHttpDownloadTask::ResponceText() {
  if (!www_) return {};
  if (FilesDeveloperSettings::skipDownloadHandlerCache) return www_->Body();
  if (!cachedText_) cachedText_ = www_->Body();
  return *cachedText_;
}

uint64_t WebRequestHttpDownloadTask::BytesDownloaded() const {
  return www_ ? www_->BytesDownloaded() : 0;
}

uint64_t WebRequestHttpDownloadTask::BytesUploaded() const {
  return www_ && rawPost_ ? www_->BytesUploaded() : 0;
}

float WebRequestHttpDownloadTask::Progress() const {
  if (!www_) return 0;
  if (!rawPost_) return www_->DownloadProgress();
  // The upload fills the first fifth: with the upload at 1.0 and the download at 0.5 this gives
  // 0.2 + 0.4 = 0.6.
  return 0.2f * www_->UploadProgress() + 0.8f * www_->DownloadProgress();
}

std::shared_ptr<engine::Bundle> WebRequestHttpDownloadTask::AssetBundle() {
  if (!bundleTried_ && www_) {
    // Marked before decoding, so a body that fails to decode is not tried again at the next call;
    // the caller just gets null. Texture and AudioClip follow the same pattern.
    bundleTried_ = true;
    try {
      cachedAssetBundle_ = engine::Bundle::FromMemory(www_->Body(), Url);
    } catch (const std::exception&) {
      cachedAssetBundle_.reset();
    }
  }
  return cachedAssetBundle_;
}

std::shared_ptr<const engine::Texture> WebRequestHttpDownloadTask::Texture() {
  if (!textureTried_ && www_) {
    textureTried_ = true;
    try {
      cachedTexture2D_ = std::make_shared<engine::Texture>(engine::Image::Decode(www_->Body(), Url));
    } catch (const std::exception&) {
      cachedTexture2D_.reset();
    }
  }
  return cachedTexture2D_;
}

std::shared_ptr<const engine::AudioClip> WebRequestHttpDownloadTask::AudioClip() {
  if (fileType != FileType::Audio) throw std::logic_error("Audio clip not supported");
  if (!clipTried_ && www_) {
    clipTried_ = true;
    // The address names the format; the decoder is told it through the clip's name.
    const char* ending = Url.find(".mp3") != std::string::npos   ? ".mp3"
                         : Url.find(".ogg") != std::string::npos ? ".ogg"
                                                                 : ".wav";
    try {
      cachedAudioClip_ = std::make_shared<engine::AudioClip>(std::string("clip") + ending,
                                                             www_->Body());
    } catch (const std::exception&) {
      cachedAudioClip_.reset();
    }
  }
  return cachedAudioClip_;
}

std::string WebRequestHttpDownloadTask::GetResponseHeader(const std::string& name) const {
  if (!www_) return {};
  return www_->Header(name).value_or(std::string());
}

std::map<std::string, std::string> WebRequestHttpDownloadTask::GetResponseHeaders() const {
  std::map<std::string, std::string> headers;
  if (www_) {
    // A name that comes twice keeps its last value.
    for (const auto& [name, value] : www_->Headers()) headers[name] = value;
  }
  return headers;
}

}  // namespace zavudu
