#include <stdexcept>

#include "content/localisation/localisation.h"
#include "drive_session.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "player/trial.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/windows/ui_game_options_window.h"

// Takes the consent, plays into the first level and there, from the options over the level's
// screen and its tab bar, picks the second language of the list, shoots the notice that the choice
// waits for the wave as "language-waits" and closes the options. The wave
// plays on as it stands, and the run plays it until the game has built its screens again in that
// language between the waves, while the views that outlive the levels (the tab bar with its locked
// tabs, the HUD, the chapters map) stay: it shoots the next level's screen with the tab bar as
// "language-2-hud" and the options as "language-3-options", and ends. A later start on the same
// folder begins in the chosen language and shoots the same; the map shows again only at the next
// chapter's start, before whose play no options are in reach, and is shot there as
// "language-1-map" when it comes. The fact "lang" is the language in use at the end.

namespace zavudu::drive::scenarios {
namespace {

/// Frames to let a screen settle before it is shot.
constexpr int kSettleFrames = 45;

template <class T>
T* Reachable(T* control) {
  return control && control->Object().ActiveInHierarchy() && engine::TouchPointOf(*control, true)
             ? control
             : nullptr;
}

/// The list item that shows `text`, once the drop-down's list is open.
engine::Button* ListItem(const std::string& text) {
  for (engine::Text* label : engine::FindComponents<engine::Text>()) {
    if (label->GetText() != text) continue;
    auto* item = label->Object().GetComponentInParent<engine::Button>();
    if (item && !dynamic_cast<engine::Dropdown*>(item) && Reachable(item)) return item;
  }
  return nullptr;
}

class Language final : public Scenario {
 public:
  /// A start on a folder whose player has already chosen goes straight to the pictures.
  void Begin(DriveSession&) override {
    chosen_ = Localisation::Lang() != Localisation::GetDefaultLanguage();
  }

  ScenarioStep Update(DriveSession& session) override {
    if (!wavePlayer_.Consented() && wavePlayer_.TryConsent(session)) return ScenarioStep::Progress;
    // A weapon offered for a trial as the level starts covers its screen: a player declines it.
    if (DeclineTrial(session, "language-trial")) return ScenarioStep::Progress;
    // The choice waits for the end of the wave in which it was made.
    if (chosen_ && Localisation::Lang() == Localisation::GetDefaultLanguage())
      return wavePlayer_.Play(session);
    if (const auto map = engine::FindComponent<UIChaptersMapHierarchy>())
      return OnMap(session, *map);
    const auto shooting = engine::FindComponent<UIShootingHierarchy>();
    engine::Control* gear = shooting ? Reachable(shooting->settingsButton.Get()) : nullptr;
    if (!gear) return ScenarioStep::Waiting;
    // The level's screen settles first: whatever opens over it as it starts is declined above.
    if (++hud_frames_ < kSettleFrames) return ScenarioStep::Progress;
    hud_frames_ = 0;
    if (!chosen_) {
      OpenOptions(session, *gear);
      ChooseSecondLanguage(session);
      Shot(session, "language-waits");
      CloseOptions(session);
      return ScenarioStep::Progress;
    }
    session.Shot("language-2-hud");
    OpenOptions(session, *gear);
    Shot(session, "language-3-options");
    return ScenarioStep::Done;
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"lang", Localisation::Lang()}};
  }

 private:
  /// The map with the tab bar below it is shot once in the chosen language, then its level played.
  ScenarioStep OnMap(DriveSession& session, UIChaptersMapHierarchy& map) {
    engine::Control* play = map.playButton ? Reachable(map.playButton->Button.Get()) : nullptr;
    if (!play) return ScenarioStep::Waiting;
    if (chosen_) Shot(session, "language-1-map");
    session.Tap(*play, "the map's play button");
    return ScenarioStep::Progress;
  }

  static void OpenOptions(DriveSession& session, engine::Control& gear) {
    session.Tap(gear, "the options button");
    for (int frame = 0; frame < kSettleFrames; ++frame) session.Step();
  }

  void ChooseSecondLanguage(DriveSession& session) {
    const auto options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
    engine::Dropdown* list = options && options->languageDropdown
                                 ? Reachable(options->languageDropdown->dropdown.Get())
                                 : nullptr;
    if (!list || list->Options().size() < 2)
      throw std::runtime_error("the options offer no language");
    const std::string second = list->Options()[1];
    session.Tap(*list, "the language list");
    engine::Button* item = ListItem(second);
    if (!item) throw std::runtime_error("the language list shows no " + second);
    session.Tap(*item, second);
    chosen_ = true;
  }

  static void CloseOptions(DriveSession& session) {
    const auto options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
    engine::Control* close = options && options->closeButton
                                 ? Reachable(options->closeButton->mainButton.Get())
                                 : nullptr;
    if (!close) throw std::runtime_error("the options cannot be closed");
    session.Tap(*close, "the options' close button");
  }

  void Shot(DriveSession& session, const std::string& name) {
    for (int frame = 0; frame < kSettleFrames; ++frame) session.Step();
    session.Shot(name);
  }

  bool chosen_ = false;
  int hud_frames_ = 0;
  WavePlayer wavePlayer_;
};

}  // namespace

std::unique_ptr<Scenario> Makelanguage() { return std::make_unique<Language>(); }

}  // namespace zavudu::drive::scenarios
