/*
 * Turns a finished download into what the holder's type asks for, then passes the raw bytes on.
 * Fill runs first and decides success; saveAction and SetBytes at the end see the bytes only after
 * it succeeds, so a body that could not be decoded never reaches the cache hand-over.
 */
#include "assets/files/remote/file_www_utils.h"

#include "assets/files/file_holder.h"
#include "assets/files/local/bundle_loading.h"
#include "assets/files/remote/http_download_task.h"
#include "core/errors/exc.h"
#include "foundation/text/format.h"

namespace zavudu::FileWwwUtils {
namespace {

/// False when the download could not become what the holder asks for.
bool Fill(FileHolder& holder, HttpDownloadTask& download, const std::string& url) {
  switch (holder.Type()) {
    case FileType::Bytes:
      holder.SetBytes(download.ReceivedData(), true);
      return true;
    case FileType::Texture:
      holder.loadedTexture = download.Texture();
      return holder.loadedTexture != nullptr;
    case FileType::UncompressedBundle:
    case FileType::AudioBundle:
      if (const auto bundle = download.AssetBundle()) TakeBundle(holder, bundle);
      return holder.loadedAssetBundle != nullptr;
    // Text and raw bytes have nothing to decode here, so an empty body also counts as success.
    case FileType::Text:
      holder.loadedText = download.ResponceText();
      return true;
    case FileType::Audio:
      // AudioClip throws unless the transfer was started as an audio GET, so its fileType must
      // match the holder's type.
      holder.audioClip = download.AudioClip();
      return holder.audioClip != nullptr;
    default:
      Exc::Report(ExcMap::RUNTIME_ERROR, {}, url,
                  Format("Unsupported file type {0}", ToString(holder.Type())));
      return false;
  }
}

}  // namespace

bool SaveLoadedToFile(FileHolder& holder, HttpDownloadTask& download, const std::string& url,
                      const Delegate<void(const std::optional<std::string>&)>& saveAction) {
  if (!Fill(holder, download, url)) return false;
  const std::optional<std::string> bytes = download.ReceivedData();
  saveAction(bytes);
  holder.SetBytes(bytes);
  return true;
}

}  // namespace zavudu::FileWwwUtils
