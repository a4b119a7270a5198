/*
 * Checks that LotInfo::GetInappId picks an in-app entry's id by market: the Google Play id when no
 * market is passed, the App Store id when asked for it. A market it does not know gives an empty
 * string and exactly one exception report.
 */
#include "shop/store/lot_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/errors/exc.h"
#include "tables/economy/shop_tables.h"

namespace zavudu::testing {
namespace {

TEST(LotInfo, EachMarketGivesItsStoresIdAndAnyOtherNoneWithAReport) {
  InappsEntry inapp;
  inapp.GoogleplayId = "zavudu.pass.android";
  EXPECT_EQ(LotInfo::GetInappId(inapp), "zavudu.pass.android") << "an Android build";
  EXPECT_EQ(LotInfo::GetInappId(inapp, LotInfo::AppStore), "");
  inapp.AppstoreId = "zavudu.pass.ios";
  EXPECT_EQ(LotInfo::GetInappId(inapp, LotInfo::AppStore), "zavudu.pass.ios");

  // The event is static, so a handler left on it would outlive this test; the handler shares
  // ownership of the vector it fills.
  auto reports = std::make_shared<std::vector<ExceptionArgs>>();
  const Exc::ExceptionReceived::Handler handler = Exc::ExceptionReceived::Handler::Unowned(
      [reports](ExceptionArgs args) { reports->push_back(std::move(args)); });
  Exc::ExceptionReceived::Subscribe(handler);
  EXPECT_EQ(LotInfo::GetInappId(inapp, 2), "");
  Exc::ExceptionReceived::Unsubscribe(handler);
  ASSERT_EQ(reports->size(), 1u);
  EXPECT_EQ((*reports)[0].key, "CONTENT_MISSING_DATA");
  EXPECT_EQ((*reports)[0].title, "GetInappId not supported 2");
}

}  // namespace
}  // namespace zavudu::testing
