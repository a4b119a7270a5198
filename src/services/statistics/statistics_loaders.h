#pragma once

#include "core/context/context_instance.h"
#include "core/registry/plugin_loader.h"
#include "services/statistics/senders/universal_game_statistics.h"
#include "services/statistics/senders/universal_statistics.h"

namespace zavudu {

class TypeRegistry;

/// Adds the hub's services, in order: the sender, the catalogue, the hub, the country lookup.
class StatisticsInitializer final : public SharedObject {
 protected:
  void OnInit() override;
};

/// Starts the hub once the deploy and the save are loaded.
class StatisticsLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// Lets the game tell the hub about its sessions, screens and progress once the deploy is loaded.
class StatisticsDetailsLoader : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) final { InitDetails(context); }

 protected:
  virtual void InitDetails(Context& context) = 0;
};

/// The game's session controller, screen data, progress data and money-change sender.
class ZavuduStatisticsDetails final : public StatisticsDetailsLoader {
 protected:
  void InitDetails(Context& context) override;
};

/// Starts the collector's sink after the hub.
class ClickhouseLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// The common events, with the error, session and session-time senders.
class UniversalStatistics::UniversalStatisticsLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// The frame-rate statistics, last of all.
class UniversalGameStatistics::UniversalStatisticsLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// The balance and ad events.
class UniversalGameStatisticsLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// The events of this game.
class ZavuduStatisticsLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// Adds the loaders of the hub, the common and game events and the collector's sink.
void RegisterStatisticsLoaders(TypeRegistry& registry);

}  // namespace zavudu
