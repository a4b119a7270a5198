#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_node.h"

namespace zavudu::cook {

/// Faults in the data that the cooker can work around, each a line that starts with its place.
struct Problems {
  void Add(const engine::DataNode& where, std::string_view problem) {
    lines.push_back(where.Place() + ": " + std::string(problem));
  }

  /// Runs `body`, keeping any `DataError` that it throws.
  void Try(auto&& body) {
    try {
      body();
    } catch (const engine::DataError& error) {
      lines.emplace_back(error.what());
    }
  }

  std::vector<std::string> lines;
  /// What is worth a look but fails nothing, such as a table without rows.
  std::vector<std::string> warnings;
};

}  // namespace zavudu::cook
