#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The most that one archive, gzip stream or download may unpack to, in bytes.
inline constexpr size_t kMaxUnpackedSize = size_t{512} << 20;

/// The RFC 1952 stream of the bytes; equal input gives equal output.
std::string Gzip(std::string_view bytes);

/// Throws std::runtime_error when the stream is damaged, cut short or unpacks past `maxSize`.
std::string Gunzip(std::string_view packed, size_t maxSize = kMaxUnpackedSize);

}  // namespace engine
