#include "core/net/signed_form.h"

#include "support/core/core_test.h"

namespace zavudu {
namespace {

using SignedFormTest = testing::CoreTest;

std::string Fields(const engine::WebForm& form) {
  std::string text;
  for (const auto& part : form.Parts()) text += part.name + "=" + part.value + " ";
  return text;
}

TEST_F(SignedFormTest, ReportsAreStampedInLocalTimeAndCommandsInUnixSeconds) {
  clock_.SetUtcOffsetSeconds(2 * 3600);
  clock_.SetUtcMilliseconds(1'714'548'615'000);
  EXPECT_EQ(Fields(ContentStandard::GetForm("ANDROID", "testkey1")),
            "sig=099d11f4b924a7584e1564d89ed6a2df ts=202405010930150000 cmd=ANDROID ");
  EXPECT_EQ(Fields(HttpUtils::GetForm()),
            "sig=" + Signature("", "1714548615", SigningKey()) + " ts=1714548615 ");
}

}  // namespace
}  // namespace zavudu
