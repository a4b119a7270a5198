#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "cook/commands.h"
#include "support/engine/temp_folder.h"

namespace zavudu::testing {

/// A data folder to author in, and the cooker's commands on it.
class CookTest : public ::testing::Test {
 protected:
  CookTest() { data_.Write("content.json", R"({"version": "1.2.3"})"); }

  void Author(const cook::Files& files) {
    for (const auto& [path, bytes] : files) data_.Write(path, bytes);
  }
  cook::CookOptions Options() const { return {data_.Path(), out_ / "cache", "4.5.6"}; }
  cook::BuildResult Build() { return cook::BuildContent(Options(), out_.Path()); }
  cook::Files Package() const { return cook::ReadFolder(out_ / "package"); }

  /// The one packaged file whose address starts so.
  std::pair<std::string, std::string> Packaged(std::string_view start) const {
    cook::Files files = Package();
    std::erase_if(files, [start](const auto& file) { return !file.first.starts_with(start); });
    if (files.size() != 1) throw std::runtime_error("Not just one " + std::string(start));
    return *files.begin();
  }

  engine::testing::TempFolder data_;
  engine::testing::TempFolder out_;
};

}  // namespace zavudu::testing
