/*
 * Picks the store id of an in-app row by market, the build's own unless the caller names one.
 */
#include "shop/store/lot_info.h"

#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

// A desktop build gets the AppStore id, which SandboxStore then uses in its subscription keys.
int32_t LotInfo::CurrentMarket() { return CompileConstants::ANDROID ? GooglePlay : AppStore; }

std::string LotInfo::GetInappId(const InappsEntry& inapp, int32_t market) {
  switch (market) {
    case GooglePlay: return inapp.GoogleplayId;
    case AppStore: return inapp.AppstoreId;
    default:
      Exc::Report(ExcMap::CONTENT_MISSING_DATA,
                  "GetInappId not supported " + std::to_string(market));
      return {};
  }
}

}  // namespace zavudu
