#pragma once

#include <string>

#include "tables/row_types.h"
#include "tables/ui/sprite_rect_entry.h"

namespace zavudu {

/// How a weapon fires, and what its scope looks like.
struct AimSightEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  Flag AlternateHands;
  /// An icon and a number in place of a row of bullets.
  Flag AmmoCounter;
  ContentLink<SpritesEntry> AmmoIcon;
  ContentLink<SpritesEntry> AmmoIconEmpty;
  Flag AmmoInifinite;
  /// When set, it replaces the other ammo displays.
  ContentLink<AmmoWidgetEntry> AmmoWidget;
  /// At 0 or less the speed comes from the sprites' reactions.
  float AutoAimSpeed = 0;
  Flag AutoShoot;
  /// Seconds on target before an automatic shot.
  float AutoShootDelay = 0;
  ContentLink<SpritesEntry> ButtonIcon;
  /// Fires while aiming, and not when the finger is lifted.
  Flag Continuous;
  ContentLink<SpritesEntry> Crosshair;
  /// When above 0, the crosshair's scale at full zoom.
  float CrosshairAimScale = 0;
  Flag DarkBackground;
  Flag DrumRotate;
  /// The dark surround.
  ContentLink<SpritesEntry> Mask;
  ContentLinks<InteractiveSpriteEntry> InteractiveSprite{*this};
};

struct AmmoWidgetEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// A loaded bullet, or the counter's icon.
  ContentLink<SpriteTransformEntry> Ammo;
  ContentLink<SpriteTransformEntry> Background;
  std::string CounterColor;
  Flag DigitalCounter;
  Flag Infinite;
  std::string Position;
  std::string Rotation;
  /// Drawn under each bullet.
  ContentLink<SpriteTransformEntry> Slot;
  float Spacing = 0;
  /// The extra gap after each burst of bullets.
  float SpacingBurst = 0;
};

/// An image of the scope, which its reactions animate.
struct InteractiveSpriteEntry : ISpriteRectEntry {
  static const TableSchema& Schema();

  ContentLink<AimSightEntry> AimSights;
  /// Copies around the scope's centre; there is always at least one.
  int32_t RepeatCount = 0;
  /// Degrees between the copies.
  float RepeatRotation = 0;
  ContentLinks<SpriteReactionEntry> SpriteReaction{*this};
};

/// Maps one input of the aiming state onto a change of a scope sprite.
struct SpriteReactionEntry : ContentItemLink {
  static const TableSchema& Schema();

  float Duration = 0;
  /// 0 is linear; otherwise the index of an ease curve.
  int32_t Ease = 0;
  /// 1 spin, 2 scale, 3 orbit, 4 move, 5 show, 6 pulse, 7 fill, 8 rotate.
  int32_t Reaction = 0;
  /// After a shot the reaction starts from where the sprite then is.
  Flag Relative;
  Flag Reverse;
  int32_t Sort = 0;
  ContentLink<InteractiveSpriteEntry> Sprite;
  /// 1 zoom, 2 charge, 3 ray cast, 4 auto-aim.
  int32_t Trigger = 0;
  /// The target vector, "x;y;z".
  std::string Value;
};

}  // namespace zavudu
