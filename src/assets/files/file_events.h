#pragma once

#include "assets/files/file_types.h"
#include "core/events/global_events_controller.h"

namespace zavudu {

class FileHolder;

/// A request has just been accepted; raised on the manager's context, then on its ancestors.
struct FileAdded : GlobalEvent {
  static inline Ref<FileHolder> file;
  static inline LoadType type = LoadType::Undefined;
};

/// A request has finished; raised like `FileAdded`, once per request.
struct FileLoaded : GlobalEvent {
  static inline Ref<FileHolder> file;
};

/// A remote load starts again; raised on the bus of the request's context.
struct LoadingRestarted : GlobalEvent {};

}  // namespace zavudu
