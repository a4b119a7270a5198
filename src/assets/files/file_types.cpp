/*
 * Names the file enumerations for logs, reports and debug menus, one switch for each type. The
 * switches have no default label, which lets a compiler warn when a new enumerator lacks a case;
 * values outside the enumeration fall through to the last return.
 */
#include "assets/files/file_types.h"

namespace zavudu {

std::string_view ToString(FileType type) {
  switch (type) {
    case FileType::Bytes: return "Bytes";
    case FileType::Texture: return "Texture";
    case FileType::UncompressedBundle: return "UncompressedBundle";
    case FileType::Text: return "Text";
    case FileType::Audio: return "Audio";
    case FileType::AudioBundle: return "AudioBundle";
    case FileType::IsBundle: return "IsBundle";
  }
  // Flags combined by hand end here: Bytes with Texture is 3, which no case names, while 264 is
  // named IsBundle.
  return "Unknown";
}

std::string_view ToString(LoadType type) {
  switch (type) {
    case LoadType::Undefined: return "Undefined";
    case LoadType::MemoryGlobal: return "MemoryGlobal";
    case LoadType::MemoryLayer: return "MemoryLayer";
    case LoadType::Remote: return "Remote";
    case LoadType::Cache: return "Cache";
    case LoadType::StreamingAssets: return "StreamingAssets";
    case LoadType::RemoteBackground: return "RemoteBackground";
  }
  return "Unknown";
}

std::string_view ToString(LoadState state) {
  switch (state) {
    case LoadState::Idle: return "Idle";
    case LoadState::Stopped: return "Stopped";
    case LoadState::Loading: return "Loading";
    case LoadState::Loaded: return "Loaded";
    case LoadState::Unloaded: return "Unloaded";
    case LoadState::Errored: return "Errored";
  }
  return "Unknown";
}

}  // namespace zavudu
