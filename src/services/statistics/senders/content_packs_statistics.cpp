/*
 * Converts the download record of the content packs into EventArguments and passes it to
 * StatisticsSender.
 */
#include "services/statistics/senders/content_packs_statistics.h"

namespace zavudu {
namespace {

EventArguments Describe(const FileDownloadStatisticsArgs& args) {
  EventArguments arguments{.name = args.GetName()};
  for (const auto& [name, codeName, value] : args.GetArguments()) {
    // Null when the value holds a string; std::get would throw for a type other than these two.
    const int32_t* number = std::get_if<int32_t>(&value);
    arguments.parameters.push_back(
        {name, codeName, number ? EventValue(*number) : EventValue(std::get<std::string>(value))});
  }
  return arguments;
}

}  // namespace

void ContentPacksStatistics::SendFileDownload(int32_t status, int32_t pack, int32_t level,
                                              const std::string& file) {
  // The conversion is a free function here, so the sender is called directly and not through the
  // base's record template.
  GetSharedObject<StatisticsSender>()->Send(
      FILE_DOWNLOAD, Describe({.file = file, .level = level, .pack = pack, .status = status}));
}

}  // namespace zavudu
