#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/files/file_types.h"
#include "core/time/duration_frames_counter.h"
#include "engine/net/web_form.h"

namespace engine {
class AudioClip;
class Bundle;
class Texture;
class WebRequest;
struct WebQuery;
}  // namespace engine

namespace zavudu {

/// One transfer of a download or a command post, polled by its owner each frame. A start may wait
/// a delay of whole seconds and at least 10 frames.
class HttpDownloadTask : public Tracked {
 public:
  static constexpr int FRAME_COUNT = 10;

  explicit HttpDownloadTask(std::string url) : Url(std::move(url)) {}
  ~HttpDownloadTask() override = default;

  /// Under the `debugRetryLoad` switch a first attempt never starts.
  void StartGet(float delay, FileType fileType);
  void StartPost(std::optional<std::string> bytes, float delay);
  void StartPost(engine::WebForm form, float delay);
  /// Starts a waiting transfer once its delay is over.
  void Update();
  /// Drops the headers and any waiting start.
  virtual void Dispose();

  virtual bool Completed() const = 0;
  virtual bool HasError() const = 0;
  virtual int64_t ResponseCode() const = 0;
  virtual std::string ErrorMessage() const = 0;
  /// None without a response.
  virtual std::optional<std::string> ReceivedData() = 0;
  virtual uint64_t BytesDownloaded() const = 0;
  virtual uint64_t BytesUploaded() const = 0;
  uint64_t BytesTransferred() const { return BytesDownloaded() + BytesUploaded(); }
  virtual float Progress() const = 0;
  virtual std::string ResponceText() = 0;
  /// These three are made once from the received bytes; null when they are none of it.
  virtual std::shared_ptr<engine::Bundle> AssetBundle() = 0;
  virtual std::shared_ptr<const engine::Texture> Texture() = 0;
  /// Throws std::logic_error "Audio clip not supported" unless this is an audio GET.
  virtual std::shared_ptr<const engine::AudioClip> AudioClip() = 0;

  /// The restart number of the owner; 0 for the first try.
  int attempt = 0;
  std::map<std::string, std::string> postHeaders;
  std::string Url;
  std::optional<std::string> PostData;
  std::optional<engine::WebForm> WwwForm;
  FileType fileType = FileType::Bytes;

 protected:
  virtual void OnStartGet() = 0;
  virtual void OnStartPost() = 0;

 private:
  void StartOrWait(float delay, bool get);

  DurationFramesCounter delayCounter_{0, FRAME_COUNT};
  bool getDelayed_ = false;
  bool postDelayed_ = false;
};

/// The transfer on the engine's web client.
class WebRequestHttpDownloadTask final : public HttpDownloadTask {
 public:
  explicit WebRequestHttpDownloadTask(std::string url);
  ~WebRequestHttpDownloadTask() override;

  void Dispose() override;

  bool Completed() const override;
  bool HasError() const override;
  int64_t ResponseCode() const override;
  /// "status:{0} msg:{1} err:{2}"; empty without a request.
  std::string ErrorMessage() const override;
  std::optional<std::string> ReceivedData() override;
  uint64_t BytesDownloaded() const override;
  uint64_t BytesUploaded() const override;
  float Progress() const override;
  std::string ResponceText() override;
  std::shared_ptr<engine::Bundle> AssetBundle() override;
  std::shared_ptr<const engine::Texture> Texture() override;
  std::shared_ptr<const engine::AudioClip> AudioClip() override;

  /// Empty text for a header that is missing, or without a request.
  std::string GetResponseHeader(const std::string& name) const;
  std::map<std::string, std::string> GetResponseHeaders() const;

 protected:
  void OnStartGet() override;
  void OnStartPost() override;

 private:
  void Send(engine::WebQuery query);

  std::unique_ptr<engine::WebRequest> www_;
  bool rawPost_ = false;
  std::shared_ptr<engine::Bundle> cachedAssetBundle_;
  std::shared_ptr<const engine::Texture> cachedTexture2D_;
  std::shared_ptr<const engine::AudioClip> cachedAudioClip_;
  std::optional<std::string> cachedData_;
  std::optional<std::string> cachedText_;
  bool bundleTried_ = false;
  bool textureTried_ = false;
  bool clipTried_ = false;
};

}  // namespace zavudu
