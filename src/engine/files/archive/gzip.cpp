/*
 * Compresses and expands whole buffers in memory with zlib. Both directions set up a stream, hand
 * it to a guard that ends it on return or throw, and share one loop that collects the output in
 * chunks. They differ in the step function, the flush mode and the size limit.
 */
#include "engine/files/archive/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// The 16 asks zlib for a gzip header and trailer in place of its own: 15 + 16 gives 31.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Feeds all of `input` through `step` (deflate or inflate) until the stream ends.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input,
                 size_t maxSize) {
  if (input.size() > std::numeric_limits<uInt>::max()) {
    throw std::runtime_error("gzip: the data is too large");
  }
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, 32768> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step(&stream, flush);
    // With no input left and no end reached, inflate answers Z_BUF_ERROR without a message, which
    // is why a missing message is reported as cut-short data.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw std::runtime_error(std::string("gzip: ") +
                               (stream.msg ? stream.msg : "the data is cut short"));
    }
    output.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after each chunk, so the output passes the limit by at most 32768 bytes before it is
    // refused.
    if (output.size() > maxSize) throw std::runtime_error("gzip: the data is too large");
  }
  return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const StreamGuard guard(&stream, deflateEnd);
  return Pump(stream, deflate, Z_FINISH, bytes, std::numeric_limits<size_t>::max());
}

std::string Gunzip(std::string_view packed, size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  const StreamGuard guard(&stream, inflateEnd);
  return Pump(stream, inflate, Z_NO_FLUSH, packed, maxSize);
}

}  // namespace engine
