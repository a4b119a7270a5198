#pragma once

#include <cstdint>
#include <string_view>

namespace zavudu {

/// What a holder is to contain; the values are flags.
enum class FileType : int32_t {
  Bytes = 1,
  Texture = 2,
  UncompressedBundle = 8,
  Text = 32,
  Audio = 128,
  /// A bundle and the first audio clip in it.
  AudioBundle = 256,
  /// The mask of both bundle types, only for testing a type.
  IsBundle = 264,
};

/// `UncompressedBundle` or `AudioBundle`.
inline bool IsBundleType(FileType type) {
  return (static_cast<int32_t>(type) & static_cast<int32_t>(FileType::IsBundle)) != 0;
}

/// Where a request was served from.
enum class LoadType : int32_t {
  Undefined = 0,
  /// The process-wide registry of holders.
  MemoryGlobal = 1,
  /// The asking manager's own map.
  MemoryLayer = 2,
  Remote = 3,
  /// The download cache on the device.
  Cache = 4,
  /// The files packaged with the game.
  StreamingAssets = 5,
  /// Declared, never produced.
  RemoteBackground = 6,
};

/// The state of a loader task.
enum class LoadState : int32_t {
  Idle = 0,
  Stopped = 1,
  Loading = 2,
  Loaded = 3,
  Unloaded = 4,
  Errored = 5,
};

/// The enumerator's name; "Unknown" for another value.
std::string_view ToString(FileType type);
std::string_view ToString(LoadType type);
std::string_view ToString(LoadState state);

}  // namespace zavudu
