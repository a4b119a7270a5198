/*
 * Reads the first 64 bits of an MD5 digest as a number and peels date and time fields off it, each
 * the remainder of a division that leaves the quotient for the next.
 */
#include "cook/package/stamp.h"

#include "engine/files/archive/md5.h"

namespace zavudu::cook {

std::string StampedName(std::string_view name, std::string_view bytes, std::string_view ending) {
  uint64_t digest = std::stoull(engine::Md5Hex(bytes).substr(0, 16), nullptr, 16);
  const auto take = [&digest](uint64_t count) {
    return std::exchange(digest, digest / count) % count;
  };
  const uint64_t year = 2000 + take(200);
  const uint64_t month = 1 + take(12);
  // Days stop at 28, which even February has.
  const uint64_t day = 1 + take(28);
  const uint64_t hour = take(24);
  const uint64_t minute = take(60);
  return fmt::format("{}_{}{:02}{:02}_{:02}{:02}{:02}{}", name, year, month, day, hour, minute,
                     take(60), ending);
}

}  // namespace zavudu::cook
