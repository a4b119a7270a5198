/*
 * Holds one atlas and answers sprite lookups by name. BundleLoaded must come first, as it fills
 * the model with the atlas and the time read from the file name. Both AssignSprite forms go
 * through GetRecord, which reports a miss along with that time. Until an atlas is there, each
 * lookup counts as a miss.
 */
#include "assets/sprites/sprite_atlas_controller.h"

#include <stdexcept>

#include "assets/files/file_holder.h"
#include "assets/tables/sprite_tables.h"
#include "core/errors/exc.h"
#include "core/events/safe_invoke.h"
#include "engine/assets/bundle.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

// The length of ".zbundle". With the 15 characters of "20310417_093012" it makes up the 23 of
// ATLAS_PATH_SAFELENGTH, so the two constants must change together.
constexpr size_t kEndingLength = 8;

/// The number of `count` digits at `at`; none for anything else.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  for (const char digit : text.substr(at, count)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  return value;
}

}  // namespace

std::optional<DateTime> ReadAtlasStamp(std::string_view fileName) {
  // Without this check the subtraction below would wrap around for a short name.
  if (fileName.size() < SpriteAtlasController::ATLAS_PATH_SAFELENGTH) return std::nullopt;
  std::string_view stamp =
      fileName.substr(fileName.size() - SpriteAtlasController::ATLAS_PATH_SAFELENGTH);
  stamp.remove_suffix(kEndingLength);
  // "20310417_093012" becomes "20310417093012", whose 14 digits are cut by position into 2031, 04,
  // 17, 09, 30 and 12.
  const std::string digits = ReplaceAll(stamp, "_", "");
  if (digits.size() != 14) return std::nullopt;
  const auto part = [&digits](size_t at, size_t count) { return Digits(digits, at, count); };
  const auto year = part(0, 4), month = part(4, 2), day = part(6, 2);
  const auto hour = part(8, 2), minute = part(10, 2), second = part(12, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // Digits checks characters, not ranges: a month of 13 gets this far, and an out_of_range from
  // DateTime then gives none.
  try {
    return DateTime(*year, *month, *day, *hour, *minute, *second, DateTimeKind::Local);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

void SpriteAtlasController::BundleLoaded(FileHolder& holder) {
  // Set before the bundle is checked, so that reports of missing sprites can name the time even
  // when no atlas was loaded.
  model.atlasCreationTime = ReadAtlasStamp(holder.args().absoluteLocalFileName);
  if (!holder.loadedAssetBundle) return;
  const auto names = holder.loadedAssetBundle->NamesOf<engine::SpriteAtlas>();
  if (names.empty()) return;
  model.spriteHolderName = names.front();
  model.spriteHolder = holder.loadedAssetBundle->Load<engine::SpriteAtlas>(names.front());
}

std::optional<SpriteHolderRecord> SpriteAtlasController::GetRecord(
    const std::string& spriteName) const {
  // "coin.png" is looked up as "coin", while the record keeps the name as asked.
  const std::string bare = ReplaceAll(ReplaceAll(spriteName, ".png", ""), ".jpg", "");
  if (model.spriteHolder) {
    if (engine::Asset<engine::Sprite> sprite = model.spriteHolder->Find(bare)) {
      return SpriteHolderRecord{.name = spriteName, .sprite = std::move(sprite)};
    }
  }
  Exc::Report(1, Format("Could not locate Sprite: [{0}] within Atlas: [{1}]. Atlas creation "
                        "time: [{2}]",
                        spriteName, AtlasId, model.atlasCreationTime));
  return std::nullopt;
}

std::optional<SpriteHolderRecord> SpriteAtlasController::GetRecord(const SpritesEntry& icon) const {
  return GetRecord(icon.FilePath);
}

void SpriteAtlasController::AssignSprite(const std::string& spriteName,
                                         engine::UiImage& image) const {
  const std::optional<SpriteHolderRecord> record = GetRecord(spriteName);
  image.SetSprite(record ? record->sprite : nullptr);
  // A miss clears the sprite but leaves the enabled state as it was.
  if (record) image.SetEnabled(true);
}

void SpriteAtlasController::AssignSprite(const std::string& spriteName,
                                         const SpriteCallback& callback) const {
  const std::optional<SpriteHolderRecord> record = GetRecord(spriteName);
  SafeInvoke(callback, record ? record->sprite : nullptr);
}

}  // namespace zavudu
