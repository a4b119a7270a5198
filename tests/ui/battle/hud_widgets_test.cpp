/*
 * Drives the battle HUD's widgets and the result screen's parts through real templates and checks
 * what ends up on screen. A test opens a template as a scene, then either hands a controller to
 * the UI manager through the fixture or builds the widget directly on the template's hierarchy
 * object. It changes a stat model, an objective, an event's static arguments or a reported side,
 * lets frames or seconds pass where the widget needs them, and reads texts, fills, alphas and
 * active flags back from the hierarchy. The rule rows come from the fixture's constructor, so
 * expected numbers have to be read against them. Event arguments, the time scale and the noting
 * parts' target string are global state that outlives a single call.
 */
#include "app/game_types.h"
#include "engine/files/files.h"
#include "engine/loop/time.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/level_objective.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/states/register_states.h"
#include "gameplay/stats/stat_model.h"
#include "support/engine/touches.h"
#include "support/rules/rules_test.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/ammo_widgets.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/battle/failed/ui_level_complete_view.h"
#include "ui/battle/failed/ui_level_counters.h"
#include "ui/battle/hud/ui_active_edges.h"
#include "ui/battle/hud/ui_damage_indicator.h"
#include "ui/battle/hud/ui_enemy_list.h"
#include "ui/battle/hud/ui_player_health.h"
#include "ui/battle/hud/ui_player_shields.h"
#include "ui/battle/hud/ui_restart_level.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/widgets/sprite_view.h"

// The level HUD's widgets on the data folder's templates, driven by stats of their own.

namespace zavudu::testing {
namespace {

// Each test gets a fresh fixture, and with it a level context of its own. The rule rows are shared
// by the ammo, colour and counter tests, so changing a size, a sort or a title here moves expected
// values further down.
class HudWidgets : public RulesTest {
 protected:
  // The level context is created last, when the resources, the rule rows and the UI and state
  // registrations are already in place.
  HudWidgets() {
    RegisterGameComponents();
    WriteResourcesFrom(ZAVUDU_DATA_FOLDER "/resources");
    const std::string texts = engine::ReadFile(ZAVUDU_DATA_FOLDER "/texts/en/game.json");
    // The language file is spliced in as the raw value of lang_texts, so it has to be a complete
    // JSON value by itself. Ammo rows 1 and 2 lay out sprites 10 wide with a spacing of 2; rows 3
    // to 8 differ from one another in counter_color alone.
    LoadRules(R"("lang_texts": )" + texts + R"(,
      "sprite_transform": [{"id": 1, "sprite": 2, "size": "10;10", "pivot": "0.5;0.5"},
                           {"id": 2, "sprite": 2, "size": "10;10"}],
      "ammo_widget": [{"id": 1, "ammo": 1, "slot": 2, "spacing": 2, "spacing_burst": 5},
                      {"id": 2, "ammo": 1, "spacing": 2, "spacing_burst": 5, "rotation": "0;0;90"},
                      {"id": 3, "ammo": 1, "digital_counter": 1, "counter_color": "#FF8000"},
                      {"id": 4, "ammo": 1, "digital_counter": 1, "counter_color": "FF800080"},
                      {"id": 5, "ammo": 1, "digital_counter": 1},
                      {"id": 6, "ammo": 1, "digital_counter": 1, "counter_color": "#F80"},
                      {"id": 7, "ammo": 1, "digital_counter": 1, "counter_color": "FF80zz"},
                      {"id": 8, "ammo": 1, "digital_counter": 1, "counter_color": "#F80"}],
      "sprites": [{"id": 1, "file_path": "ui/icons/skull"}, {"id": 2, "file_path": "ui/icons/star"},
                  {"id": 3, "file_path": "ui/icons/heart"}, {"id": 4, "file_path": "ui/icons/coin"}],
      "level_reward_types": [{"id": 1, "icon": 1, "sort": 2, "title": "Enemies"},
                             {"id": 2, "icon": 1, "sort": 5, "title": "Bosses"},
                             {"id": 3, "icon": 2, "sort": 1, "show_if_zero": 1},
                             {"id": 4, "icon": 3, "hidden": 1, "title": "Hidden"},
                             {"id": 5, "icon": 4, "sort": 0}, {"id": 6, "icon": 3, "sort": 9, "title": "Head shots"}])");
    RegisterUiBattle(Registry());
    RegisterStates(Registry());
    level_ = CreateLevelContext();
  }

  /// The template under a screen canvas.
  engine::SceneObject& Open(const std::string& view) {
    // The view path is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    // The included template becomes a child of the canvas, which is why tests look for the
    // hierarchy component among the children.
    return engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}},
                                    "children": [{"include": ")" +
                                    view + R"("}]})",
                                "test"),
        engine::Resources()));
  }

  // Works for any controller that can be default constructed and finds its own hierarchy in the
  // screen. Ownership passes to the level's UI manager; the caller keeps a Ref. One frame is
  // stepped after activation, so the test starts from a widget that has already been through an
  // update.
  template <class Element>
  Ref<Element> Show(engine::SceneObject& screen) {
    // The hierarchy is bound before registration, while the test still owns the element. A failed
    // binding is only an EXPECT, so the test carries on and later checks may fail as a
    // consequence.
    auto element = std::make_unique<Element>();
    EXPECT_TRUE(element->TryInitializeHierarchy(screen));
    const Ref<Element> shown = level_->GetSharedObject<UIManager>()
                                   ->RegisterElement(std::move(element))
                                   .template As<Element>();
    shown->SetActive(true);
    Step();
    return shown;
  }

  Ref<Context> level_;
};

// The position is relative to the parent, so moving the row's container to centre it does not
// change these values.
float X(const std::unique_ptr<SpriteView>& view) { return view->image->Object().LocalPosition().x; }

TEST_F(HudWidgets, AMagazineOfSixInBurstsOfThreeLaysOutItsSlotsWithTheBurstGaps) {
  engine::SceneObject& screen = Open("ui/battle/hud_bullets");
  UIBulletsHierarchy& view = *screen.GetComponentInChildren<UIBulletsHierarchy>();
  const auto ammo = std::make_shared<StatModel>(GameStats::Ammo, 6.0f);
  // The last argument is the burst size. The widget is built directly instead of being registered,
  // so the test itself calls Update and Dispose.
  AmmoWidgetController widget(*level_, *Store().Get<AmmoWidgetEntry>(1), view, ammo, 3);

  ASSERT_EQ(widget.Bullets().size(), 6u);
  // A bullet is 10 wide with a spacing of 2, so neighbours stand 12 apart, and a finished burst
  // adds 5: the fourth bullet stands at 24 + 12 + 5 = 41, and the next two at 53 and 65.
  const float expected[] = {0, 12, 24, 41, 53, 65};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(X(widget.Bullets()[i].ammo), expected[i]) << i;
    EXPECT_FLOAT_EQ(X(widget.Bullets()[i].slot), expected[i]) << i;
  }
  // 80 with the gap after the second burst, less the first bullet's pivot offset of 5.
  EXPECT_FLOAT_EQ(widget.Width(), 75);
  // Half the width to the left, 75 / 2 = 37.5, puts the middle of the row on the parent's origin.
  EXPECT_FLOAT_EQ(widget.Container().LocalPosition().x, -37.5f);

  // With 4 of 6 left, bullets 0 to 3 show their ammo sprite and 4 and 5 their empty slot. Exactly
  // one sprite of each pair is on, so a slot never shows through a bullet.
  ammo->SetValue(4);
  widget.Update();
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(widget.Bullets()[i].ammo->image->Object().ActiveSelf(), i < 4) << i;
    EXPECT_EQ(widget.Bullets()[i].slot->image->Object().ActiveSelf(), i >= 4) << i;
  }
  // Disposing has to take the generated container out of the template's hierarchy; otherwise a
  // widget built later on the same view would stand beside leftovers.
  widget.Dispose();
  EXPECT_FALSE(view.Object().Find("container"));
}

TEST_F(HudWidgets, AnAmmoRowIsCentredAlongItsOwnTurnedAxis) {
  engine::SceneObject& screen = Open("ui/battle/hud_bullets");
  UIBulletsHierarchy& view = *screen.GetComponentInChildren<UIBulletsHierarchy>();
  const auto ammo = std::make_shared<StatModel>(GameStats::Ammo, 2.0f);
  // A burst size of 0 means no bursts: the row has a burst spacing of 5, yet none of it enters the
  // width. This row also has no slot sprite, so the layout must work with ammo sprites alone.
  AmmoWidgetController widget(*level_, *Store().Get<AmmoWidgetEntry>(2), view, ammo, 0);
  // Two views: 12 + 10 - 5 = 17 wide, turned upright, so the row moves down by half of it.
  EXPECT_FLOAT_EQ(widget.Width(), 17);
  // The row's own x axis points along the parent's y after the quarter turn, so the shift of 17 /
  // 2 lands on y. The comparison is approximate because the turn leaves small rounding errors.
  EXPECT_NEAR(widget.Container().LocalPosition().x, 0, 1e-4);
  EXPECT_NEAR(widget.Container().LocalPosition().y, -8.5f, 1e-4);
}

// A colour text that is no colour keeps the template's colour and is reported once, and the
// counter is built all the same.
TEST_F(HudWidgets, TheDigitalCounterTakesItsColourAndSurvivesOneThatIsNone) {
  // An empty color means that the template's own colour is expected. The field reports counts what
  // this row adds, not a running total.
  struct Case {
    int32_t row;
    std::optional<engine::Color> color;
    size_t reports;
  };
  // Six digits give an opaque colour and eight carry alpha last: 80 in hex is 128, hence 128 /
  // 255. The three-digit form is refused. Row 8 repeats the text of row 6 and expects no report
  // because that text has already been reported, so row 6 must stay ahead of it. Row 5 has no
  // colour text at all, which is no error.
  const Case cases[] = {{3, engine::Color{1, 128 / 255.0f, 0, 1}, 0},
                        {4, engine::Color{1, 128 / 255.0f, 0, 128 / 255.0f}, 0},
                        {5, std::nullopt, 0},
                        {6, std::nullopt, 1},
                        {7, std::nullopt, 1},
                        {8, std::nullopt, 0}};
  engine::SceneObject& screen = Open("ui/battle/hud_bullets");
  UIBulletsHierarchy& view = *screen.GetComponentInChildren<UIBulletsHierarchy>();
  // Read before the first widget is built, so that the reference is the template's colour and not
  // one that a row has set.
  const engine::Color authored = view.ammoCounterTemplate->GetColor();
  const auto ammo = std::make_shared<StatModel>(GameStats::Ammo, 6.0f);
  for (const Case& each : cases) {
    AmmoCounterWidgetController widget(*level_, *Store().Get<AmmoWidgetEntry>(each.row), view,
                                       ammo);
    const auto* counter = widget.Container().GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(counter) << each.row;
    EXPECT_EQ(counter->GetColor(), each.color.value_or(authored)) << each.row;
    widget.Update();
    EXPECT_EQ(counter->GetText(), "6") << each.row;
    // Taken on every pass, so that the reports of rows 6 and 7 are not counted again for the rows
    // after them.
    const std::vector<std::string> reports = TakeReportKeys();
    EXPECT_EQ(reports.size(), each.reports) << each.row;
    for (const std::string& key : reports) EXPECT_EQ(key, "CONTENT_MISSING_DATA");
    // The rows share one view, so each counter is removed before the next is built.
    widget.Dispose();
  }
}

TEST_F(HudWidgets, TheHealthBarShowsLossesAndTheHeartBreaksBeforeAFatalHit) {
  engine::SceneObject& screen = Open("ui/battle/hud_health");
  const Ref<UIPlayerHealthController> health = Show<UIPlayerHealthController>(screen);
  const UIPlayerHealthHierarchy& view = *screen.GetComponentInChildren<UIPlayerHealthHierarchy>();
  const auto hp = std::make_shared<StatModel>(GameStats::Hp, 100.0f);
  // Binding alone fills the bar: no frame passes between it and the check.
  health->BindHealth(hp);
  EXPECT_FLOAT_EQ(view.slider->Value(), 1);

  hp->SetValue(70);
  // The fill is not the plain ratio: 70 of 100 gives 0.715, while full health gives exactly 1 and
  // no health exactly 0. The bar and the label follow the stat at once, without a frame in
  // between.
  EXPECT_NEAR(view.slider->Value(), 0.715f, 1e-5);
  EXPECT_EQ(view.damageLabel->GetText(), "-30");
  EXPECT_FALSE(health->Critical());
  // The echo bar trails the real one: 0.9 s after the hit it still stands at the old value, and by
  // 2.1 s it has come down to the new one.
  StepSeconds(0.9);
  EXPECT_FLOAT_EQ(view.sliderEcho->Value(), 1);
  StepSeconds(1.2);
  EXPECT_NEAR(view.sliderEcho->Value(), 0.715f, 1e-5);

  // The label shows the loss since the last value and not since full health: 70 - 25 = 45.
  hp->SetValue(25);
  EXPECT_TRUE(health->Critical());
  EXPECT_EQ(view.damageLabel->GetText(), "-45");
  // The heart pulses evenly: half way through its 0.35 s fade in, it is half shown.
  StepSeconds(0.175);
  EXPECT_NEAR(view.brokenHeart->Alpha(), 0.5f, 0.05f);

  // A rise, as a continue gives, is no damage: the label keeps what it showed.
  hp->SetValue(100);
  EXPECT_EQ(view.damageLabel->GetText(), "-45");
  EXPECT_FLOAT_EQ(view.slider->Value(), 1);

  // Here health falls from full to nothing in a single hit, without passing through the critical
  // range. The heart must still be fully broken at once, with no time for its fade; the fader and
  // the text are checked after 3 s.
  hp->SetValue(0);
  EXPECT_FLOAT_EQ(view.slider->Value(), 0);
  EXPECT_FLOAT_EQ(view.brokenHeart->Alpha(), 1);
  StepSeconds(3);
  EXPECT_FLOAT_EQ(view.deathFader->Alpha(), 1);
  EXPECT_EQ(view.killedText->GetText(), "Knocked out!");
}

// Hits that come faster than the label's shake, as from two enemies firing together, leave the
// health just lost where it stood beside the bar, and it goes once they stop.
TEST_F(HudWidgets, TheHealthJustLostStaysBesideTheBarUnderRapidHits) {
  engine::SceneObject& screen = Open("ui/battle/hud_health");
  const Ref<UIPlayerHealthController> health = Show<UIPlayerHealthController>(screen);
  const UIPlayerHealthHierarchy& view = *screen.GetComponentInChildren<UIPlayerHealthHierarchy>();
  const auto hp = std::make_shared<StatModel>(GameStats::Hp, 100.0f);
  health->BindHealth(hp);
  // The resting place is noted before the first hit, since a shake that started from an already
  // displaced label would add its offset to the next one.
  const engine::Vec3 home = view.damageLabel->Object().LocalPosition();
  // Forty hits of 1 point, 0.15 s apart, last 6 s in all, long enough for even a small drift per
  // hit to add up past the tolerance.
  for (int hit = 1; hit <= 40; ++hit) {
    hp->SetValue(100.0f - static_cast<float>(hit));
    StepSeconds(0.15);
  }
  StepSeconds(0.5);
  EXPECT_NEAR(glm::distance(view.damageLabel->Object().LocalPosition(), home), 0, 1e-3)
      << "the label has wandered off";
  // The label gives the latest hit alone, not the 40 points lost in total.
  EXPECT_EQ(view.damageLabel->GetText(), "-1");
  EXPECT_FLOAT_EQ(view.damageLabel->Alpha(), 1) << "it shows while the hits come";
  StepSeconds(2);
  EXPECT_FLOAT_EQ(view.damageLabel->Alpha(), 0) << "and goes once they stop";
}

TEST_F(HudWidgets, AHeroRevivedWithStatsCollectedAnewShowsAWholeHeart) {
  engine::SceneObject& screen = Open("ui/battle/hud_health");
  const Ref<UIPlayerHealthController> health = Show<UIPlayerHealthController>(screen);
  const UIPlayerHealthHierarchy& view = *screen.GetComponentInChildren<UIPlayerHealthHierarchy>();
  const auto hp = std::make_shared<StatModel>(GameStats::Hp, 30.0f);
  health->BindHealth(hp);
  // The values step down to zero so that the heart is broken and the critical state is on before
  // the new model arrives.
  for (const float value : {20.0f, 10.0f, 0.0f}) hp->SetValue(value);
  EXPECT_FLOAT_EQ(view.brokenHeart->Alpha(), 1);

  // The new stat is a different object and is never set after binding, so BindHealth itself has to
  // drop the old critical state; no change event will do it. The second that follows gives the
  // heart time to fade out.
  health->BindHealth(std::make_shared<StatModel>(GameStats::Hp, 100.0f));
  StepSeconds(1);
  EXPECT_FALSE(health->Critical());
  EXPECT_FLOAT_EQ(view.brokenHeart->Alpha(), 0);
}

TEST_F(HudWidgets, TheShieldBadgeGrowsWithItsTier) {
  engine::SceneObject& screen = Open("ui/battle/hud_health");
  UIPlayerShieldsHierarchy& badge =
      *screen.GetComponentInChildren<UIPlayerShieldsHierarchy>(engine::Inactive::Include);
  // One controller serves all the cases, so each value must also switch off the parts that the
  // previous one lit. The badge is looked up with inactive objects included, as the template may
  // keep it hidden.
  UIPlayerShieldsController shields(badge);
  struct Case {
    int32_t value;
    std::vector<bool> parts;  // base1 base2 fg1 fg2 fg3 fg4 wings
    // An index into the colours authored on the badge.
    size_t colour;
  };
  // Zero leaves the bare first base. 12 and 18 add wings and a foreground of their own; 25 and 40
  // swap to the second base, lose the wings and share colour 4, so there only the foreground tells
  // them apart.
  for (const Case& each : {Case{0, {1, 0, 0, 0, 0, 0, 0}, 0}, Case{12, {1, 0, 1, 0, 0, 0, 1}, 1},
                           Case{18, {1, 0, 0, 1, 0, 0, 1}, 2}, Case{25, {0, 1, 0, 0, 1, 0, 0}, 4},
                           Case{40, {0, 1, 0, 0, 0, 1, 0}, 4}}) {
    shields.SetValueWithState(each.value);
    std::vector<bool> parts;
    for (const auto& part :
         {badge.base1, badge.base2, badge.fg1, badge.fg2, badge.fg3, badge.fg4, badge.wings})
      parts.push_back(part->Enabled());
    EXPECT_EQ(parts, each.parts) << each.value;
    EXPECT_EQ(badge.shieldsValue->GetText(), std::to_string(each.value));
    // The tint is read from base1 even for 25 and 40, where that part is disabled: the colour is
    // applied whether or not it is visible.
    EXPECT_EQ(badge.base1->GetColor(), badge.colors[each.colour]) << each.value;
  }
}

TEST_F(HudWidgets, TheRestartWindowFreezesTheLevelAndItsCancelAndCloseButtonsHideIt) {
  engine::SceneObject& screen = Open("ui/battle/hud_restart_window");
  screen.Find("RestartLevelWindow")->SetActive(false);
  // A scale other than 1, so that closing the window is seen to restore the earlier value and not
  // simply to reset to normal speed.
  engine::time::SetScale(0.5f);
  Step();
  const UIRestartLevelWidnowHierarchy& view =
      *screen.GetComponentInChildren<UIRestartLevelWidnowHierarchy>(engine::Inactive::Include);
  const Ref<UIRestartLevelWindowController> window = Show<UIRestartLevelWindowController>(screen);
  EXPECT_EQ(view.title->GetText(), "Restart the wave?");
  EXPECT_EQ(view.cancelButton->Label->GetText(), "No");
  EXPECT_EQ(engine::time::Scale(), 0);

  for (const Ref<engine::Button>& button :
       {view.cancelButton->Button, view.closeButton->mainButton}) {
    // The second pass needs this to reopen the window that the first one closed; on the first pass
    // the window is still open. The earlier scale must be remembered anew on each opening, or the
    // second check would fail.
    window->SetActive(true);
    Step();
    // The tap is handled while the time scale is 0, so the buttons must not depend on scaled time.
    engine::testing::Tap(*button);
    Step();
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(engine::time::Scale(), 0.5f);
  }
}

/// A level objective of the enemy list, done and hurt at will.
class FakeObjective final : public Tracked, public ILevelObjective {
 public:
  FakeObjective(MobSide side, int32_t group, bool boss = false)
      : side_(side), group_(group), boss_(boss) {}

  bool Boss() const override { return boss_; }
  bool ObjectiveDone() const override { return done; }
  const Action& ObjectiveDoneChanged() const override { return changed_; }
  // The handler is kept but nothing in this class calls it, so setting done notifies nobody. The
  // test announces changes through the tracker's ObjectivesUpdated.
  void SetObjectiveDoneChanged(Action handler) override { changed_ = std::move(handler); }
  int32_t GroupType() const override { return group_; }
  int32_t Sort() const override { return group_; }
  MobSide Side() const override { return side_; }
  // An empty row: the list has to cope with objectives that have no icon.
  RowRef<SpritesEntry> TryGetIcon() const override { return {}; }
  float Progress() const override { return progress; }

  bool done = false;
  float progress = 1;

 private:
  MobSide side_;
  int32_t group_;
  bool boss_;
  Action changed_;
};

TEST_F(HudWidgets, TheEnemyListCountsEachGroupAndFollowsALoneBossesHealth) {
  // Indices 0 to 2 are enemies of group 7, 3 to 6 neutrals of group 3, and 7 is the boss of group
  // 9. This vector owns them, while the tracker gets raw pointers.
  std::vector<std::unique_ptr<FakeObjective>> objectives;
  for (int i = 0; i < 3; ++i)
    objectives.push_back(std::make_unique<FakeObjective>(MobSide::Enemy, 7));
  for (int i = 0; i < 4; ++i)
    objectives.push_back(std::make_unique<FakeObjective>(MobSide::Neutral, 3));
  objectives.push_back(std::make_unique<FakeObjective>(MobSide::Enemy, 9, true));
  // A game-state tree that only holds its variables.
  WriteResource("ZavuduGameStates.tree.json", R"({
    "variables": {"progress": {"type": "LevelProgress", "value": "Play"},
                  "levelType": {"type": "GameStateEnum", "value": "Campaign"},
                  "endType": {"type": "EndScreenType", "value": "WinCampaign"},
                  "hasAmmo": {"type": "bool", "value": true}},
    "type": "Wait", "seconds": 1000})");
  const Ref<WinLoseStatusTracker> tracker = level_->GetSharedObject<WinLoseStatusTracker>();
  for (const auto& objective : objectives) tracker->objectives.push_back(objective.get());
  objectives[0]->done = true;
  objectives[3]->done = true;

  engine::SceneObject& screen = Open("ui/battle/hud_enemy_list");
  const Ref<UIEnemyListController> list = Show<UIEnemyListController>(screen);
  const auto views = list->Views();
  ASSERT_EQ(views.size(), 3u);
  // Neutral first; then the enemies by their type's sort.
  const auto counter = [&](size_t view) { return views[view]->hierarchy->counter->GetText(); };
  // The two sides count in opposite directions. Neutrals show how many are done, 1 of 4; enemies
  // show how many are left, so with 1 of 3 done the panel reads 2/3.
  EXPECT_EQ(counter(0), "1/4");
  EXPECT_EQ(counter(1), "2/3");
  EXPECT_TRUE(views[2]->healthMode);
  // Progress needs no event: the next frame picks it up.
  objectives[7]->progress = 0.75f;
  Step();
  EXPECT_EQ(counter(2), "75%");
  EXPECT_FLOAT_EQ(views[2]->hierarchy->slider->Value(), 0.75f);
  EXPECT_FALSE(views[2]->hierarchy->marker->ActiveSelf());
  // A downed boss's panel is ticked, so that its "0%" does not read as nothing done.
  objectives[7]->progress = 0;
  objectives[7]->done = true;
  tracker->ObjectivesUpdated.Invoke();
  Step();
  EXPECT_EQ(counter(2), "0%");
  EXPECT_TRUE(views[2]->hierarchy->marker->ActiveSelf());

  // A kill while the list is hidden, as through the scope, shows once it is back.
  list->SetActive(false);
  objectives[4]->done = true;
  tracker->ObjectivesUpdated.Invoke();
  // No frame is stepped before the check, so activation itself has to refresh the counters.
  list->SetActive(true);
  EXPECT_EQ(counter(0), "2/4");

  // With the whole group done the tick replaces the counter instead of showing 0/3.
  objectives[1]->done = objectives[2]->done = true;
  tracker->ObjectivesUpdated.Invoke();
  EXPECT_TRUE(views[1]->hierarchy->marker->ActiveSelf());
  EXPECT_FALSE(views[1]->hierarchy->counterContainer->ActiveSelf());

  // A rebuild for a new count takes the old panels off the screen first.
  const int panels = list->Views().front()->hierarchy->Object().Parent()->ChildCount();
  auto extra = std::make_unique<FakeObjective>(MobSide::Enemy, 7);
  tracker->objectives.push_back(extra.get());
  // No ObjectivesUpdated is raised here: the list has to notice the longer objective list by
  // itself within two frames.
  Step(2);
  // The panels are fetched again because the earlier copy refers to those from before the rebuild.
  // Three of the four enemies are done, so one is left: 1/4.
  EXPECT_EQ(list->Views()[1]->hierarchy->counter->GetText(), "1/4");
  EXPECT_EQ(list->Views().front()->hierarchy->Object().Parent()->ChildCount(), panels);
  list->SetActive(false);
  // The tracker must let go of its raw pointers before extra and the objectives are destroyed at
  // the end of the test.
  tracker->objectives.clear();
}

/// A result-screen part that notes its shows in `shown` and may hand the screen a callback.
template <int Name, bool Supplies>
class NotingPart final : public UILevelCompleteViewComponent {
 public:
  // Each instantiation of the template has its own copy of this pointer, so a test has to set it
  // for every part it registers, and before the first Show, which dereferences it.
  static inline std::string* shown = nullptr;
  void Show() override { *shown += std::to_string(Name); }
  bool GetCallback(std::function<void()>& callback) override {
    // The callback is filled in even when the part returns false. The screen must therefore go by
    // the return value and not by whether a callback was set.
    callback = [] { *shown += "<" + std::to_string(Name) + ">"; };
    return Supplies;
  }
};

TEST_F(HudWidgets, AResultViewShowsItsPartsBySortAndTakesTheFirstCallbackOnOffer) {
  std::string shown;
  NotingPart<1, true>::shown = NotingPart<2, true>::shown = NotingPart<3, false>::shown = &shown;
  constexpr int32_t mode = 7;  // a mode no shipped part answers to
  // The parts are registered in the reverse of their sort order, so the expected order cannot come
  // from registration.
  Registry().Add<UILevelCompleteViewComponent, NotingPart<1, true>>(
      {.sort = 5, .filters = {{0, mode}}});
  Registry().Add<UILevelCompleteViewComponent, NotingPart<2, true>>(
      {.sort = 3, .filters = {{0, mode}}});
  Registry().Add<UILevelCompleteViewComponent, NotingPart<3, false>>(
      {.sort = 1, .filters = {{0, mode}}});
  engine::SceneObject& screen = Open("ui/battle/hud_damage_indicator");

  auto view = UILevelCompleteView::Create(screen, *level_, mode);
  view->Show();
  // Ascending sort: part 3 has 1, part 2 has 3 and part 1 has 5.
  EXPECT_EQ(shown, "321");
  const std::function<void()> callback = view->GetCallback();
  ASSERT_TRUE(callback);
  callback();
  // Part 3 is asked first but declines, part 2 is the first to agree, and part 1 comes too late,
  // so one call appends <2> alone.
  EXPECT_EQ(shown, "321<2>");
  view->Dispose();

  // A mode that no part takes gives an empty view: nothing shows and no callback is offered.
  auto empty = UILevelCompleteView::Create(screen, *level_, mode + 1);
  empty->Show();
  EXPECT_EQ(shown, "321<2>");
  EXPECT_FALSE(empty->GetCallback());
  empty->Dispose();
}

TEST_F(HudWidgets, TheCountersMergeSharedIconsAndShowTheLowestSortsInTheirSlots) {
  engine::SceneObject& screen = engine::Instantiate(*engine::BuildObject(
      engine::DataNode::Parse(R"({"name": "Won", "components": {"Canvas": {}}, "children": [
        {"name": "Counters", "components": {"RectTransform": {}, "HorizontalLayout": {},
           "UILevelCountersHierarchy": {"title": "Title", "items": ["A", "B", "C", "D"], "layout": "."}},
         "children": [
           {"name": "Title", "components": {"Text": {}}},
           {"name": "A", "components": {"RectTransform": {}, "UILevelCounterItemHierarchy": {"Value": "Value", "Icon": "Icon", "Caption": "Caption"}},
            "children": [{"name": "Value", "components": {"Text": {}}}, {"name": "Icon", "components": {"UiImage": {}}},
                         {"name": "Caption", "components": {"Text": {}}}]},
           {"name": "B", "components": {"RectTransform": {}, "UILevelCounterItemHierarchy": {"Value": "Value", "Icon": "Icon"}},
            "children": [{"name": "Value", "components": {"Text": {}}}, {"name": "Icon", "components": {"UiImage": {}}}]},
           {"name": "C", "components": {"RectTransform": {}, "UILevelCounterItemHierarchy": {"Value": "Value", "Icon": "Icon", "Caption": "Caption"}},
            "children": [{"name": "Value", "components": {"Text": {}}}, {"name": "Icon", "components": {"UiImage": {}}},
                         {"name": "Caption", "components": {"Text": {}}}]},
           {"name": "D", "components": {"RectTransform": {}, "UILevelCounterItemHierarchy": {"Value": "Value", "Icon": "Icon"}},
            "children": [{"name": "Value", "components": {"Text": {}}}, {"name": "Icon", "components": {"UiImage": {}}}]}]}]})",
                              "test"),
      engine::Resources()));
  const auto trackers = level_->GetSharedObject<LevelRewardsManager>()->GetTrackers();
  ASSERT_EQ(trackers.size(), 6u);
  // The first number is a position in the tracker list, one less than the type's id. The hidden
  // type 4 gets 5 kills on purpose: were they counted, the first slot would show 6 instead of 1.
  for (const auto& [type, kills] :
       std::vector<std::pair<size_t, int32_t>>{{0, 3}, {1, 2}, {2, 0}, {3, 5}, {4, 0}, {5, 1}})
    trackers[type]->Counter = kills;
  auto view =
      UILevelCompleteView::Create(screen, *level_, LevelCompleteViewMode::LevelCompleteMode);
  ASSERT_TRUE(view->TryGetComponent<UILevelCountersController>());
  view->Show();
  const auto text = [&](const char* path) {
    return screen.Find(path)->GetComponent<engine::Text>()->GetText();
  };
  // Icon 3 counts its visible type's kill but sorts by its hidden type's 0; icon 2 shows with no
  // kills (sort 1); icon 1 merges 3 and 2 kills (sort 2); icon 4 has no kills and no counter.
  EXPECT_EQ(text("Counters/A/Value"), "<size=56>x</size>1");
  EXPECT_EQ(text("Counters/B/Value"), "<size=56>x</size>0");
  EXPECT_EQ(text("Counters/C/Value"), "<size=56>x</size>5");
  // Three icons remain for four slots, so the spare slot is switched off.
  EXPECT_FALSE(screen.Find("Counters/D")->ActiveSelf());
  EXPECT_EQ(text("Counters/Title"), "Targets");
  // Each is named by the first type that it counted.
  EXPECT_EQ(text("Counters/A/Caption"), "Head shots");
  // Types 1 and 2 share this icon, and the caption is the title of type 1. Items B and D have no
  // caption object, so the caption must be optional.
  EXPECT_EQ(text("Counters/C/Caption"), "Enemies");
  view->Dispose();
}

TEST_F(HudWidgets, TheCriticalRimPulsesAtAQuarterOfTheHealthAndNoLower) {
  engine::SceneObject& screen = Open("ui/battle/hud_damage_indicator");
  const Ref<UIDamageIndicatorController> indicator = Show<UIDamageIndicatorController>(screen);
  const UIDamageIndicatorHierarchy& view =
      *screen.GetComponentInChildren<UIDamageIndicatorHierarchy>();
  // The limit itself counts as critical: 25 of 100 pulses, 25.1 does not. The healthy case runs
  // first, so the rim is still untouched when it is expected to be dark.
  for (const auto& [health, critical] :
       std::vector<std::pair<float, bool>>{{25.1f, false}, {25, true}}) {
    // The event carries its data in a static field, which has to be set before the event is
    // raised. The model starts at 100 so that the value set next is measured against that.
    PlayerHealthEvent::health = std::make_shared<StatModel>(GameStats::Hp, 100.0f);
    PlayerHealthEvent::health->SetValue(health);
    level_->InvokeEventInParents<PlayerHealthEvent>();
    StepSeconds(0.5);
    EXPECT_EQ(view.criticalDamage->Alpha() > 0, critical) << health;
  }
  // Hidden mid-pulse by the defeat screen and shown again after a revive, it is clear.
  indicator->SetActive(false);
  StepSeconds(0.5);
  indicator->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(view.criticalDamage->Alpha(), 0);
  // A hit on someone else, or without an attacker, lights no quarter.
  MobWasDamagedEvent::args = {};
  level_->InvokeEventInParents<MobWasDamagedEvent>();
  for (const auto& quarter :
       {view.damageHighlight1, view.damageHighlight2, view.damageHighlight3, view.damageHighlight4})
    EXPECT_FLOAT_EQ(quarter->Alpha(), 0);
  // The static field would otherwise keep this test's model alive for whatever runs next.
  PlayerHealthEvent::health = nullptr;
}

TEST_F(HudWidgets, AnEdgeGrowsOnceWhileHeldAndBothShrinkWhenTheFingerLeaves) {
  engine::SceneObject& screen = Open("ui/battle/hud_screen_edges");
  const Ref<UIActiveEdgesController> edges = Show<UIActiveEdgesController>(screen);
  const UIActiveEdgesHierarchy& view = *screen.GetComponentInChildren<UIActiveEdgesHierarchy>();
  const auto width = [](const Ref<engine::SceneObject>& edge) { return edge->LocalScale().x; };
  // The side is reported again each frame, as a held finger would do. Thirty reports leave the
  // scale at exactly 1, so repeated reports neither restart the growth nor add to it.
  for (int frame = 0; frame < 30; ++frame) {
    edges->HandleSide(-1);
    Step();
  }
  EXPECT_FLOAT_EQ(width(view.leftEdge), 1);
  EXPECT_FLOAT_EQ(width(view.rightEdge), 0);
  // Straight to the right: the right grows, the left stays until the reports stop.
  for (int frame = 0; frame < 30; ++frame) {
    edges->HandleSide(1);
    Step();
  }
  EXPECT_FLOAT_EQ(width(view.leftEdge), 1);
  EXPECT_FLOAT_EQ(width(view.rightEdge), 1);
  // Nothing announces that the finger has left: the absence of further reports is the signal, and
  // half a second is enough for both edges to shrink to nothing.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(width(view.leftEdge), 0);
  EXPECT_FLOAT_EQ(width(view.rightEdge), 0);
}

}  // namespace
}  // namespace zavudu::testing
