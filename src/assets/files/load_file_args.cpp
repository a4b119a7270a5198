#include "assets/files/load_file_args.h"

#include <stdexcept>

#include "core/context/context.h"
#include "core/tasks/abstract_task_queue.h"

namespace zavudu {

LoadFileArgs::LoadFileArgs(std::string fileUrl, FileType fileType,
                           std::vector<std::string> hostings)
    : fileType(fileType),
      fileUrl(std::move(fileUrl)),
      remoteUrl(this->fileUrl),
      hostings(std::move(hostings)),
      valid_(true) {
  if (this->fileUrl.empty() && this->hostings.empty()) {
    throw std::invalid_argument("Value cannot be null. (Parameter 'fileUrl')");
  }
  if (!this->fileUrl.empty() && this->fileUrl.back() == '/') {
    throw std::invalid_argument("An address may not end with \"/\". (Parameter 'fileUrl')");
  }
}

std::string LoadFileArgs::GetDisplayUrl() const {
  if (!actualUrl.empty()) return actualUrl;
  if (!fileUrl.empty()) return fileUrl;
  if (useDefaultHosting || hostings.empty()) return "undefined url";
  return hostings.front();
}

}  // namespace zavudu
