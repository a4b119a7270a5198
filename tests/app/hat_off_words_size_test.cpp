#include <algorithm>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/graphics/world_text_layout.h"
#include "gameplay/mobs/mob_controller.h"
#include "small_texts.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"

// The real game, in the first chapter's boss level: the player raises the scope onto the boss's
// chest and lets go. The crown takes that first shot, and its words fly up over him through the
// scope, and on in the open view once the scope comes down. Every frame of their flight, their
// smallest capital is read as the window draws it, and their box. With ZAVUDU_SHOTS naming a
// folder, their first frame and a grown one are kept there.

namespace zavudu::testing {
namespace {

constexpr const char* kWords = "Crown off!";

/// The smallest capital of the flying words, in pixels as drawn; none while they do not fly.
std::optional<float> WordsCapital() {
  // Every text is listed under a bar that none reaches, each with its capital.
  for (const std::string& line : drive::SmallTexts(1000)) {
    if (line.find("DamageLabelContainer") == std::string::npos ||
        line.find(std::string("\"") + kWords + "\"") == std::string::npos)
      continue;
    return std::stof(line.substr(0, line.find(' ')));
  }
  return std::nullopt;
}

/// The screen box of the flying words; none while they do not fly.
std::optional<engine::Rect> WordsBox() {
  for (const engine::WorldText* text : engine::FindComponents<engine::WorldText>()) {
    const engine::SceneObject* parent = text->Object().Parent();
    if (!parent || parent->Name() != "DamageLabelContainer" ||
        !text->Object().ActiveInHierarchy() || text->GetText() != kWords)
      continue;
    const auto box = engine::ScreenBoxOf(*text, *engine::Camera::Main());
    return box ? std::optional(box->rect) : std::optional(engine::Rect{});
  }
  return std::nullopt;
}

class HatOffWordsSizeTest : public GameTest,
                            public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  HatOffWordsSizeTest() { engine::Engine::Current().SetScreen(GetParam()); }
};

// From their first frame the words read on a small phone, and grown they stay a sign over the
// boss, not a banner over the view.
TEST_P(HatOffWordsSizeTest, TheCrownsWordsReadFromTheirFirstFrameAndStaySmallGrown) {
  MobController* boss = PlayTheBossLevel();
  ASSERT_TRUE(boss && boss->Hat);
  engine::SceneObject* chest = boss->GetAnchor("Chest");
  ASSERT_TRUE(chest);
  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  SteerTheScopeTo([&] { return std::optional(chest->Position()); });
  engine::Get<engine::Input>().ReleaseTouch(0);
  ASSERT_TRUE(StepUntil([] { return WordsCapital().has_value(); }, 30)) << "the words show";

  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  // A small phone's floor, grown with the window as the interface grows.
  const float scale = std::min(screen.width / 360.0f, screen.height / 640.0f);
  float smallest = 1e9f, largest = 0, widest = 0;
  for (int frame = 0; frame < 150; ++frame) {
    const std::optional<float> capital = WordsCapital();
    if (!capital) break;
    smallest = std::min(smallest, *capital);
    largest = std::max(largest, *capital);
    if (const std::optional<engine::Rect> box = WordsBox()) widest = std::max(widest, box->width);
    const std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    if (frame == 0) SaveShot("crown_words-" + name + "-first");
    if (frame == 60) SaveShot("crown_words-" + name + "-grown");
    Step();
  }
  EXPECT_GE(smallest, drive::kReadableCapitalPixels * scale) << "read from the first frame";
  EXPECT_GT(largest, 1.8f * smallest) << "and grow as a number grows";
  EXPECT_LE(largest, 0.06f * static_cast<float>(screen.height)) << "a sign, not a banner";
  EXPECT_LE(widest, 0.75f * static_cast<float>(screen.width)) << "and no wider than most of it";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, HatOffWordsSizeTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
