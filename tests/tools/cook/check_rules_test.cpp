/*
 * Runs the content check on small authored data folders and compares the fault lines it returns.
 * The tests mostly set faulty rows or objects beside correct ones, and the correct ones must stay
 * unnamed. Many expected lines carry a line number counted from the opening brace of the raw
 * string, so splitting or joining lines of that JSON changes the expectation. `Level` supplies a
 * scene without faults to build on, and `FaultsIn` keeps the faults of one file when the helper
 * rows beside it raise their own.
 */
#include <gmock/gmock.h>

#include "foundation/text/strings.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class CheckRulesTest : public CookTest {
 protected:
  // Holds the faults alone; warnings come in a separate list, so a test about them calls
  // CheckContent itself.
  std::vector<std::string> Faults() { return cook::CheckContent(Options()).lines; }
};

/// A level scene with every part that the game looks for; `extra` joins its roots.
std::string Level(std::string_view extra = "") {
  // Braces are doubled for fmt, and the single pair near the end takes `extra`, which must
  // therefore start with a comma. The floor box is 1 high with its center at -0.5, so its top lies
  // at height 0. It reaches from z -5 to 15, which puts the player's point at z -5 just on its
  // edge.
  return fmt::format(R"({{"children": [
    {{"components": {{"Environment": {{}}}}}}, {{"rotation": [50, 0, 0], "components": {{"Light": {{}}}}}},
    {{"name": "World", "components": {{"NavMeshSurface": {{"center": [0, 0, 5], "size": [20, 4, 20]}}}},
     "children": [{{"components": {{"BoxCollider": {{"size": [20, 1, 20], "center": [0, -0.5, 5]}}}}}}]}},
    {{"name": "Me", "position": [0, 0, -5], "components": {{"MapPoint": {{"PointType": "Player"}}}}}},
    {{"name": "Views", "components": {{"CameraViewAnchors": {{"Forward": "F", "Left": "L", "Right": "R",
                                                             "Top": "T", "Bottom": "B"}}}},
     "children": [{{"name": "F", "children": [{{}}]}}, {{"name": "L", "children": [{{}}]}},
                  {{"name": "R", "children": [{{}}]}}, {{"name": "T", "children": [{{}}]}},
                  {{"name": "B", "children": [{{}}]}}]}}{}]}})",
                     extra);
}

// The other scene tests lean on this one: because `Level` alone yields nothing, a fault they see
// comes from what they added or replaced.
TEST_F(CheckRulesTest, ACompleteLevelSceneIsClean) {
  Author({{"bundles/bioms/yard/yard.scene.json", Level()}});
  EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(CheckRulesTest, ALevelSceneNamesWhatItLacksOrPutsTooFar) {
  std::string scene = Level(R"(,
    {"name": "Far", "position": [0, 0, 140], "components": {
      "MapPoint": {"PointType": "EnemySpawner"}, "MobConfig": {"mobId": 7, "side": "Enemy"}}})");
  // Each replacement must match the text of `Level` to the letter, spaces included, or the scene
  // keeps the part that the test means to break. Only the point "Me" is a Player, so "Far" is not
  // touched by this one.
  scene = ReplaceAll(scene, R"("PointType": "Player")", R"("PointType": "Cover")");
  scene = ReplaceAll(scene, R"("Top": "T", )", "");
  // The surface has its center at z 5 and a depth of 20, so moving its parent to z 80 makes it
  // span z 75 to 95, all of it beyond the 50 m limit.
  scene =
      ReplaceAll(scene, R"({"name": "World", )", R"({"name": "World", "position": [0, 0, 80], )");
  scene = ReplaceAll(scene, R"("Light": {})", R"("Camera": {})");
  Author({{"bundles/bioms/yard/yard.scene.json", scene}});
  const auto faults = Faults();
  const auto fault = [](std::string_view text) {
    // Asks for one line that holds both the file and the text, wherever it stands, so the order of
    // these faults does not matter here.
    return Contains(AllOf(HasSubstr("bundles/bioms/yard/yard.scene.json"), HasSubstr(text)));
  };
  EXPECT_THAT(faults, fault("no NavMeshSurface within 50 m of the origin"));
  EXPECT_THAT(faults, fault("no Player map point"));
  EXPECT_THAT(faults, fault("\"yard/Far\" stands more than 100 m from the origin"));
  EXPECT_THAT(faults, fault("\"yard/Far\" is a plain enemy and must have the side Neutral"));
  EXPECT_THAT(faults, fault("the view anchor Top is missing or has no camera child"));
  EXPECT_THAT(faults, fault("no Light"));
  // The one required part that was left alone, which shows that the check names what is missing
  // and not the whole list.
  EXPECT_THAT(faults, Not(fault("no Environment")));
}

// "Near" names its own anchors, and all five directions may share the child "F" as long as it has
// a camera child. "Far" names none and is a fault even though the scene has a "Views" object at
// its root: a stand does not fall back on it.
TEST_F(CheckRulesTest, EachStandOfARunToPointLevelHasItsOwnViews) {
  Author(
      {{"bundles/bioms/yard/yard.scene.json",
        Level(R"(, {"name": "Near", "components": {"CoverConfig": {"order": 1, "anchors": "Views"}},
                       "children": [{"name": "Views", "components": {"CameraViewAnchors": {
                         "Forward": "F", "Left": "F", "Right": "F", "Top": "F", "Bottom": "F"}},
                         "children": [{"name": "F", "children": [{}]}]}]},
                      {"name": "Far", "components": {"CoverConfig": {"order": 2}}})")}});
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("the stand \"yard/Far\" has no view anchors")));
}

// Both spawners are alike except for the mob id: 5 has a row and 6 has none. The matchers look
// only for these two names, so other faults of the scene or the table would not fail the test.
TEST_F(CheckRulesTest, AScenePlacesOnlyMobsThatTheTableHas) {
  Author({{"tables/mobs.json", R"({"zavudu_mobs": [{"id": 5, "title": null}]})"},
          {"bundles/bioms/yard/yard.scene.json",
           Level(R"(, {"name": "A", "components": {"MapPoint": {"PointType": "EnemySpawner"},
                                                   "MobConfig": {"mobId": 5}}},
                      {"name": "B", "components": {"MapPoint": {"PointType": "EnemySpawner"},
                                                   "MobConfig": {"mobId": 6}}})")}});
  const auto faults = Faults();
  EXPECT_THAT(faults,
              Contains(HasSubstr("\"yard/B\" places the mob 6, which \"zavudu_mobs\" lacks")));
  EXPECT_THAT(faults, Not(Contains(HasSubstr("\"yard/A\""))));
}

TEST_F(CheckRulesTest, RowsThatWouldReadWrongAreNamed) {
  // Both effect bundles exist, if empty, so that the effect rows are at fault for nothing but the
  // scale.
  Author({{"bundles/effects/flash.object.json", "{}"},
          {"bundles/effects/puff.object.json", "{}"},
          {"tables/rows.json", R"({
    "effects": [{"id": 1, "bundle": "flash", "scale": 1}, {"id": 2, "bundle": "puff"}, {"id": 3, "bundle": "puff", "scale": 0.5}],
    "collision_fx_settings": [{"default_surface": 3}], "surface_type": [{"id": 3}],
    "zavudu_audio_settings": [{"id": 1}],
    "bonus_element_type": [{"tech_title": "item", "group_on_receive": 1}, {"tech_title": "coins", "group_on_receive": 1}],
    "game_stats": [{"id": 17, "default_value": 0, "title": null}, {"id": 18, "title": null}],
    "player_energy_settings": [{"id": 1, "energy_max": 5}]
  })"}});
  // One fault is expected per rule, next to rows that keep it. Effects 1 and 3 have a scale and 2
  // does not. The audio settings have their row 1, while the collision settings have a row without
  // that id. "coins" may be grouped and "item" may not. Stat 17 may default to 0, but 18 leaves
  // its default out. The energy row gives no restore speed at all, which counts as not above 0.
  EXPECT_THAT(
      Faults(),
      ElementsAre(HasSubstr("tables/rows.json:2: \"scale\" is missing"),
                  HasSubstr("tables/rows.json:3: \"collision_fx_settings\" is read as its row 1"),
                  HasSubstr("tables/rows.json:5: the bonus element type \"item\" must have "
                            "group_on_receive 0"),
                  HasSubstr("tables/rows.json:6: the size stat 18 must default to 1"),
                  HasSubstr("tables/rows.json:7: \"energy_restore_speed\" must be above 0")));
}

// Vectors are written both as lists and as strings with semicolons, and both are counted.
// "position" has 2 numbers of 3, "slice" has 3 of 4 because "x" is not a number, and the plain 1
// of the second reaction is a single number. Of the sound groups only the second is wrong: it sets
// "same_source_avoidance" without "avoid_overlay", while group 3 shows that the reverse is
// allowed.
TEST_F(CheckRulesTest, SpriteVectorsWithTooFewNumbersAndSameSourceOnlyGroupsAreNamed) {
  Author({{"tables/rows.json", R"({
    "interactive_sprite": [{"id": 1, "scale": [1, 1, 1], "position": [0, -400], "pivot": [0.5, 0.5]},
                           {"id": 2, "scale": "1;1;1", "slice": "4;4;4;x", "size": "10;10"}],
    "sprite_reaction": [{"id": 1, "value": "1;0;0"}, {"id": 2, "value": 1}],
    "sound_groups": [{"id": 1, "avoid_overlay": 1, "same_source_avoidance": 1},
                     {"id": 2, "same_source_avoidance": 1}, {"id": 3, "avoid_overlay": 1}]
  })"}});
  // The groups that the game plays by id are not authored here.
  std::vector<std::string> faults = Faults();
  // The table has rows but not all the ids that the code plays, and each missing one is a fault of
  // its own. They are dropped here so that the exact list below holds only the faults under test.
  std::erase_if(faults, [](const std::string& line) {
    return line.find("the game asks for") != std::string::npos;
  });
  EXPECT_THAT(
      faults,
      ElementsAre(HasSubstr("rows.json:2: \"position\" needs 3 numbers"),
                  HasSubstr("rows.json:3: \"slice\" needs 4 numbers"),
                  HasSubstr("rows.json:4: \"value\" needs 3 numbers"),
                  HasSubstr("rows.json:6: \"same_source_avoidance\" does nothing without")));
}

TEST_F(CheckRulesTest, WalkersRunByRootMotionAndHeadShotsNeedTheHeadsOwnCollider) {
  // Only "run" carries root motion, 3 units along z in one second; "idle" stays in place.
  constexpr const char* kClips =
      R"({"nodes": [{"name": "N"}], "parts": [{"shape": "Box", "node": "N"}],
      "clips": {"idle": {"length": 1, "keys": {"N": {"position": [[0, [0, 0, 0]]]}}},
                "run": {"length": 1, "rootMotion": [[0, [0, 0, 0]], [1, [0, 0, 3]]],
                        "keys": {"N": {"position": [[0, [0, 0, 0]]]}}}}})";
  // Both controllers use the same relative name "clips", and each folder has its own
  // clips.model.json for it.
  constexpr const char* kRun =
      R"({"states": {"idle": {"clip": "clips#idle"}, "run": {"clip": "clips#run"}}})";
  // The two animation sets are the same but for "root_motion", so only the sprinter is named.
  // Among the item models, "good" has the collider on the head bone and "bad" has it on a child of
  // that bone. "body" has no colliders and passes. "coat" passes because its collider sits on the
  // hips, while "hood" puts one on the head without the Rigidbody that "good" has there.
  Author({{"bundles/animations/sprinter/clips.model.json", kClips},
          {"bundles/animations/sprinter/sprinter.controller.json", kRun},
          {"bundles/animations/jogger/clips.model.json", kClips},
          {"bundles/animations/jogger/jogger.controller.json", kRun},
          {"tables/mobs.json", R"({"animations": [
             {"bundle": "sprinter"},
             {"bundle": "jogger", "root_motion": 1}]})"},
          {"bundles/item_model/good/good.object.json", R"({"children": [{"name": "Base HumanHead",
             "components": {"Rigidbody": {}, "SphereCollider": {}},
             "children": [{"name": "headShotAnchor"}]}]})"},
          {"bundles/item_model/bad/bad.object.json", R"({"children": [{"name": "Base HumanHead",
             "components": {"Rigidbody": {}},
             "children": [{"name": "Skull", "components": {"SphereCollider": {}}}]}]})"},
          {"bundles/item_model/body/body.object.json",
           R"({"children": [{"name": "Base HumanHead"}]})"},
          // Outfits, whose colliders join the bones of the rig that wears them.
          {"bundles/item_model/coat/coat.object.json", R"({"children": [{"name": "Base HumanHead"},
             {"name": "Hips", "components": {"BoxCollider": {}}}]})"},
          {"bundles/item_model/hood/hood.object.json", R"({"children": [{"name": "Base HumanHead",
             "components": {"SphereCollider": {}}}]})"}});
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("tables/mobs.json:2: its clips run, so it needs "
                                              "\"root_motion\": 1"),
                                    HasSubstr("bundles/item_model/bad/bad.object.json: the head "
                                              "collider must sit on \"Base HumanHead\" itself"),
                                    HasSubstr("bundles/item_model/hood/hood.object.json: an "
                                              "outfit's collider on \"Base HumanHead\" counts as "
                                              "no head shot")));
}

TEST_F(CheckRulesTest, AHostileMobShootsOneProjectileAtSomeSpeedAndHasABehaviour) {
  // Mob 11 is correct: of its effects only 5 has the moment "projectile", and its item gives stat
  // 17 the value 40. Mob 12 breaks three rules in one row: it has no behavior, effect 5 reaches it
  // twice, once by itself and once through item 2, and that item gives no stat 17. Mob 13 has type
  // 4 and lacks all of this without a fault, so the rules do not cover that type.
  Author({{"tables/mobs.json", R"({
    "moments": [{"id": 7, "tech_title": "contact"}, {"id": 8, "tech_title": "projectile"}],
    "effects": [{"id": 1, "moment": 7, "scale": 1}, {"id": 5, "moment": 8, "scale": 1}],
    "game_stats": [{"id": 17, "title": null}], "mob_types": [{"id": 2}, {"id": 4}], "mob_behavior": [{"id": 1}],
    "item": [{"id": 1, "title": null, "item_stats": [{"stat": 17, "value": 40}]},
             {"id": 2, "title": null, "item_fx": [5]}],
    "zavudu_mobs": [
      {"id": 11, "mob_type": 2, "behavior": 1, "title": null, "zavudu_mob_items": [1], "zavudu_mob_effects": [{"effect": 5}, {"effect": 1}]},
      {"id": 12, "mob_type": 2, "title": null, "zavudu_mob_items": [2], "zavudu_mob_effects": [{"effect": 5}]},
      {"id": 13, "mob_type": 4, "title": null}]
  })"}});
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("mobs.json:9: a hostile mob without a \"behavior\""),
                                    HasSubstr("mobs.json:9: a hostile mob hurts through exactly "
                                              "one \"projectile\" effect, and it has 2"),
                                    HasSubstr("mobs.json:9: its items give it no projectile "
                                              "speed")));
}

TEST_F(CheckRulesTest, EachShelfSellsOneItemAndEachWeaponTabHasADefault) {
  // Bonus 1 yields one item, bonus 2 yields two and bonus 3 yields money, so the inventory rows 2
  // and 3 are named. Tab 2 has no default item and is named once, at the first of the two weapon
  // types that use it. In "weapon_try", bonus 2 is sold by inventory row 2, but bonus 4 is sold by
  // none.
  Author({{"tables/shelves.json", R"({
    "bonus_element_type": [{"id": 1, "tech_title": "item"}, {"id": 2, "tech_title": "money"}],
    "bonus": [{"id": 1, "bonus_elements": [{"type": 1, "object": "5"}]},
              {"id": 2, "bonus_elements": [{"type": 1, "object": "5"}, {"type": 1, "object": "6"}]},
              {"id": 3, "bonus_elements": [{"type": 2, "object": "1"}]}, {"id": 4, "bonus_elements": []}],
    "inventory_tab": [{"id": 1, "title": null, "new_item_text": null, "new_item_description": null},
                      {"id": 2, "title": null, "new_item_text": null, "new_item_description": null}],
    "inventory_item": [{"id": 1, "bonus": 1, "inventory_tab": 1, "default_item": 1},
                       {"id": 2, "bonus": 2, "inventory_tab": 2},
                       {"id": 3, "bonus": 3, "inventory_tab": 2}],
    "weapon_types": [{"id": 1, "inventory_tab": 1}, {"id": 2, "inventory_tab": 2},
                     {"id": 3, "inventory_tab": 2}],
    "weapon_try": [{"id": 1, "bonus": 2, "title": null}, {"id": 2, "bonus": 4, "title": null}]
  })"}});
  EXPECT_THAT(Faults(),
              ElementsAre(HasSubstr("shelves.json:9: its bonus must yield exactly one item"),
                          HasSubstr("shelves.json:10: its bonus must yield exactly one item"),
                          HasSubstr("shelves.json:11: its inventory tab 2 has no default item"),
                          HasSubstr("shelves.json:13: no \"inventory_item\" sells its bonus")));
}

/// Sprite rows 4 to 8, for the rows under test to link; their pictures are not authored.
constexpr const char* kSprites = R"({"sprites": [
    {"id": 4, "bundle": "round"}, {"id": 5, "bundle": "portrait"}, {"id": 6, "bundle": "face"},
    {"id": 7, "bundle": "emblem"}, {"id": 8, "bundle": "art"}]})";

/// The faults named in `file`.
std::vector<std::string> FaultsIn(std::vector<std::string> faults, std::string_view file) {
  // Compares the start of each line, so a folder such as "resources/ui/" works as well as a file.
  // The order of the remaining faults is kept.
  std::erase_if(faults, [file](const std::string& line) { return !line.starts_with(file); });
  return faults;
}

TEST_F(CheckRulesTest, ChaptersAndSightsHaveTheirPictures) {
  Author({{"tables/cast.json", R"({
    "chapters": [{"id": 1, "icon": 7, "art_image": 8, "title": null},
                 {"id": 2, "icon": 7, "title": null}],
    "sprite_transform": [{"id": 3, "scale": "1;1;1"}],
    "ammo_widget": [{"id": 1, "ammo": 3}, {"id": 2, "slot": 3}],
    "aim_sight": [{"id": 1, "ammo_icon": 4}, {"id": 2, "ammo_widget": 1}, {"id": 3, "ammo_inifinite": 1}]
  })"},
          {"tables/sprites.json", kSprites}});
  EXPECT_THAT(FaultsIn(Faults(), "tables/cast.json"),
              ElementsAre(HasSubstr("cast.json:3: \"art_image\" is missing"),
                          HasSubstr("cast.json:6: \"ammo_icon\" is missing"),
                          HasSubstr("cast.json:5: \"ammo\" is missing")));
}

TEST_F(CheckRulesTest, AGradientAcrossItsShapeIsGivenInPercent) {
  // Takes only the opening tag of the gradient; the frame adds the stop and the closing tag.
  const auto svg = [](std::string_view gradient) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<defs>{}<stop offset="0" stop-color="#FFFFFF"/></linearGradient></defs></svg>)",
                       gradient);
  };
  // In "flat" the x values are in percent and pass, but both y values are plain numbers, and even
  // the 0 is named. "box" gives percent only and may leave the other attributes out. "user"
  // declares user space, where plain numbers are what is meant, so its y2 of 8 is no fault.
  Author(
      {{"resources/ui/flat.svg", svg(R"(<linearGradient id="f" x1="0%" y1="0" x2="0%" y2="1">)")},
       {"resources/ui/box.svg", svg(R"(<linearGradient id="f" x2="0%" y2="100%">)")},
       {"resources/ui/user.svg",
        svg(R"(<linearGradient id="f" gradientUnits="userSpaceOnUse" x2="0" y2="8">)")}});
  EXPECT_THAT(FaultsIn(Faults(), "resources/ui/"),
              ElementsAre(HasSubstr("flat.svg: the gradient's y1=\"0\" would be read in pixels"),
                          HasSubstr("flat.svg: the gradient's y2=\"1\" would be read in pixels")));
}

TEST_F(CheckRulesTest, AChaptersHeroesShowTheirFacesAndPriceEveryLevelInTurn) {
  // Hero 1 is the default hero, so its level 1 may come without a price. Hero 2 is not, and its
  // line holds three faults: level 1 has no price, the levels jump from 1 to 3, and level 3 has a
  // price but no money. Hero 3 lacks only its "portrait_icon". Mob 11 belongs to no hero set, so
  // its missing portraits and its lone level 4 are not named.
  Author({{"tables/heroes.json", R"({
    "chapters": [{"id": 1, "heroes": 1, "title": null, "icon": 7, "art_image": 8}],
    "mobs_sets": [{"id": 1, "mobs_set_mobs": [{"zavudu_mob": 1}, {"zavudu_mob": 2}, {"zavudu_mob": 3}]}],
    "zavudu_shared_settings": [{"id": 1, "default_hero": 1}],
    "zavudu_mobs": [
      {"id": 1, "portrait": 5, "portrait_icon": 6, "title": null, "zavudu_mob_levels": [
        {"id": 11, "level": 1, "money": 9}, {"id": 12, "level": 2, "price": 100, "money": 9}]},
      {"id": 2, "portrait": 5, "portrait_icon": 6, "title": null, "zavudu_mob_levels": [
        {"id": 21, "level": 1, "money": 9}, {"id": 22, "level": 3, "price": 50}]},
      {"id": 3, "portrait": 5, "title": null},
      {"id": 11, "title": null, "zavudu_mob_levels": [{"id": 31, "level": 4}]}]
  })"},
          {"tables/sprites.json", kSprites},
          {"tables/money.json", R"({"money": [{"id": 9, "title": null}]})"}});
  EXPECT_THAT(FaultsIn(Faults(), "tables/heroes.json"),
              ElementsAre(HasSubstr("heroes.json:9: level 1 of the hero comes for nothing"),
                          HasSubstr("heroes.json:9: the step of level 2 is missing"),
                          HasSubstr("heroes.json:9: the step names no money"),
                          HasSubstr("heroes.json:10: \"portrait_icon\" is missing")));
}

TEST_F(CheckRulesTest, ACityBuildingsLevelsGoUpWithTheirBuildClipAndEachOnce) {
  // "Plot" belongs to the first level and needs no clip. "Hut" has an Animator whose "build" clip
  // scales its child "Grow" from 0 to 1, so its only fault is being listed by levels 2 and 3.
  // "Tower" joins at level 3 and has no Animator, so its clip is missing.
  Author({{"resources/rise.model.json", R"({"nodes": [{"name": "Grow"}], "clips": {
             "build": {"length": 1, "keys": {"Grow": {"scale": [[0, [0, 0, 0]], [1, [1, 1, 1]]]}}}}})"},
          {"resources/rise.controller.json", R"({"states": {"build": {"clip": "rise#build"}}})"},
          {"bundles/bioms/town/town.scene.json", Level(R"(,
    {"name": "Hall", "components": {"BuildingConfig": {"levels": [
       {"current": ["Plot"]}, {"current": ["Hut"]}, {"objects": ["Tower"], "current": ["Hut"]}]}},
     "children": [{"name": "Plot"},
                  {"name": "Hut", "active": false, "components": {"Animator": {"controller": "rise"}},
                   "children": [{"name": "Grow"}]},
                  {"name": "Tower", "active": false}]})")}});
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("town.scene.json: the building level "
                                              "\"town/Hall/Tower\" has no \"build\" clip"),
                                    HasSubstr("town.scene.json: the building view "
                                              "\"town/Hall/Hut\" is listed by two levels")));
}

// A rig may hang a camera over the main one that follows its zoom; a target that is not there is
// named.
TEST_F(CheckRulesTest, ACameraThatFollowsTheMainCamerasZoomCooksAndItsTargetIsChecked) {
  // The target is a path from "HandsCamera": ".." is the main camera above it, while "../Eye"
  // would be a sibling below that camera, which the rig does not have.
  const auto rig = [](std::string_view target) {
    return fmt::format(R"({{"children": [{{"name": "MainCamera", "components": {{"Camera": {{}}}},
      "children": [{{"name": "HandsCamera", "components": {{"Camera": {{"clear": "Depth", "depth": 1}},
        "CameraFOVSynchronizer": {{"targetCamera": "{}"}}}}}}]}}]}})",
                       target);
  };
  Author({{"resources/Rig.scene.json", rig("..")}, {"resources/Odd.scene.json", rig("../Eye")}});
  EXPECT_THAT(Faults(), ElementsAre(AllOf(HasSubstr("resources/Odd.scene.json"),
                                          HasSubstr("there is no \"../Eye\""))));
}

TEST_F(CheckRulesTest, RowsThatTheCodePlaysByIdAreThere) {
  // Each list leaves out a single row that the code asks for, 24 and 2. Ids that it does not ask
  // for, such as sound group 2, may be absent without a fault. When the code starts to play a new
  // id, its row must be added here, or the test reports it as one more fault.
  Author({{"tables/audio.json", R"({
    "sound_groups": [{"id": 1}, {"id": 4}, {"id": 5}, {"id": 7}, {"id": 8}, {"id": 10}, {"id": 14},
                     {"id": 15}, {"id": 21}, {"id": 23}, {"id": 25}],
    "music": [{"id": 1}, {"id": 3}]
  })"}});
  // A row that is absent has no line of its own, so the fault carries the line where its table
  // begins.
  EXPECT_THAT(Faults(), ElementsAre(HasSubstr("audio.json:4: the game asks for \"music\" row 2"),
                                    HasSubstr("audio.json:2: the game asks for \"sound_groups\" "
                                              "row 24, which is missing")));
}

// Sound groups are not authored at all here. Unlike a table that has rows but lacks some, as in
// the test above, an empty one gives a warning and leaves the list of faults empty. Music has all
// three rows that the game asks for, so it must appear in neither list.
TEST_F(CheckRulesTest, EmptyTablesAreNamedAsWarningsThatFailNothing) {
  Author({{"tables/audio.json", R"({"music": [{"id": 1}, {"id": 2}, {"id": 3}]})"}});
  const cook::Problems problems = cook::CheckContent(Options());
  EXPECT_THAT(problems.lines, IsEmpty());
  EXPECT_THAT(problems.warnings,
              AllOf(Contains(R"(table "sound_groups" (SoundGroupsEntry) is empty: the game reads )"
                             "it, and finds nothing to do"),
                    Contains(HasSubstr(R"(table "starting_characters" (StartingCharactersEntry) )"
                                       "is empty by design: the admin server keeps")),
                    Not(Contains(HasSubstr(R"("music")")))));
}

}  // namespace
}  // namespace zavudu::testing
