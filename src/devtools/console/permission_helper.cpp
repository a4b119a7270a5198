#include "devtools/console/permission_helper.h"

#include "engine/files/folders.h"

namespace zavudu {

std::string DefaultPermissionHelper::GetPath() const { return engine::DataFolder(); }

}  // namespace zavudu
