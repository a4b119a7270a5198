/*
 * Turns a recipe and the resources into one packed sheet and a JSON map of its sprites. PackAtlas
 * lets the recipe pick its pictures, decodes them, hands their sizes to PackShelves and pastes
 * each one at the corner it gets back. Pictures, sizes and corners are joined by index alone, so
 * their order must stay the same from decoding to pasting.
 */
#include "cook/convert/sprite_atlas.h"

#include "cook/convert/shelf_packing.h"
#include "engine/data/data_node.h"
#include "engine/files/paths.h"
#include "engine/images/image.h"
#include "engine/images/sprite.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;

constexpr std::string_view kPictureEndings[] = {".svg", ".png"};

// Cuts at the last dot only: the file "gem.small.svg" gives "gem.small".
std::string SpriteName(const std::string& path) {
  const std::string file = engine::FileNameOf(path);
  return file.substr(0, file.rfind('.'));
}

template <class Number>
DataNode Numbers(std::initializer_list<Number> numbers) {
  DataNode list = DataNode::List();
  for (const Number number : numbers) list.Append(number);
  return list;
}

struct Picture {
  std::string path;
  engine::Image image;
  engine::Vec4 border;
};

std::vector<Picture> ReadPictures(const std::map<std::string, const std::string*>& files) {
  std::vector<Picture> pictures;
  std::map<std::string, std::string> owners;
  for (const auto& [path, bytes] : files) {
    // `emplace` leaves an existing entry alone, so on a clash `owner` still leads to the first
    // path and the message can name both.
    const auto [owner, fresh] = owners.emplace(SpriteName(path), path);
    if (!fresh) {
      throw engine::DataError(fmt::format("resources/{}: its sprite \"{}\" is also resources/{}",
                                          path, owner->first, owner->second));
    }
    const bool svg = path.ends_with(".svg");
    pictures.push_back({path, engine::Image::Decode(*bytes, "resources/" + path),
                        svg ? engine::SvgBorder(*bytes) : engine::Vec4()});
  }
  return pictures;
}

}  // namespace

AtlasRecipe AtlasRecipe::Read(std::string_view json, std::string_view file) {
  const DataNode document = DataNode::Parse(json, file);
  AtlasRecipe recipe;
  for (const DataNode& folder : document.At("folders").AsList()) {
    recipe.folders.push_back(folder.AsText());
  }
  // Both members are optional. Without them the defaults 1024 and 2 stay, and these pass the check
  // below.
  if (const DataNode* width = document.Find("width")) recipe.width = width->AsInteger();
  if (const DataNode* padding = document.Find("padding")) recipe.padding = padding->AsInteger();
  if (recipe.width < 1 || recipe.padding < 0) document.Fail("needs a width above 0 and a padding");
  return recipe;
}

// The result points into `resources`, which must outlive it and stay unchanged meanwhile.
std::map<std::string, const std::string*> AtlasRecipe::Pictures(const Files& resources) const {
  std::map<std::string, const std::string*> pictures;
  for (const auto& [path, bytes] : resources) {
    // Compares the whole folder: "ui" among the folders does not take in "ui/icons/gem.png".
    if (std::ranges::find(folders, engine::FolderOf(path)) == folders.end()) continue;
    if (std::ranges::any_of(kPictureEndings, [&](auto ending) { return path.ends_with(ending); }))
      pictures.emplace(path, &bytes);
  }
  return pictures;
}

Files PackAtlas(std::string_view name, const AtlasRecipe& recipe, const Files& resources) {
  const std::vector<Picture> pictures = ReadPictures(recipe.Pictures(resources));
  std::vector<PixelSize> sizes;
  for (const Picture& picture : pictures) {
    sizes.push_back({picture.image.width, picture.image.height});
  }
  const SheetLayout layout = PackShelves(sizes, recipe.width, recipe.padding);

  engine::Image sheet(recipe.width, layout.height);
  DataNode sprites = DataNode::Map();
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    const auto [x, top] = layout.corners[i];
    sheet.Paste(picture.image, x, top);
    // Sprite rectangles count from the sheet's bottom left.
    const int bottom = layout.height - top - picture.image.height;
    DataNode& sprite = sprites.Set(SpriteName(picture.path), DataNode::Map());
    // On a sheet 64 high, a picture 16 high whose top is at 10 gets the bottom 64 - 10 - 16 = 38.
    sprite.Set("rect", Numbers({x, bottom, picture.image.width, picture.image.height}));
    const engine::Vec4 border = picture.border;
    // Left out when all four sides are 0, as they are for every PNG.
    if (border != engine::Vec4())
      sprite.Set("border", Numbers<double>({border.x, border.y, border.z, border.w}));
  }
  const std::string stem(name);
  return {{stem + ".atlas.json", sprites.ToJson()}, {stem + ".atlas.png", sheet.ToPng()}};
}

}  // namespace zavudu::cook
