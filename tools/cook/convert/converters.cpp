/*
 * Lists which converter takes which file ending, with small adapters that give a cooked sound or
 * model its output name.
 */
#include "converter_stamp.h"
#include "cook/convert/animator_metadata.h"
#include "cook/convert/converter.h"
#include "cook/convert/model_recipe.h"
#include "cook/convert/scene_baker.h"
#include "cook/sounds/sound_recipe.h"

namespace zavudu::cook {
namespace {

Files ConvertSound(const engine::AssetFile& file) {
  return {{file.name + ".wav", CookSound(file)}};
}

Files ConvertModel(const engine::AssetFile& file) {
  return {{file.name + ".glb", CookModel(file)}};
}

// Entries without a stage run among the assets, and those without a kind apply everywhere. Scenes
// and controllers wait for the first stage's output.
constexpr Converter kConverters[] = {
    {".sound.json", ConvertSound},
    {".model.json", ConvertModel},
    {".scene.json", BakeScene, Stage::Scenes},
    {".controller.json", DescribeController, Stage::Scenes, "animations"},
};

}  // namespace

std::span<const Converter> Converters() { return kConverters; }

std::string_view ConverterStamp() { return ZAVUDU_CONVERTER_STAMP; }

}  // namespace zavudu::cook
