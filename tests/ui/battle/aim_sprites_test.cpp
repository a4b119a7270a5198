#include "engine/loop/time.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "gameplay/aiming/auto_aiming.h"
#include "support/rules/tables_test.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/battle/aim/interactive_sprite.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"

// The scope's sprites and their reactions, and the overlay that makes them from a sight.

namespace zavudu::testing {
namespace {

// Reactions: trigger, reaction, value, and the sprite they belong to.
constexpr const char* kContent = R"({
  "interactive_sprite": [
    {"id": 1, "admin_title": "TwoScales", "sprite": 1, "scale": "1;1;1", "aim_sights": 1},
    {"id": 2, "admin_title": "Repeated", "sprite": 1, "scale": "1;1;1", "aim_sights": 2, "repeat_count": 4, "repeat_rotation": 90,
     "position": "0;100;0"},
    {"id": 3, "admin_title": "Single", "sprite": 1, "scale": "1;1;1", "aim_sights": 2},
    {"id": 4, "admin_title": "Marker", "sprite": 1, "scale": "1;1;1", "aim_sights": 3},
    {"id": 5, "admin_title": "Spinner", "sprite": 1, "scale": "1;1;1", "aim_sights": 4},
    {"id": 6, "admin_title": "Shown", "sprite": 1, "scale": "1;1;1", "aim_sights": 4},
    {"id": 7, "admin_title": "Odd", "sprite": 1, "scale": "1;1;1", "aim_sights": 4},
    {"id": 8, "admin_title": "Glider", "sprite": 1, "scale": "1;1;1"},
    {"id": 9, "admin_title": "ShownByCharge", "sprite": 1, "scale": "1;1;1"},
    {"id": 10, "admin_title": "Orbiter", "sprite": 1, "scale": "1;1;1", "position": "0;100;0"}
  ],
  "sprite_reaction": [
    {"id": 1, "sprite": 1, "trigger": 3, "reaction": 2, "value": "2;2;2"},
    {"id": 2, "sprite": 1, "trigger": 1, "reaction": 2, "value": "3;3;3", "reverse": 1},
    {"id": 3, "sprite": 4, "trigger": 4, "reaction": 4, "duration": 0},
    {"id": 4, "sprite": 5, "trigger": 2, "reaction": 1, "value": "0;0;10", "duration": 100},
    {"id": 5, "sprite": 5, "trigger": 1, "reaction": 8, "value": "0;0;45"},
    {"id": 6, "sprite": 6, "trigger": 1, "reaction": 5, "value": "0;0;0"},
    {"id": 7, "sprite": 9, "trigger": 2, "reaction": 5, "value": "1"},
    {"id": 8, "sprite": 7, "trigger": 1, "reaction": 42, "value": "1;0;0"},
    {"id": 9, "sprite": 7, "trigger": 1, "reaction": 2, "value": "0.5;0.5;0.5"},
    {"id": 10, "sprite": 3, "trigger": 4, "reaction": 8, "duration": 0},
    {"id": 11, "sprite": 3, "trigger": 4, "reaction": 4, "duration": 2.5},
    {"id": 12, "sprite": 8, "trigger": 4, "reaction": 4, "duration": 2},
    {"id": 13, "sprite": 10, "trigger": 1, "reaction": 3, "value": "0;0;90", "duration": 0.1}
  ],
  "aim_sight": [{"id": 1, "dark_background": 1, "mask": 1}, {"id": 2, "dark_background": 1},
                {"id": 3, "auto_aim_speed": 0}, {"id": 4}, {"id": 5, "auto_aim_speed": 3}],
  "sprites": [{"id": 1, "file_path": "ui/shapes/circle"}]
})";

class AimSprites : public TablesTest {
 protected:
  AimSprites() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    WriteResourcesFrom(ZAVUDU_DATA_FOLDER "/resources");
    LoadContent(kContent);
    level_ = CreateLevelContext();
    container_ = &engine::SceneObject::Create("Scope");
  }

  InteractiveSprite Sprite(int32_t row, int32_t copy = 0) {
    return InteractiveSprite(*level_, *container_, *Store().Get<InteractiveSpriteEntry>(row), copy);
  }

  Ref<UIAimController> Overlay() {
    engine::SceneObject& screen = engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}},
                                    "children": [{"include": "ui/battle/aim_view"}]})",
                                "test"),
        engine::Resources()));
    view_ = screen.GetComponentInChildren<UIAimHierarchy>();
    return level_->GetSharedObject<UIManager>()
        ->RegisterElement(std::make_unique<UIAimController>(*view_))
        .As<UIAimController>();
  }

  Ref<Context> level_;
  engine::SceneObject* container_ = nullptr;
  Ref<UIAimHierarchy> view_;
};

float ScaleOf(const InteractiveSprite& sprite) { return sprite.image().Object().LocalScale().x; }

TEST_F(AimSprites, AValueKindChangesOnceAFrameAndTheFirstTriggerThatMovesItWins) {
  InteractiveSprite sprite = Sprite(1);
  // The ray's change scales the sprite; the zoom's change of the same kind waits.
  sprite.TryReact(1, 0, 0.5f);
  EXPECT_FLOAT_EQ(ScaleOf(sprite), 1);
  // The ray is unchanged, so the zoom applies: reversed, 0.2 is t = 0.8 between 3 and 1.
  sprite.TryReact(1, 0, 0.2f);
  EXPECT_FLOAT_EQ(ScaleOf(sprite), 3 + (1 - 3) * 0.8f);
  // The same zoom again is refused, and nothing else scales.
  sprite.TryReact(1, 0, 0.2f);
  EXPECT_FLOAT_EQ(ScaleOf(sprite), 1.4f);
  sprite.TryReact(0, 0, 0.2f);
  EXPECT_FLOAT_EQ(ScaleOf(sprite), 2);
}

TEST_F(AimSprites, ASpinTakesTheRotationEveryFrameSoTheZoomNeverTurnsIt) {
  InteractiveSprite spinner = Sprite(5);
  for (float zoom : {0.2f, 0.4f, 1.0f}) {
    spinner.TryReact(0, 1, zoom);
    Step();
  }
  // The zoom's turn of 45 degrees never came; the spin turns it the other way.
  const float z = spinner.image().Object().LocalEuler().z;
  EXPECT_GT(z, 180);
}

TEST_F(AimSprites, ShowingFollowsItsValueAndAnUnknownReactionNeverMarksItsKind) {
  // Value x 0: shown while t <= 0.5; x 1 (written as a lone "1"): shown while t > 0.5.
  InteractiveSprite byZoom = Sprite(6);
  InteractiveSprite byCharge = Sprite(9);
  for (const float t : {0.3f, 0.8f}) {
    byZoom.TryReact(0, 0, t);
    byCharge.TryReact(0, t, 0);
    EXPECT_EQ(byZoom.image().Object().ActiveSelf(), t <= 0.5f) << t;
    EXPECT_EQ(byCharge.image().Object().ActiveSelf(), t > 0.5f) << t;
  }

  InteractiveSprite odd = Sprite(7);
  odd.TryReact(0, 0, 0);
  EXPECT_FLOAT_EQ(ScaleOf(odd), 0.5f);
}

TEST_F(AimSprites, ASmoothOrbitGoesOnFromWhereItStoodAndSettlesOnItsAngle) {
  InteractiveSprite orbiter = Sprite(10);
  // A second of zooms that each move a little: the orbit catches up with a quarter turn.
  for (int frame = 0; frame < 60; ++frame) {
    orbiter.TryReact(0, 0, 0.95f + frame / 1200.0f);
    Step();
  }
  const engine::Vec3 at = orbiter.image().Object().LocalPosition();
  EXPECT_NEAR(at.x, -100 * std::sin(glm::radians(90 * (0.95f + 59 / 1200.0f))), 2);
  EXPECT_NEAR(at.y, 100 * std::cos(glm::radians(90 * (0.95f + 59 / 1200.0f))), 5);
}

TEST_F(AimSprites, TheAutoAimMarkerGlidesTowardTheTargetAtItsSpeed) {
  InteractiveSprite marker = Sprite(8);
  ASSERT_TRUE(marker.hasAutoAim);
  const Ref<AutoAiming> aiming = level_->GetSharedObject<AutoAiming>();
  aiming->insideRadius = 360;
  Step();
  const float step = 2 * engine::time::Delta() * 360;
  marker.TryReact(4, engine::Vec3(100, 0, 0));
  EXPECT_NEAR(marker.image().Object().LocalPosition().x, step, 1e-3);
  EXPECT_NEAR(aiming->progress, step * step / 10000, 1e-5);
  // Without a target it glides back to the centre.
  for (int frame = 0; frame < 10; ++frame) {
    marker.TryReact(0, 0, 0);
    marker.TryReact(4, engine::Vec3(0));
  }
  EXPECT_FLOAT_EQ(marker.image().Object().LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(aiming->progress, 0);
}

TEST_F(AimSprites, CopiesTurnAboutTheScopeAndTheAutoAimSpeedComesFromTheSightOrItsReactions) {
  EXPECT_FLOAT_EQ(UIAimController::GetAutoAimSpeed(*Store().Get<AimSightEntry>(4)), 0);
  EXPECT_FLOAT_EQ(UIAimController::GetAutoAimSpeed(*Store().Get<AimSightEntry>(5)), 3);
  // The reaction of duration 0 comes first and is passed over.
  EXPECT_FLOAT_EQ(UIAimController::GetAutoAimSpeed(*Store().Get<AimSightEntry>(2)), 2.5f);

  const Ref<UIAimController> overlay = Overlay();
  // Called as any aim element is, the overlay still does its whole job, auto-aiming included.
  UIAimBaseController& element = *overlay;
  element.SetAimMode(Store().Get<AimSightEntry>(2));
  ASSERT_EQ(overlay->Sprites().size(), 5u);
  EXPECT_TRUE(overlay->AutoAimingService());
  const engine::Vec3 third = overlay->Sprites()[2]->image().Object().LocalPosition();
  EXPECT_NEAR(third.x, 0, 1e-3);
  EXPECT_NEAR(third.y, -100, 1e-3);
}

TEST_F(AimSprites, ASecondSightReplacesTheFirstAndPutsBackTheSurround) {
  const Ref<UIAimController> overlay = Overlay();
  // Before any sight the frame does nothing.
  overlay->SetActive(true);
  Step();
  const auto original = view_->darker->GetSprite();
  overlay->SetAimMode(Store().Get<AimSightEntry>(1));
  overlay->SetAimMode(Store().Get<AimSightEntry>(2));
  Step();
  const int objects = view_->Object().ChildCount();
  overlay->SetAimMode(Store().Get<AimSightEntry>(4));
  Step();
  EXPECT_EQ(view_->Object().ChildCount(), objects - 5 + 3);
  EXPECT_EQ(view_->darker->GetSprite(), original);
  // A marker that follows the target with no auto-aiming: the shot goes through the centre.
  overlay->SetAimMode(Store().Get<AimSightEntry>(3));
  EXPECT_FALSE(overlay->AutoAimingService());
  EXPECT_EQ(overlay->AutoAimPoint(), engine::Vec2(0, 0));
  Step();
}

// While the scope is up the hit numbers go over the screens and the world's panels wait; a new
// sight keeps it so, and the end of the level gives both back, though the scope was up.
TEST_F(AimSprites, TheRaisedScopeKeepsTheWorldsPanelsAwayUntilItIsLoweredOrGone) {
  const engine::Ui& ui = engine::Get<engine::Ui>();
  const auto raised = [&] { return ui.TextsOverScreen() && !ui.WorldCanvasesShown(); };
  const auto lowered = [&] { return !ui.TextsOverScreen() && ui.WorldCanvasesShown(); };
  const Ref<UIAimController> overlay = Overlay();
  overlay->SetAimMode(Store().Get<AimSightEntry>(1));
  overlay->SetActive(true);
  EXPECT_TRUE(raised());
  overlay->SetAimMode(Store().Get<AimSightEntry>(4));
  EXPECT_TRUE(raised()) << "a sight changed while the scope is up";
  overlay->SetActive(false);
  EXPECT_TRUE(lowered());
  overlay->SetAimMode(Store().Get<AimSightEntry>(2));
  EXPECT_TRUE(lowered()) << "a sight changed while the scope is down";
  overlay->SetActive(true);
  overlay->Dispose();
  EXPECT_TRUE(lowered()) << "the level ended with the scope up";
}

// The rifle's surround hides all but its lens, so the hit numbers show only through that, where
// the mask is on the screen, and keep off its aim point, where the next target comes as the player
// turns to it; the sights with no surround leave them the whole screen.
TEST_F(AimSprites, TheHitNumbersShowThroughTheLensOfASightWithASurround) {
  const engine::Ui& ui = engine::Get<engine::Ui>();
  const Ref<UIAimController> overlay = Overlay();
  overlay->SetAimMode(Store().Get<AimSightEntry>(1));
  overlay->SetActive(true);
  Step();
  const engine::Rect mask = engine::RectTransform::Of(view_->darker->Object()).WorldRect();
  const std::optional<engine::ScreenOpening> lens = ui.OverScreenOpening();
  ASSERT_TRUE(lens);
  EXPECT_EQ(lens->centre, mask.Center());
  EXPECT_LT(lens->clear, lens->shut);
  EXPECT_LT(lens->shut, std::min(mask.width, mask.height) / 2) << "the dark all round it";
  ASSERT_EQ(ui.OverScreenKeepClear().size(), 1u);
  const engine::Rect aimPoint = ui.OverScreenKeepClear().front();
  EXPECT_EQ(aimPoint.Center(), lens->centre);
  EXPECT_GT(aimPoint.width, lens->clear / 3) << "room for a target's head and shoulders";
  EXPECT_LT(aimPoint.width, lens->clear) << "and for the number beside it, in the lens";
  overlay->SetAimMode(Store().Get<AimSightEntry>(2));
  Step();
  EXPECT_FALSE(ui.OverScreenOpening()) << "twin pistols have no surround";
  overlay->SetAimMode(Store().Get<AimSightEntry>(1));
  overlay->SetActive(false);
  EXPECT_FALSE(ui.OverScreenOpening()) << "the scope lowered";
}

TEST_F(AimSprites, EachLevelsOverlayStartsWithTheSurroundOffThoughTheViewOutlivesTheLast) {
  const Ref<UIAimController> overlay = Overlay();
  overlay->SetAimMode(Store().Get<AimSightEntry>(1));
  EXPECT_TRUE(view_->darker->Object().ActiveSelf());
  // The next level makes its overlay anew on the same view; its sight has no surround.
  overlay->Dispose();
  const UIAimController next(*view_);
  EXPECT_FALSE(view_->darker->Object().ActiveSelf());
}

}  // namespace
}  // namespace zavudu::testing
