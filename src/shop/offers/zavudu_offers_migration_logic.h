#pragma once

#include "model/startup/migrations.h"

namespace zavudu {

/// Gives the offers of older saves, whose activation time is 0, the time of the migration.
class ZavuduOffersMigrationLogic final : public IMigrationLogic {
 public:
  std::string Version() const override { return "0.1425.0"; }
  void Migrate(Context& context) override;
};

}  // namespace zavudu
