#pragma once

#include <string>
#include <vector>

#include "engine/platform/device.h"

namespace engine::testing {

/// A desktop whose browser keeps each address that it is asked to show, and shows it unless the
/// test says that there is no browser. Attach it to the `Device`; it detaches itself as it goes.
class FakeDesktop final : public Tracked, public Desktop {
 public:
  bool OpenInBrowser(const std::string& url) override {
    opened.push_back(url);
    return hasBrowser;
  }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }

  bool hasBrowser = true;
  std::vector<std::string> opened;
  std::string clipboard;
};

}  // namespace engine::testing
