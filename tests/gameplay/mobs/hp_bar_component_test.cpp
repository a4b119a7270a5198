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
#include "gameplay/damage/damage_args.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/mobs/damage_label.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/hp_billboard.h"
#include "gameplay/mobs/register_mobs.h"
#include "gameplay/stats/stat_model.h"
#include "support/rules/tables_test.h"
#include "tables/ids/stat_ids.h"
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
    LoadContent(R"({
      "zavudu_shared_settings": [{"id": 1, "show_damage_numbers": 1}],
      "game_stats": [{"id": 8, "tech_title": "hp", "positive": 1}],
      "slots": [{"id": 1, "tech_title": "rig", "rig": 1, "title": ""}],
      "item_model": [{"id": 1, "bundle": "soldier.zbundle"}],
      "item": [{"id": 10, "slot": 1, "model_id": 1}],
      "item_stats": [{"id": 1, "item": 10, "stat": 8, "value": 10}],
      "zavudu_mobs": [{"id": 1}],
      "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 10}]
    })");
  }

  std::unique_ptr<EnemyMobController> Load(std::string name = {}) {
    auto mob = std::make_unique<EnemyMobController>(
        level_, MobSpawnData{.mobId = 1, .side = MobSide::Enemy, .name = std::move(name)});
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
// "Blocked" flies off in place of a number, so that the shield reads as a shield and not as a miss.
TEST_F(HpBarTest, AHitThatAShieldTakesShowsTheBarAndBlocked) {
  auto mob = Load();
  mob->GetStat(ZavuduGameMainGameStats::Shields)->SetValue(1);
  const Ref<MobsDamageManager> manager = level_->GetSharedObject<MobsDamageManager>();
  RequestMobDamageEvent::args = {.targetMob = mob.get(), .sourceStats = mob->StatsHolder};
  level_->events.Invoke<RequestMobDamageEvent>();
  EXPECT_EQ(mob->Health()->Value(), 10);
  EXPECT_EQ(Alpha(*mob), 1);
  EXPECT_EQ(Numbers(), (std::vector<std::string>{UiText("UI_Damage_Blocked")}));
  mob->Dispose();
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

TEST_F(HpBarTest, DeathHidesTheBar) {
  auto mob = Load();
  Hit(*mob, 4);
  Hit(*mob, 6);
  EXPECT_EQ(Alpha(*mob), 0);
  mob->Dispose();
}

}  // namespace
}  // namespace zavudu
