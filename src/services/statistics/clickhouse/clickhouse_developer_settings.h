#pragma once

namespace zavudu {

struct ClickhouseDeveloperSettings {
  /// Lines beginning "[ClickHouse Logs] ".
  static inline bool log = false;
  /// Batches are formed and stored, but not posted.
  static inline bool block = false;
};

}  // namespace zavudu
