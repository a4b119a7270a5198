#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "drive/small_texts.h"
#include "engine/loop/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/contracts/contract_take_rule.h"
#include "support/app/game_test.h"
#include "support/app/wave_countdown.h"
#include "support/engine/touches.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/hud/ui_enemy_list.h"
#include "ui/battle/hud/ui_level_objective.h"
#include "ui/battle/waves/ui_wave_start_widget.h"

// The plates that open a wave, the wave's own at the top with its stage or contract and the
// objective card beside it, behind the countdown and in the battle's first seconds, in every
// campaign level and in each wave of a contract: in a small phone's window, a larger one, a tall
// one and the desktop's wide one, in English and in French. Every letter stands on its plate, none
// under the height that a small phone reads, a plate keeps no empty strip under what it holds, and
// the card covers none of the panels that count the wave's enemies.

namespace zavudu::testing {
namespace {

/// The campaign's levels, the patrol's included.
constexpr int32_t kCampaignLevels = 14;
/// How much more room a plate may keep under what it holds than over it, in pixels.
constexpr float kFootSlack = 4;

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

/// The smallest rectangle that holds both; `b` alone when there is no `a`.
engine::Rect Enclosing(const std::optional<engine::Rect>& a, const engine::Rect& b) {
  if (!a) return b;
  const engine::Vec2 min = glm::min(a->Min(), b.Min());
  const engine::Vec2 size = glm::max(a->Max(), b.Max()) - min;
  return {min.x, min.y, size.x, size.y};
}

/// The letters' boxes of a shown text, each its advance by a capital's height, on the screen; none
/// for a hidden or empty text.
std::optional<engine::Rect> LettersOf(const engine::Text& text) {
  if (!text.IsActiveAndEnabled() || text.Alpha() <= 0) return std::nullopt;
  std::optional<engine::Rect> all;
  for (const engine::PlacedGlyph& glyph : text.Layout().glyphs) {
    const engine::Vec2 low(text.Object().TransformPoint(engine::Vec3(glyph.Box().Min(), 0)));
    const engine::Vec2 high(text.Object().TransformPoint(engine::Vec3(glyph.Box().Max(), 0)));
    const engine::Vec2 min = glm::min(low, high);
    const engine::Vec2 size = glm::max(low, high) - min;
    all = Enclosing(all, {min.x, min.y, size.x, size.y});
  }
  return all;
}

/// Whether `inner` lies within `outer`, edges included, to half a pixel.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kRounding = 0.5f;
  return glm::all(glm::greaterThanEqual(inner.Min() + kRounding, outer.Min())) &&
         glm::all(glm::lessThanEqual(inner.Max() - kRounding, outer.Max()));
}

/// A player in one window, with a phone set to one language.
class WavePlatesLayoutTest
    : public GameTest,
      public ::testing::WithParamInterface<std::tuple<engine::ScreenSize, const char*>> {
 protected:
  WavePlatesLayoutTest() {
    options_.screen = Window();
    engine_->SetScreen(Window());
    engine_->Get<engine::Device>().SetLocale(Language());
  }

  static engine::ScreenSize Window() { return std::get<0>(GetParam()); }
  static std::string Language() { return std::get<1>(GetParam()); }

  void Shot(const std::string& name) {
    SaveShot(Format("plates-{0}-{1}-{2}x{3}", name, Language(), Window().width, Window().height));
  }

  /// Notes once each way in which a shown plate fails, under `wave`'s name.
  void Fault(const std::string& wave, const std::string& what) {
    faults_.insert(wave + ": " + what);
  }

  /// The shown texts of `holder` and below stand on `plate`.
  void CheckTextsOn(engine::SceneObject& holder, engine::SceneObject& plate,
                    const std::string& wave) {
    const engine::Rect box = WorldRect(plate);
    for (const engine::Text* text : holder.GetComponentsInChildren<engine::Text>()) {
      const std::optional<engine::Rect> letters = LettersOf(*text);
      if (letters && !Within(*letters, box))
        Fault(wave, Format("\"{0}\" {1} off its plate {2}", text->GetText(), Describe(*letters),
                           Describe(box)));
    }
  }

  /// The wave's plate at the top holds its texts and its bar, and no more room under the lowest
  /// of them than over the highest.
  void CheckWavePlate(const std::string& wave) {
    const auto widget = engine::FindComponent<UIWaveStartWidgetHierarchy>();
    if (!widget || !widget->Object().ActiveInHierarchy()) return;
    ++wavePlates_;
    engine::SceneObject* plate = widget->Object().Find("Plate");
    ASSERT_TRUE(plate);
    CheckTextsOn(widget->Object(), *plate, wave);
    const engine::Rect box = WorldRect(*plate);
    std::optional<engine::Rect> held;
    const auto hold = [&](const engine::Rect& part) { held = Enclosing(held, part); };
    for (const engine::Text* text : {widget->waveStageText.Get(), widget->stageTitle.Get()})
      if (const auto letters = text ? LettersOf(*text) : std::nullopt) hold(*letters);
    if (widget->progress && widget->progress->Object().ActiveInHierarchy()) {
      const engine::Rect bar = WorldRect(widget->progress->Object());
      if (!Within(bar, box)) Fault(wave, "the bar " + Describe(bar) + " off " + Describe(box));
      hold(bar);
    }
    if (!held) return Fault(wave, "an empty plate");
    const float over = box.Max().y - held->Max().y;
    const float under = held->Min().y - box.Min().y;
    if (under > over + kFootSlack)
      Fault(wave, Format("the plate keeps {0} px under what it holds, {1} over it", under, over));
  }

  /// `part` covers none of the panels that count the wave's enemies.
  void CheckClearOfTheEnemyPanels(engine::SceneObject& part, const std::string& wave) {
    const engine::Rect box = WorldRect(part);
    for (UIEnemyPanelHierarchy* panel : engine::FindComponents<UIEnemyPanelHierarchy>())
      if (box.Overlaps(WorldRect(panel->Object())))
        Fault(wave, Format("{0} {1} over an enemy panel {2}", part.Path(), Describe(box),
                           Describe(WorldRect(panel->Object()))));
  }

  /// Each shown objective card holds its texts, and its wanted block its own, and they cover none
  /// of the enemy panels.
  void CheckObjectiveCards(const std::string& wave) {
    for (UILevelObjectiveHierarchy* card : engine::FindComponents<UILevelObjectiveHierarchy>()) {
      if (!card->Object().ActiveInHierarchy()) continue;
      ++cards_;
      for (engine::SceneObject* part : {&card->Object(), card->wantedHolder.Get()})
        if (part && part->ActiveInHierarchy()) CheckClearOfTheEnemyPanels(*part, wave);
      // Each block and the plate under its texts.
      for (const auto& [block, back] : {std::pair{"Plate", "Plate"}, {"Wanted", "Wanted/Back"}}) {
        engine::SceneObject* holder = card->Object().Find(block);
        engine::SceneObject* plate = card->Object().Find(back);
        if (holder && plate && holder->ActiveInHierarchy()) CheckTextsOn(*holder, *plate, wave);
      }
    }
  }

  /// No letter of the plates is smaller than a small phone reads; the level's description that a
  /// development build adds to the card ("Plate/Test") is for its developers, and small.
  void CheckReadable(const std::string& wave) {
    const float scale = std::min(Window().width / 360.0f, Window().height / 640.0f);
    for (const std::string& line : drive::SmallTexts(scale)) {
      if (line.find("/Plate/Test") != std::string::npos) continue;
      for (const char* plate : {"WaveStartWidget", "LevelObjective", "ContractObjective"})
        if (line.find(plate) != std::string::npos) Fault(wave, "too small: " + line);
    }
  }

  void Check(const std::string& wave) {
    CheckWavePlate(wave);
    CheckObjectiveCards(wave);
    CheckReadable(wave);
  }

  /// Checks the plates on every frame until `playing`, then for the wave's first seconds, while its
  /// countdown and its opening panels show; a shot of the countdown's "2".
  void WatchTheWaveOpen(const std::string& wave, const std::function<bool()>& playing) {
    bool shot = false;
    const auto watch = [&] {
      Check(wave);
      if (!shot && WaveCountdownNumber() == "2") {
        Shot(wave);
        shot = true;
      }
    };
    ASSERT_TRUE(PlayUntil([&] {
      PassTheScreensBefore();
      watch();
      return playing();
    })) << wave
        << " plays";
    for (int frame = 0; frame < 4 * 60; ++frame, Step()) watch();
    if (!shot) Shot(wave);
  }

  /// The contract's wave `index` (from 0) plays.
  bool PlayingContractWave(int32_t index) {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return Playing() && scene && scene->levelArgs.type == GameStateEnum::Contract &&
           scene->levelArgs.levelIndex == index;
  }

  /// Takes the first plain contract after the first stage, as `TakeTheFirstContract` does, watching
  /// its first wave open; null when it cannot be taken.
  ContractData* TakeAContractAndWatch() {
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
    RelaunchGame();
    engine_->SetScreen(Window());
    const auto contracts = [this] {
      return Permanent()->GetSharedObject<ContractLevelsProvider>();
    };
    if (!PlayUntil([&] { return Playing() && contracts()->Contracts(); })) return nullptr;
    ContractData* contract = contracts()->FindContract(FirstPlainContract());
    if (!contract) return nullptr;
    TakeContract(*Root().TryFindServiceDebug<MobsManager>()->Player()->GetContext(), *contract);
    WatchTheWaveOpen("contract wave 1", [this] { return PlayingContractWave(0); });
    return contract;
  }

  void ExpectNoFaults() {
    for (const std::string& fault : faults_) ADD_FAILURE() << fault;
    faults_.clear();
  }

  std::set<std::string> faults_;
  int wavePlates_ = 0;
  int cards_ = 0;
};

TEST_P(WavePlatesLayoutTest, EveryCampaignWaveOpensOnPlatesThatHoldTheirTexts) {
  StartAndPlay();
  for (int32_t level = 0; level < kCampaignLevels; ++level) {
    if (level > 0) {
      CampaignLevelsProvider::SetLevelsComplete(*Permanent(), level);
      RelaunchGame();
      engine_->SetScreen(Window());
    }
    ASSERT_NO_FATAL_FAILURE(
        WatchTheWaveOpen(Format("level {0}", level + 1), [this] { return Playing(); }));
  }
  EXPECT_GT(wavePlates_, 0) << "the waves' plates were seen";
  EXPECT_GT(cards_, 0) << "the objective cards were seen";
  ExpectNoFaults();
  TakeReports();
}

TEST_P(WavePlatesLayoutTest, EachWaveOfAContractOpensOnPlatesThatHoldTheirTexts) {
  StartAndPlay();
  ContractData* contract = TakeAContractAndWatch();
  ASSERT_TRUE(contract);
  for (int32_t level = 1; level < contract->LevelsCount(); ++level) {
    engine::Control* claim = KillUntilTheClaim();
    ASSERT_TRUE(claim);
    engine::testing::Tap(*claim);
    ASSERT_NO_FATAL_FAILURE(WatchTheWaveOpen(Format("contract wave {0}", level + 1),
                                             [&] { return PlayingContractWave(level); }));
  }
  EXPECT_GT(wavePlates_, 0) << "the waves' plates were seen";
  EXPECT_GT(cards_, 0) << "the objective cards were seen";
  ExpectNoFaults();
  TakeReports();
}

/// Names each case by its window and language, as "540x960_fr".
struct CaseName {
  std::string operator()(const ::testing::TestParamInfo<WavePlatesLayoutTest::ParamType>& info) {
    const engine::ScreenSize size = std::get<0>(info.param);
    return Format("{0}x{1}_{2}", size.width, size.height, std::get<1>(info.param));
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, WavePlatesLayoutTest,
                         ::testing::Combine(::testing::Values(engine::ScreenSize{360, 640},
                                                              engine::ScreenSize{540, 960},
                                                              engine::ScreenSize{1000, 600},
                                                              engine::ScreenSize{540, 1200}),
                                            ::testing::Values("en", "fr")),
                         CaseName());

}  // namespace
}  // namespace zavudu::testing
