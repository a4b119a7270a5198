/*
 * Builds price texts from a store product. Dollar and euro products keep the layout of the store's
 * text, with the sign before or after the amount; other currencies get the amount, a space and the
 * code.
 */
#include "shop/store/store_inapps_validate_utils.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "foundation/text/format.h"

namespace zavudu::StoreInappsValidateUtils {
namespace {

constexpr std::string_view kDollar = "$";
constexpr std::string_view kEuro = "\u20AC";

bool SignedCurrency(const StoreProduct& product) {
  return product.currencyCode == "USD" || product.currencyCode == "EUR";
}

/// The shortest text of the value to a ten-thousandth, as a decimal would print it.
std::string DecimalText(double value) {
  // Four decimals are printed and trailing zeros cut: 9.98 goes from "9.9800" to "9.98", and 5
  // from "5.0000" over "5." to "5". The point stops the loop, so 100 keeps its zeros.
  std::string text = fmt::format("{:.4f}", std::round(value * 10'000) / 10'000);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

/// The pieces between the currency signs, empty ones included.
std::vector<std::string> SplitAtSigns(std::string_view text) {
  std::vector<std::string> pieces(1);
  for (size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    const size_t sign = rest.starts_with(kDollar) ? kDollar.size()
                        : rest.starts_with(kEuro) ? kEuro.size()
                                                  : 0;
    if (sign == 0) {
      pieces.back() += text[at++];
      continue;
    }
    pieces.emplace_back();
    at += sign;
  }
  return pieces;
}

}  // namespace

std::string GetProductLocalizedPrice(const StoreProduct& product) {
  if (SignedCurrency(product)) return product.localizedPrice;
  return Format("{0} {1}", DecimalText(product.price), product.currencyCode);
}

std::string GetProductOldPrice(const StoreProduct& product, float factor) {
  // The rounding also hides the float's error: 10 times 1.1f is about 11.0000002 and prints as
  // "11".
  const std::string value = DecimalText(product.price * static_cast<double>(factor));
  if (!SignedCurrency(product)) return Format("{0} {1}", value, product.currencyCode);
  const std::string_view sign = product.currencyCode == "USD" ? kDollar : kEuro;
  std::string text;
  // An empty piece marks where a sign stood. "$4.99" splits into "" and "4.99", giving "$9.98" for
  // a factor of 2; "4.99€" splits into "4.99" and "", giving "9.98€".
  for (const std::string& piece : SplitAtSigns(product.localizedPrice))
    text += piece.empty() ? std::string(sign) : value;
  return text;
}

}  // namespace zavudu::StoreInappsValidateUtils
