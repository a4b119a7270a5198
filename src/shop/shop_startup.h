#pragma once

namespace zavudu {

class Context;

/// The start-up of the shop's services in "Permanent".
namespace ShopStartup {

/// Before the deploy loads: the store (the desktop one unless another is there), the seller of its
/// products, which outlives the levels, and the conditions engine, which starts after
/// `GameLoadedGlobalEvent`.
void AddServices(Context& permanent);
/// Once the content and the assets are in: the offers manager and the shop model.
void AddAfterAssets(Context& permanent);

}  // namespace ShopStartup
}  // namespace zavudu
