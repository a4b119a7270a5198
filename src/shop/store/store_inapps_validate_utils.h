#pragma once

#include <string>

#include "shop/store/store_service.h"

/// Price texts of real-money products.
namespace zavudu::StoreInappsValidateUtils {

/// The store's own text for dollars and euros, else "PRICE CODE".
std::string GetProductLocalizedPrice(const StoreProduct& product);
/// The price times `factor`, written in the product's own style: "$4.99" by 2 gives "$9.98".
std::string GetProductOldPrice(const StoreProduct& product, float factor);

}  // namespace zavudu::StoreInappsValidateUtils
