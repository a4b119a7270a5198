#pragma once

#include "content/packs/content_packs_statistics.h"
#include "services/statistics/hub/statistics_sender.h"

namespace zavudu {

/// Sends the "file_download" events of the content packs. Registered in "Permanent" under
/// `IContentPacksStatistics`.
class ContentPacksStatistics final : public TypedStatistics, public IContentPacksStatistics {
 public:
  void SendFileDownload(int32_t status, int32_t pack, int32_t level,
                        const std::string& file) override;
};

}  // namespace zavudu
