/*
 * Keeps one tooltip function per money id and runs it anew at each request; a null function and an
 * empty text both count as no tooltip.
 */
#include "meta/money/money_tooltip_provider.h"

namespace zavudu {

void MoneyToolTipProvider::SetProvider(int32_t moneyId, zavudu::GetToolTip provider) {
  providers_[moneyId] = std::move(provider);
}

std::optional<std::string> MoneyToolTipProvider::GetToolTip(int32_t moneyId) const {
  const zavudu::GetToolTip* provider = providers_.Find(moneyId);
  std::optional<std::string> text = provider && *provider ? (*provider)() : std::nullopt;
  if (text && text->empty()) return std::nullopt;
  return text;
}

}  // namespace zavudu
