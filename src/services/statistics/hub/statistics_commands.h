#pragma once

#include "model/commands/shared_command.h"

namespace zavudu {

/// A longer break than this, in seconds, starts a new session.
inline constexpr int32_t kSessionTimeout = 300;

/// Unix seconds by the device's clock, which analytics uses in place of the game's.
int32_t DeviceTimestamp();

struct IncrementCommandIndexCommand : SharedCommand {
  using Controller = struct IncrementCommandIndexCommandController;
};

struct IncrementAdsIndexCommand : SharedCommand {
  using Controller = struct IncrementAdsIndexCommandController;
};

/// Makes analytics see a new device.
struct SetDidCommand : SharedCommand {
  using Controller = struct SetDidCommandController;
};

struct SetGeoCommand : SharedCommand {
  using Controller = struct SetGeoCommandController;
  std::string Geo;
};

/// Registers a new player, and opens a session unless the last one is still running.
struct StartSessionCommand : SharedCommand {
  using Controller = struct StartSessionCommandController;
};

/// Unix seconds; 0 leaves that end alone.
struct SetSessionTimeCommand : SharedCommand {
  using Controller = struct SetSessionTimeCommandController;
  int32_t Start = 0;
  int32_t Finish = 0;
};

struct IncrementCommandIndexCommandController final
    : SharedCommandController<IncrementCommandIndexCommand> {
  void Execute() override;
};
struct IncrementAdsIndexCommandController final
    : SharedCommandController<IncrementAdsIndexCommand> {
  void Execute() override;
};
struct SetDidCommandController final : SharedCommandController<SetDidCommand> {
  void Execute() override;
};
struct SetGeoCommandController final : SharedCommandController<SetGeoCommand> {
  void Execute() override;
};
struct StartSessionCommandController final : SharedCommandController<StartSessionCommand> {
  void Execute() override;
};
struct SetSessionTimeCommandController final : SharedCommandController<SetSessionTimeCommand> {
  void Execute() override;
};

namespace SetDidController {

/// A developer method.
void UpdateDid();

}  // namespace SetDidController
}  // namespace zavudu
