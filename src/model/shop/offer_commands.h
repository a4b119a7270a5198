#pragma once

#include <memory>

#include "model/commands/shared_command.h"
#include "model/schema/shop_models.h"

namespace zavudu {

/// The values of `OfferSharedModel::Status`.
struct OfferStatus {
  enum : int32_t { None = 0, Active = 1, Inactive = 2 };
};

/// Starts an offer now. Its shop item gets a fresh record, and so can be bought again.
struct ActivateOfferCommand : SharedCommand {
  using Controller = class ActivateOfferCommandController;
  int32_t id = 0;
  int32_t shopItemId = 0;
};

class ActivateOfferCommandController final : public SharedCommandController<ActivateOfferCommand> {
 public:
  void Execute() override;
};

// The next three are refused for an offer that has never been activated.

struct DeactivateOfferCommand : SharedCommand {
  using Controller = class DeactivateOfferCommandController;
  int32_t offerId = 0;
};

class DeactivateOfferCommandController final
    : public SharedCommandController<DeactivateOfferCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  std::shared_ptr<OfferSharedModel> offer_;
};

/// Also counts a purchase on the record of the offer's shop item.
struct SetOfferBoughtCommand : SharedCommand {
  using Controller = class SetOfferBoughtCommandController;
  int32_t offerId = 0;
};

class SetOfferBoughtCommandController final
    : public SharedCommandController<SetOfferBoughtCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  std::shared_ptr<OfferSharedModel> offer_;
};

/// Brings an offer of an older save up to date, as if it had been activated now.
struct SetOfferActivasionTimestampAndCreateShopItemCommand : SharedCommand {
  using Controller = class SetOfferActivasionTimestampAndCreateShopItemCommandController;
  int32_t id = 0;
  int32_t shopItemId = 0;
};

class SetOfferActivasionTimestampAndCreateShopItemCommandController final
    : public SharedCommandController<SetOfferActivasionTimestampAndCreateShopItemCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  std::shared_ptr<OfferSharedModel> offer_;
};

}  // namespace zavudu
