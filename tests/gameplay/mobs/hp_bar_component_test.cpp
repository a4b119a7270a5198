#include "gameplay/mobs/hp_bar_component.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/files/archive/zip_archive.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/world_text.h"
#include "foundation/text/format.h"
#include "gameplay/damage/damage_args.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/mobs/damage_label.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/hp_billboard.h"
#include "gameplay/mobs/register_mobs.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/stats/stat_model.h"
#include "support/rules/tables_test.h"
#include "tables/ids/stat_ids.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

/// A loaded enemy of Hp 10 with a health bar; mob 2 has "show_damage_numbers" on its side.
class HpBarTest : public testing::TablesTest {
 protected:
  HpBarTest() {
    RegisterMobComponents(engine::Get<engine::ComponentCatalog>());
    WriteResource("HPBillboard.object.json", R"({"name": "HPBillboard",
      "components": {"HPBillboardHierarchy": {"background": "Back", "midground": "Mid",
        "foreground": "Front", "damageLabel": "Damage", "nameLabel": "Name"}},
      "children": [{"name": "Back", "components": {"SpriteRenderer": {}}},
                   {"name": "Mid", "components": {"SpriteRenderer": {}}},
                   {"name": "Front", "components": {"SpriteRenderer": {}}},
                   {"name": "Damage", "components": {"WorldText": {"text": "0"}}},
                   {"name": "Name", "components": {"WorldText": {}}}]})");
    dataFolder_.Write("cache/content/item_model/bundle/soldier.zbundle",
                      engine::WriteZip({{"soldier.object.json", R"({"name": "Soldier"})"}}));
    dataFolder_.Write("cache/content/item_model/bundle/king.zbundle",
                      engine::WriteZip({{"king.object.json",
                                         R"({"name": "King", "children": [{"name": "hat"}]})"}}));
    LoadContent(R"({
      "zavudu_shared_settings": [{"id": 1, "show_damage_numbers": 1}],
      "game_stats": [{"id": 8, "tech_title": "hp", "positive": 1}],
      "slots": [{"id": 1, "tech_title": "rig", "rig": 1, "title": ""},
                {"id": 5, "tech_title": "hat", "title": ""}],
      "item_model": [{"id": 1, "bundle": "soldier.zbundle"}, {"id": 2, "bundle": "king.zbundle"}],
      "item": [{"id": 10, "slot": 1, "model_id": 1}, {"id": 11, "slot": 1, "model_id": 2},
               {"id": 12, "slot": 5, "title": "Crown"}],
      "item_stats": [{"id": 1, "item": 10, "stat": 8, "value": 10},
                     {"id": 2, "item": 11, "stat": 8, "value": 10}],
      "mob_types": [{"id": 5, "optional": 1}],
      "zavudu_mobs": [{"id": 1}, {"id": 3}, {"id": 4, "mob_type": 5}],
      "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 10}, {"id": 2, "mob": 3, "item": 11},
                           {"id": 3, "mob": 3, "item": 12}, {"id": 4, "mob": 4, "item": 10}]
    })");
  }

  /// Mob 3 wears a crown; mob 4 is of a type that the level does not ask for, as a critter is.
  std::unique_ptr<EnemyMobController> Load(std::string name = {}, int32_t id = 1) {
    auto mob = std::make_unique<EnemyMobController>(
        level_, MobSpawnData{.mobId = id, .side = MobSide::Enemy, .name = std::move(name)});
    mob->Load();
    EXPECT_TRUE(StepUntil([&] { return mob->IsMobLoaded; }));
    return mob;
  }

  static void Hit(EnemyMobController& mob, float damage, bool head = false) {
    DamageArgs args{.targetMob = &mob, .headShot = head, .damage = damage};
    mob.TryApplyDamage(args);
  }

  static float Alpha(EnemyMobController& mob) {
    return mob.HpBar()->Billboard()->Hierarchy().foreground->GetColor().a;
  }

  /// The texts of the numbers on show, in the order they were shown.
  static std::vector<std::string> Numbers() {
    std::vector<std::string> texts;
    for (engine::WorldText* text : engine::FindComponents<engine::WorldText>())
      if (text->Object().Parent() && text->Object().Parent()->Name() == "DamageLabelContainer")
        texts.push_back(text->GetText());
    return texts;
  }

  Ref<Context> level_ = CreateLevelContext();
};

TEST_F(HpBarTest, AHitShowsTheHealthAndFadesAfterThreeSeconds) {
  auto mob = Load();
  ASSERT_TRUE(mob->HpBar()->Billboard());
  EXPECT_EQ(Alpha(*mob), 0) << "hidden until hit";
  Hit(*mob, 4);
  const auto& bar = mob->HpBar()->Billboard()->Hierarchy();
  EXPECT_FLOAT_EQ(bar.foreground->Size().x, 0.6f);
  EXPECT_EQ(Alpha(*mob), 1);
  StepSeconds(0.8);
  EXPECT_NEAR(bar.midground->Size().x, 0.6f, 1e-4) << "the midground has caught up";
  StepSeconds(2.8);
  EXPECT_EQ(Alpha(*mob), 1);
  StepSeconds(0.7);
  EXPECT_EQ(Alpha(*mob), 0);
  mob->Dispose();
}

TEST_F(HpBarTest, ANamedBarStaysAndNumbersRoundHalfToEven) {
  auto mob = Load("Boris");
  const int32_t order = DamageLabel::sortingOrder_;
  Hit(*mob, 2.5f);
  Hit(*mob, 3.5f, true);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "4"}));
  EXPECT_EQ(DamageLabel::sortingOrder_, order + 2);
  StepSeconds(5);
  EXPECT_EQ(Alpha(*mob), 1) << "a named bar never fades";
  EXPECT_TRUE(Numbers().empty()) << "the numbers have gone back to their pool";
  mob->Dispose();
}

// A hit that a shield takes whole leaves the health as it was, yet shows: the bar comes up and
// words fly off in place of a number that say what took it, the hat that a shot knocks off or else
// a shield, so that neither reads as a miss. A blast leaves the hat on, so it says "Shield!". The
// first such hit tells the player, once, how to get past it.
TEST_F(HpBarTest, AHitThatAShieldTakesSaysWhatTookItAndOnceHowToGetPast) {
  StartLocalData();
  std::vector<std::string> shown;
  root_->GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
      this, [&](const MessageEventArguments& message) { shown.push_back(message.Message); });
  const Ref<MobsDamageManager> manager = level_->GetSharedObject<MobsDamageManager>();
  auto shoot = [&](EnemyMobController& mob, bool blast = false) {
    mob.GetStat(ZavuduGameMainGameStats::Shields)->SetValue(1);
    RequestMobDamageEvent::args = {
        .targetMob = &mob, .sourceStats = mob.StatsHolder, .explosion = blast};
    level_->events.Invoke<RequestMobDamageEvent>();
    Step();
  };
  auto guard = Load();
  shoot(*guard);
  EXPECT_EQ(guard->Health()->Value(), 10);
  EXPECT_EQ(Alpha(*guard), 1);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{UiText("UI_Damage_Shield")}));
  EXPECT_EQ(shown, (std::vector<std::string>{UiText("UI_Damage_BlockedHint")}));

  auto king = Load({}, 3);
  ASSERT_TRUE(king->Hat);
  shoot(*king, true);
  EXPECT_EQ(Numbers().back(), UiText("UI_Damage_Shield")) << "a blast leaves the crown on";
  shoot(*king);
  EXPECT_EQ(king->Health()->Value(), 10);
  EXPECT_EQ(Numbers().back(), Format(UiText("UI_Damage_HatOff"), "Crown"));
  EXPECT_EQ(shown.size(), 1u) << "the player has been told already";
  guard->Dispose();
  king->Dispose();
}

// A number tilts by 20 degrees at most either way. Its label is reused, still tilted from its last
// show, which reads back as an angle up to 360: the next tilt turns the short way, and the number
// is never seen upside down.
TEST_F(HpBarTest, AReusedNumberTiltsTheShortWay) {
  auto mob = Load();
  mob->Health()->SetValue(100);
  float widest = 0;
  for (int hit = 0; hit < 12; ++hit) {
    Hit(*mob, 1);
    for (int step = 0; step < 56; ++step) {
      StepSeconds(0.05);
      for (engine::WorldText* text : engine::FindComponents<engine::WorldText>()) {
        if (!text->Object().Parent() || text->Object().Parent()->Name() != "DamageLabelContainer")
          continue;
        widest = std::max(widest, std::abs(std::remainder(text->Object().LocalEuler().z, 360.f)));
      }
    }
  }
  EXPECT_LE(widest, 20.01f);
  mob->Dispose();
}

// The numbers over one target are told apart from another's by their source, so that on the
// screen a newer one stands over his older ones rather than piling up over him.
TEST_F(HpBarTest, ATargetsNumbersShareTheirSourceAndAnothersHaveTheirOwn) {
  auto first = Load();
  auto second = Load();
  Hit(*first, 1);
  Hit(*first, 2);
  Hit(*second, 3);
  std::map<std::string, uintptr_t> sources;
  for (engine::WorldText* text : engine::FindComponents<engine::WorldText>())
    if (text->Object().Parent() && text->Object().Parent()->Name() == "DamageLabelContainer")
      sources[text->GetText()] = text->Source();
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_NE(sources["1"], 0u);
  EXPECT_EQ(sources["1"], sources["2"]);
  EXPECT_NE(sources["1"], sources["3"]);
  first->Dispose();
  second->Dispose();
}

// A critter, which the level does not ask for, shows its numbers and its health as an enemy does;
// a sign of the town, which pays money that it counts itself and never loses its endless health,
// shows neither.
TEST_F(HpBarTest, ACritterShowsItsNumbersAndATownSignNone) {
  auto critter = Load({}, 4);
  Hit(*critter, 4);
  EXPECT_EQ(Alpha(*critter), 1);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"4"}));
  StepSeconds(5);
  level_->GetSharedObject<LevelSceneController>()->levelArgs.type = GameStateEnum::CityBuilder;
  critter->GetStat(GameStats::Hp)->SetValue(2147483648.0f);
  Hit(*critter, 2);
  EXPECT_TRUE(Numbers().empty());
  EXPECT_EQ(Alpha(*critter), 0) << "no health bar";
  critter->Dispose();
}

// A health raised above the mob's first fills its bar, and the bar stays inside its track.
TEST_F(HpBarTest, AHealthAboveTheFirstFillsTheBarAndNoMore) {
  auto mob = Load();
  mob->GetStat(GameStats::Hp)->SetValue(1000);
  Hit(*mob, 4);
  const auto& bar = mob->HpBar()->Billboard()->Hierarchy();
  EXPECT_EQ(bar.foreground->Size().x, 1);
  StepSeconds(0.8);
  EXPECT_NEAR(bar.midground->Size().x, 1, 1e-4);
  mob->Dispose();
}

TEST_F(HpBarTest, DeathHidesTheBar) {
  auto mob = Load();
  Hit(*mob, 4);
  Hit(*mob, 6);
  EXPECT_EQ(Alpha(*mob), 0);
  mob->Dispose();
}

}  // namespace
}  // namespace zavudu
