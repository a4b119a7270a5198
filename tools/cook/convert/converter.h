#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/asset_source.h"

namespace zavudu::cook {

/// Bytes by path.
using Files = std::map<std::string, std::string>;

enum class Stage {
  /// Reads authored files.
  Assets,
  /// Reads what the first stage has made.
  Scenes,
};

/// Turns the files, or the folders, with one ending into the files that ship.
///
/// `convert` gets the file or folder as an `AssetFile`, whose source holds its bundle and the
/// resources. It must read through that source alone, and give the same bytes for the same input:
/// its result is cached until something that it has read changes. It throws `DataError`.
struct Converter {
  std::string_view ending;
  Files (*convert)(const engine::AssetFile& file);
  Stage stage = Stage::Assets;
  /// The table whose bundles alone it works in; empty for everywhere.
  std::string_view kind;
};

/// A file that no converter takes ships as it is.
std::span<const Converter> Converters();

/// Changes with the converters' code.
std::string_view ConverterStamp();

}  // namespace zavudu::cook
