/*
 * Builds signed web forms for two kinds of endpoint, which differ only in how the time stamp is
 * written. Both `GetForm` functions make the stamp and pass it to `SignedForm`, which picks the
 * key and signs.
 */
#include "core/net/signed_form.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/files/archive/md5.h"
#include "engine/loop/time.h"
#include "foundation/time/date_time.h"

namespace zavudu {
namespace {

constexpr const char* kLocalHostKey = "testkey1";

// Takes the stamp ready-made, so that "sig" and "ts" hold the same moment; two clock readings
// could differ.
engine::WebForm SignedForm(std::string_view cmd, const std::string& timeStamp,
                           std::string_view newKey) {
  engine::WebForm form;
  form.AddField("sig", Signature(cmd, timeStamp, newKey.empty() ? SigningKey() : newKey));
  form.AddField("ts", timeStamp);
  if (!cmd.empty()) form.AddField("cmd", std::string(cmd));
  return form;
}

}  // namespace

std::string SigningKey() {
  const char* key = std::getenv("ZAVUDU_SIGNING_KEY");
  // A variable that is set but empty counts as not set.
  return key && *key ? key : kLocalHostKey;
}

std::string Signature(std::string_view cmd, std::string_view timeStamp, std::string_view key) {
  // Joined without separators, in this order: "ping" at 1700000000 hashes "ping1700000000"
  // followed by the key.
  return engine::Md5Hex(fmt::format("{}{}{}", cmd, timeStamp, key));
}

engine::WebForm HttpUtils::GetForm(std::string_view cmd, std::string_view newKey) {
  return SignedForm(cmd, std::to_string(engine::time::UtcMilliseconds() / 1000), newKey);
}

engine::WebForm ContentStandard::GetForm(std::string_view cmd, std::string_view newKey) {
  return SignedForm(cmd, GetTimeStamp(), newKey);
}

std::string ContentStandard::GetTimeStamp() {
  const DateTime now = DateTime::Now();
  // The last four digits are tenths of a millisecond: 12:34:56.7891 is 452967891 such units since
  // midnight, and the remainder is 7891.
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:04}", now.Year(), now.Month(), now.Day(),
                     now.Hour(), now.Minute(), now.Second(),
                     now.TimeOfDay() / std::chrono::microseconds(100) % 10000);
}

}  // namespace zavudu
