/*
 * Draws one hero in two steps: SetData stores the hero and writes his portrait, name, level and
 * rank, and UpdateView sets colours and marks from the stored Data. When the hero changes, SetData
 * has to come first, or UpdateView would colour the panel for the previous one. The setters can
 * also be called on their own, and a tap on the button is passed on through clickAction.
 */
#include "ui/battle/heroes/ui_hero_panel.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "engine/assets/asset_source.h"
#include "engine/render/material.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "tables/battle/mob_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

// Maps channels of 0 to 255 onto 0 to 1, so the alpha of 204 used by two of the backgrounds below
// becomes 0.8. Nothing is clamped; the arguments must be in range.
constexpr engine::Color FromBytes(int r, int g, int b, int a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

constexpr engine::Color kWhite = FromBytes(255, 255, 255, 255);
constexpr engine::Color kSelectedFrame = FromBytes(255, 204, 0, 255);
constexpr engine::Color kFrame = FromBytes(178, 255, 238, 255);
constexpr engine::Color kDeadBackground = FromBytes(255, 255, 255, 204);
constexpr engine::Color kSelectedBackground = FromBytes(0, 178, 140, 255);
constexpr engine::Color kBackground = FromBytes(178, 255, 238, 204);

void Enable(const Ref<engine::UiImage>& image, bool enabled) {
  if (image) image->SetEnabled(enabled);
}

}  // namespace

engine::Asset<engine::Material> GrayscaleMaterial() {
  return engine::Resources().Find<engine::Material>("UIGrayscale");
}

void UIHeroPanelHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("art", art);
  fields.Add("frame", frame);
  fields.Add("background", background);
  fields.Add("rank", rank);
  fields.Add("dead", dead);
  fields.Add("locked", locked);
  fields.Add("heroLevel", heroLevel);
  fields.Add("heroMaxLevel", heroMaxLevel);
  fields.Add("heroName", heroName);
  fields.Add("button", button);
  fields.Add("notification", notification);
}

UIHeroPanelController::UIHeroPanelController(Context& context, UIHeroPanelHierarchy& hierarchy)
    : hierarchy_(hierarchy),
      context_(context),
      iconsManager_(context.GetSharedObject<IconsManager>()) {
  SetNotification(false);
  if (!hierarchy.button) return;
  // The lambda reads clickAction at the moment of the tap, so the owner may set or replace it
  // after the panel is built.
  AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
      MarloZavuduUiUiElement::HeroSelectionButton, *hierarchy.button,
      {this, [this] { SafeInvoke(clickAction); }}));
}

void UIHeroPanelController::SetData(const std::optional<HeroData>& hero) {
  // Data is replaced even by an empty hero or one without an entry. UpdateView then sees the new
  // state, although the portrait and texts keep what they last showed.
  Data = hero;
  if (!hero || !hero->entry) return;
  const UIHeroPanelHierarchy& view = *hierarchy_;
  const ZavuduMobsEntry& row = *hero->entry;
  if (view.art && row.Portrait) iconsManager_->AssignIcon(row.Portrait, *view.art);
  if (view.heroName) view.heroName->SetText(row.Title());
  // Rank, level and maximum label are cleared before the test for ownership; otherwise a hero not
  // yet bought would keep those of the hero shown before him.
  Enable(view.rank, false);
  if (view.heroLevel) view.heroLevel->SetText("");
  SetMaxLevelLabel(false);
  if (!hero->Bought()) return;
  if (view.heroLevel) {
    // The level goes into the text in place of its "%status%" mark, so level 7 is inserted as
    // "<size=42>7</size>".
    view.heroLevel->SetText(ReplaceAll(UiText("UI_HeroPanel_LVL"), "%status%",
                                       Format("<size=42>{0}</size>", hero->Level())));
  }
  if (hero->IsMaxLevel()) SetMaxLevelLabel(true);
  const RowRef<ZavuduMobRanksEntry>& rank = hero->levelData.rank;
  if (!rank || !view.rank) return;
  if (rank->Icon) iconsManager_->AssignIcon(rank->Icon, *view.rank);
  Enable(view.rank, true);
}

void UIHeroPanelController::UpdateView(bool selected) {
  const UIHeroPanelHierarchy& view = *hierarchy_;
  const bool dead = Data && Data->Dead();
  if (view.art) {
    // A null material is set for a living hero to undo the grey of a dead one shown earlier, since
    // the same image is used for both.
    view.art->SetMaterial(dead ? GrayscaleMaterial() : nullptr);
    view.art->SetColor(kWhite);
  }
  SetFrameColor(selected ? kSelectedFrame : kFrame);
  // Death wins over selection for the background, while the frame goes by selection alone: a dead
  // selected hero has the selected frame on the dead background.
  SetBackgroundColor(dead ? kDeadBackground : selected ? kSelectedBackground : kBackground);
  // With no Data neither the lock nor the death mark is shown.
  SetLocked(Data && !Data->Bought());
  SetDead(dead);
}

void UIHeroPanelController::SetNotification(bool shown) { Enable(hierarchy_->notification, shown); }

void UIHeroPanelController::SetMaxLevelLabel(bool shown) {
  const Ref<engine::Text>& label = hierarchy_->heroMaxLevel;
  if (!label) return;
  label->Object().SetActive(shown);
  if (shown) label->SetText(UiText("UI_HeroSelection_UpgradeButtonMaxLevel"));
}

void UIHeroPanelController::SetLocked(bool locked) { Enable(hierarchy_->locked, locked); }

void UIHeroPanelController::SetDead(bool dead) { Enable(hierarchy_->dead, dead); }

void UIHeroPanelController::SetActive(bool active) { hierarchy_->SetActive(active); }

void UIHeroPanelController::SetFrameColor(engine::Color color) {
  if (hierarchy_->frame) hierarchy_->frame->SetColor(color);
}

void UIHeroPanelController::SetBackgroundColor(engine::Color color) {
  if (hierarchy_->background) hierarchy_->background->SetColor(color);
}

}  // namespace zavudu
