#pragma once

namespace zavudu {

class Context;

/// Gives the root context the haptics controller and a driver for each outside service, before the
/// plug-in loaders run. The
/// drivers contact nobody: they write what they are given to the journal in the data folder.
void AddDesktopDrivers(Context& root);

}  // namespace zavudu
