/*
 * Hashes the bytes in one OpenSSL call and prints the digest as hex text.
 */
#include "engine/files/archive/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available on this system");
  }
  // The format applies to each byte, so 10 becomes "0a" and the length stays 32.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
