#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// The columns of the tables that place a sprite. Vectors are numbers between ";".
struct ISpriteRectEntry : ContentItemLink {
  /// The name of the image object.
  std::string AdminTitle;
  /// In hex; empty leaves the image untinted.
  std::string Color;
  std::string Pivot;
  std::string Position;
  std::string Rotation;
  std::string Scale;
  /// Empty for the sprite's own size.
  std::string Size;
  /// The borders of a sliced image: left, bottom, right, top.
  std::string Slice;
  int32_t Sort = 0;
  ContentLink<SpritesEntry> Sprite;
};

}  // namespace zavudu
