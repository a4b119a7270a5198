/*
 * Gives mob tests a level context, a content small enough to work out by hand, and helpers to make
 * an enemy and read its health. A mob's numbers are found by following its zavudu_mob_items rows
 * to items and from there to item_stats, so a changed row can shift the expected values of several
 * tests.
 */
#pragma once

#include <memory>
#include <string>

#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/stats/stats_holder.h"
#include "support/rules/tables_test.h"
#include "tables/ids/stat_ids.h"

namespace zavudu::testing {

/// A level context with a small mob content: a hero (2), an enemy (1, Hp 10, Damage 10, head shot
/// 2.5), a boss (3), an optional critter type (4) and a shielded enemy (5). Mobs are made without
/// views; their stats come from their items.
class MobTest : public TablesTest {
 protected:
  // Mobs 1 to 5 share item 1 and so its 10 health, 10 damage and 2.5 head shot; mob 5 adds item 5
  // for 2 shields. Mob 6 has three items of slot 0, of which just the first has a stat, 1 health.
  MobTest() {
    LoadContent(R"({
      "game_stats": [{"id": 8, "tech_title": "hp", "positive": 1}, {"id": 9, "tech_title": "damage"},
                     {"id": 10, "tech_title": "headshot"}, {"id": 35, "tech_title": "shields"}],
      "slots": [{"id": 2, "tech_title": "weapon"}, {"id": 3, "tech_title": "skin"}],
      "item": [{"id": 1, "slot": 2}, {"id": 2, "slot": 0}, {"id": 3, "slot": 0},
               {"id": 4, "slot": 0}, {"id": 5, "slot": 3}],
      "item_stats": [{"id": 1, "item": 1, "stat": 8, "value": 10},
                     {"id": 2, "item": 1, "stat": 9, "value": 10},
                     {"id": 3, "item": 1, "stat": 10, "value": 2.5},
                     {"id": 4, "item": 2, "stat": 8, "value": 1},
                     {"id": 5, "item": 5, "stat": 35, "value": 2}],
      "mob_types": [{"id": 1, "tech_title": "hero"}, {"id": 2, "tech_title": "common"},
                    {"id": 3, "tech_title": "boss", "level_boss": 1},
                    {"id": 4, "tech_title": "chicken", "optional": 1}],
      "zavudu_mobs": [{"id": 1, "mob_type": 2}, {"id": 2, "mob_type": 1}, {"id": 3, "mob_type": 3},
                      {"id": 4, "mob_type": 4}, {"id": 5, "mob_type": 2},
                      {"id": 6, "mob_type": 2}],
      "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 1}, {"id": 2, "mob": 2, "item": 1},
                           {"id": 3, "mob": 3, "item": 1}, {"id": 4, "mob": 4, "item": 1},
                           {"id": 5, "mob": 5, "item": 1}, {"id": 6, "mob": 5, "item": 5},
                           {"id": 7, "mob": 6, "item": 2}, {"id": 8, "mob": 6, "item": 3},
                           {"id": 9, "mob": 6, "item": 4}]
    })");
  }

  std::unique_ptr<EnemyMobController> MakeEnemy(int32_t mobId, MobSide side = MobSide::Enemy,
                                                int32_t wave = 0, float delay = 0) {
    // Designated initializers must follow the order in which MobSpawnData declares its fields, so
    // the delay comes before the wave here although the parameters run the other way.
    return std::make_unique<EnemyMobController>(
        level_, MobSpawnData{.mobId = mobId, .spawnDelay = delay, .wave = wave, .side = side});
  }

  static float Hp(const MobController& mob) { return mob.Health()->Value(); }

  // Initialized before the constructor body, so the context exists before LoadContent runs. Mobs
  // local to a test body are destroyed before this member is.
  Ref<Context> level_ = CreateLevelContext();
};

}  // namespace zavudu::testing
