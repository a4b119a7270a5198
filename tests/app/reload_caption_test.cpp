#include <algorithm>
#include <cmath>
#include <string>

#include "drive/small_texts.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "services/settings/game_setting.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/hud/ui_reloading.h"

// The reload's caption by the aim button, "Reloading" and "Rechargement", on a small phone:
// letters that it reads, inside their plate, and a word that stands out from the plate at the
// faintest of its pulse, whatever the ground behind the plate.

namespace zavudu::testing {
namespace {

/// How much brighter the faintest caption stands than its plate, as a ratio of luminances: 3 is
/// what large bold letters need to be read at a glance.
constexpr float kLeastContrast = 3;

/// The relative luminance of an sRGB colour.
float Luminance(engine::Color color) {
  const auto linear = [](float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// `front` drawn over `back` at `alpha`.
engine::Color Over(engine::Color front, float alpha, engine::Color back) {
  return {front.r * alpha + back.r * (1 - alpha), front.g * alpha + back.g * (1 - alpha),
          front.b * alpha + back.b * (1 - alpha), 1};
}

float Contrast(engine::Color one, engine::Color other) {
  const float a = Luminance(one) + 0.05f, b = Luminance(other) + 0.05f;
  return std::max(a, b) / std::min(a, b);
}

class ReloadCaptionTest : public GameTest {
 protected:
  ReloadCaptionTest() {
    options_.screen = {360, 640};
    engine_->SetScreen({360, 640});
  }

  /// The caption through one pulse: its size, its place on its plate and its faintest contrast.
  void CheckTheCaption(const std::string& language) {
    const auto reloading = engine::FindComponent<UIReloadingHierarchy>();
    ASSERT_TRUE(reloading && reloading->label) << language;
    const engine::Text& caption = *reloading->label;
    engine::SceneObject* plateObject = reloading->Object().Find("Plate");
    ASSERT_TRUE(plateObject) << language;
    const auto* plate = plateObject->GetComponent<engine::UiImage>();
    ASSERT_TRUE(plate) << language;
    float faintest = 1;
    for (int frame = 0; frame < 72; ++frame) {
      Step();
      faintest = std::min(faintest, caption.Alpha());
    }
    SaveShot("reload-caption-" + language + "-360x640");
    for (const std::string& line : drive::SmallTexts(1))
      EXPECT_EQ(line.find("Reloading/Caption"), std::string::npos) << language << ": " << line;
    const engine::Rect box = engine::RectTransform::Of(*plateObject).WorldRect();
    for (const engine::PlacedGlyph& glyph : caption.Layout().glyphs) {
      const engine::Vec3 low = caption.Object().TransformPoint(engine::Vec3(glyph.Box().Min(), 0));
      const engine::Vec3 high = caption.Object().TransformPoint(engine::Vec3(glyph.Box().Max(), 0));
      EXPECT_TRUE(box.Contains(engine::Vec2(low)) && box.Contains(engine::Vec2(high)))
          << language << ": a letter of \"" << caption.GetText() << "\" off its plate";
    }
    // A text's colour carries its alpha, which the pulse sets.
    const engine::Color ink = caption.GetColor();
    for (const engine::Color ground : {engine::Color::White(), engine::Color::Black()}) {
      const engine::Color under = Over(plate->GetColor(), plate->Alpha(), ground);
      const engine::Color word = Over(ink, faintest, under);
      EXPECT_GE(Contrast(word, under), kLeastContrast)
          << language << ": \"" << caption.GetText() << "\" at alpha " << faintest;
    }
  }
};

TEST_F(ReloadCaptionTest, TheReloadsWordReadsOnItsPlateAtTheFaintestOfItsPulseInEachLanguage) {
  StartAndPlay();
  StepSeconds(1);
  ASSERT_NO_FATAL_FAILURE(StartAReload());
  ASSERT_NO_FATAL_FAILURE(CheckTheCaption("en"));
  const Ref<Context> before = Permanent();
  Permanent()->GetSharedObject<GameSettingsManager>()->SetValue<std::string>("lang", "fr");
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([&] { return Permanent() != before && Playing(); }));
  StepSeconds(1);
  ASSERT_NO_FATAL_FAILURE(StartAReload());
  ASSERT_NO_FATAL_FAILURE(CheckTheCaption("fr"));
  EXPECT_EQ(engine::FindComponent<UIReloadingHierarchy>()->label->GetText(), "Rechargement");
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
