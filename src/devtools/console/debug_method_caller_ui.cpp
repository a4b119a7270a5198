/*
 * Draws the console panel and swaps its model when a new load is complete. `Init` starts a load
 * beside the current model, which stays listed until `Update` finds the load finished and puts it
 * in place. Each pass filters the current entries into `controllers_`, then draws the filter, the
 * tabs and the list from them. Button texts are cached per method in `contents_`, and `Update`
 * marks them again when the filter's text differs from `filterValue_`.
 */
#include "devtools/console/debug_method_caller_ui.h"

#include <cmath>

#include "core/developer/prefs.h"
#include "devtools/console/favorite_toggle.h"
#include "engine/math/scalar.h"
#include "engine/platform/device.h"
#include "foundation/text/format.h"
#include "foundation/text/to_text.h"

namespace zavudu {
namespace {

constexpr std::string_view kFilterKey = "FilterUtility<DebugMethodMeta>";
// The order here is the order of the tabs after "favorites". A category without a row has no tab,
// so its entries show only through the filter or as favourites.
constexpr std::pair<DebugMethodCategory, std::string_view> kCategories[] = {
    {DebugMethodCategory::Common, "Common"},
    {DebugMethodCategory::Content, "Content"},
    {DebugMethodCategory::Zavudu, "Zavudu"},
    {DebugMethodCategory::Levels, "Levels"},
    {DebugMethodCategory::Profiling, "Profiling"},
    {DebugMethodCategory::StartingCharacters, "StartingCharacters"}};
constexpr float kTabSpace = 10;
constexpr float kStarWidth = 40;
constexpr float kEditorStarWidth = 15;
constexpr engine::Color kPressed{0.75f, 0.75f, 0.78f, 1};
constexpr engine::Color kInputPressed{0.92f, 0.92f, 0.95f, 1};

engine::Gui& Gui() { return engine::Get<engine::Gui>(); }

}  // namespace

// The environment must bring prefs: they are used here, for the scale and for the favourites.
DebugMethodCallerUi::DebugMethodCallerUi(DebugEnvironment environment) : environment_(environment) {
  environment_.prefs->Load({});
}

void DebugMethodCallerUi::Init() {
  // A load that is still running is given up in favour of the new one. `currentCaller_` is left
  // alone, so the list stays usable meanwhile.
  if (loadingCaller_) retiredCallers_.push_back(std::move(loadingCaller_));
  if (filter_) retiredFilters_.push_back(std::move(filter_));
  loadingCaller_ = std::make_unique<DebugMethodCaller>(environment_);
  filter_ = std::make_unique<FilterUtility>(environment_, std::string(kFilterKey));
  filter_->styles = &styles;
  filterValue_.reset();
}

void DebugMethodCallerUi::Update() {
  retiredCallers_.clear();
  retiredFilters_.clear();
  if (loadingCaller_ && loadingCaller_->Loaded()) {
    // The old model is retired, not freed, because `controllers_` still points at its entries and
    // `Highlight` walks them below.
    if (currentCaller_) retiredCallers_.push_back(std::move(currentCaller_));
    currentCaller_ = std::move(loadingCaller_);
    for (const auto& controller : currentCaller_->Methods()) controller->RestoreArgumentValues();
    RefreshArguments();
    contents_.clear();
    // An unset value differs from any text, so the check below runs `Highlight` even when the
    // filter has not changed.
    filterValue_.reset();
  }
  if (filter_ && currentCaller_ && filterValue_ != filter_->Value()) Highlight();
}

void DebugMethodCallerUi::RefreshArguments() {
  if (!currentCaller_) return;
  currentCaller_->Link();
  LoadFavorites();
}

// Needs a current model; `RefreshArguments` checks for one before it calls this.
void DebugMethodCallerUi::LoadFavorites() {
  for (const auto& entry : currentCaller_->Entries()) {
    FavoriteToggleGuiUtility::LoadFavoriteValue(*entry, *environment_.prefs);
  }
}

// Redoes only texts that a button has already cached. A method drawn for the first time gets its
// text in `RenderMethodButton`.
void DebugMethodCallerUi::Highlight() {
  filterValue_ = filter_->Value();
  for (const DebugMethodMeta* entry : controllers_) {
    const DebugMethodController* controller = entry->controller;
    if (contents_.contains(controller)) {
      contents_[controller] = filter_->MarkItem(controller->guiName);
    }
  }
}

void DebugMethodCallerUi::Render() {
  try {
    RenderPass();
  } catch (const std::exception&) {
    // The panel tries again in the next pass.
  }
}

void DebugMethodCallerUi::RenderPass() {
  if (!stylesMade_) InitGui();
  if (environment_.runtime) RenderScales();
  if (Gui().Button("Refresh", styles.button)) Init();
  // The first pass only starts the load. Its entries can be listed after an `Update` has taken the
  // model over.
  if (!currentCaller_ && !loadingCaller_) return Init();
  if (loadingCaller_) {
    Gui().Label(Format("Scanning {0:P}", loadingCaller_->Progress()), styles.label);
    if (!currentCaller_) return;
  }
  if (currentCaller_->Entries().empty()) return;
  std::vector<DebugMethodMeta*> all;
  for (const auto& entry : currentCaller_->Entries()) all.push_back(entry.get());
  // The entries are chosen before the filter is drawn, so a change made while drawing it reaches
  // `controllers_` in the next pass.
  controllers_ = filter_->Filter<DebugMethodMeta>(
      all, [](const DebugMethodMeta& entry) -> const std::string& { return entry.hash; });
  filter_->Render();
  if (!loadingCaller_) RenderTabs();
  RenderList();
}

// Runs on the first pass and again after a change of scale. The styles start from their defaults
// each time; only the border, which the owner of the panel sets, is carried over.
void DebugMethodCallerUi::InitGui() {
  stylesMade_ = true;
  const float screenBorder = styles.screenBorder;
  styles = {};
  styles.screenBorder = screenBorder;
  InitScale();
  const float scale = styles.scale;
  engine::GuiStyle& button = styles.button;
  // At scale 1.25 a button is 50 high with font size 25. The other styles are copies of this one,
  // so its size must be set before they are taken.
  button.height = 40 * scale;
  button.fontSize = std::trunc(20 * scale);
  styles.toggle = button;
  styles.toggle.width = button.height;
  styles.toggle.centered = true;
  styles.label = button;
  styles.label.background = kPressed;
  styles.label.centered = true;
  styles.scrollbarWidth = 40 * scale;
  styles.input = button;
  styles.buttonBold = button;
  styles.buttonBold.bold = true;
  styles.buttonBold.textColor = engine::Color::Black();
  styles.buttonBold.background = kInputPressed;
}

void DebugMethodCallerUi::InitScale() {
  styles.scale = environment_.prefs->GetFloat(std::string(kScaleKey));
  // A stored scale of 0.1 or less counts as no choice, and the screen's density decides.
  if (styles.scale > 0.1f) return;
  const float dpi = engine::Get<engine::Device>().Dpi();
  if (dpi < 30) {
    styles.scale = 1;
    return;
  }
  // At 480 dpi, 450 / 550 is about 0.82 and rounds to 1, which picks 0.75; at 160 dpi the result
  // is 0, which picks 0.5. The remainder keeps the position inside the table for very large
  // densities.
  const auto position = static_cast<int64_t>(engine::RoundHalfEven((dpi - 30) / 550.0));
  styles.scale = kScales[position % std::size(kScales)];
}

void DebugMethodCallerUi::RenderScales() {
  Gui().Row([this] {
    for (const float scale : kScales) {
      const bool current = scale == styles.scale;
      if (!Gui().Button("x" + NumberToText(scale), current ? styles.buttonBold : styles.button)) {
        continue;
      }
      // The scale must be stored first, because `InitGui` reads it back from the prefs. The row
      // ends here, and the next pass draws it whole in the new styles.
      environment_.prefs->SetFloat(std::string(kScaleKey), scale);
      InitGui();
      return;
    }
  });
}

void DebugMethodCallerUi::RenderTabs() {
  // The panel has a border on both sides: a width of 1280 with a border of 100 leaves 1080 for a
  // row.
  const float limit = engine::Engine::Current().Screen().width - 2 * styles.screenBorder;
  std::vector<std::pair<std::optional<DebugMethodCategory>, std::string_view>> tabs = {
      {std::nullopt, "favorites"}};
  for (const auto& [category, name] : kCategories) tabs.emplace_back(category, name);
  size_t next = 0;
  while (next < tabs.size()) {
    float running = 0;
    Gui().Row([&] {
      for (bool first = true; next < tabs.size(); first = false) {
        const auto& [category, name] = tabs[next];
        const engine::GuiStyle& style =
            category == currentCategory ? styles.buttonBold : styles.button;
        running += Gui().TextWidth(name, style) + 2 * engine::GuiStyle::kPadding + kTabSpace;
        // A tab that does not fit ends the row before `next` moves on, so it opens the following
        // row. The first tab of a row is drawn even when it is too wide; otherwise the outer loop
        // would never end.
        if (running > limit && !first) return;
        ++next;
        // The button comes first in the condition because the call also draws it; the other way
        // round the current tab would be missing.
        if (Gui().Button(name, style) && category != currentCategory) {
          currentCategory = category;
          // While the filter has text, `Visible` ignores the category, so the new tab takes effect
          // only with the filter empty.
          filter_->Clear();
        }
        Gui().Space(kTabSpace);
      }
    });
  }
}

void DebugMethodCallerUi::RenderList() {
  filteredAmount = 0;
  const DebugMethodMeta* filteredItem = nullptr;
  Gui().Scroll(styles.scrollbarWidth, [&] {
    for (DebugMethodMeta* entry : controllers_) {
      if (!Visible(*entry)) continue;
      RenderEntry(*entry);
      filteredItem = entry;
      ++filteredAmount;
    }
    // The tooltip appears once the list is down to a single entry.
    if (filteredAmount == 1 && !filteredItem->controller->Tooltip().empty()) {
      Gui().Label(filteredItem->controller->Tooltip(), styles.label);
    }
  });
}

// A filter text shows matches from all categories. With no text, the favourites tab lists starred
// entries, and a category tab lists its plain entries, adding those with offered values only if
// the method's provider set `showUnfiltered`.
bool DebugMethodCallerUi::Visible(const DebugMethodMeta& entry) const {
  if (!filter_->Empty()) return true;
  if (!currentCategory) return entry.FavoriteValue;
  const DebugMethodController& controller = *entry.controller;
  if (controller.Category() != *currentCategory) return false;
  return entry.IsPlain() || controller.showUnfiltered;
}

void DebugMethodCallerUi::RenderEntry(DebugMethodMeta& entry) {
  Gui().Row([&] {
    RenderFavoriteToggle(entry);
    // The button comes before the inputs, so a press calls the method with the values read in an
    // earlier pass.
    RenderMethodButton(entry);
    RenderArguments(entry);
  });
}

void DebugMethodCallerUi::RenderMethodButton(DebugMethodMeta& entry) {
  DebugMethodController& controller = *entry.controller;
  // A method shown as a label is called on each pass that lists it, and its answer is the text
  // drawn.
  if (controller.guiLabel) {
    currentCaller_->Call(entry);
    return Gui().Label(controller.label, styles.label);
  }
  auto [content, made] = contents_.try_emplace(&controller, controller.guiName);
  if (made) content->second = filter_->MarkItem(controller.guiName);
  // A copy, so that the method's colour does not spread to the other buttons.
  engine::GuiStyle style = styles.button;
  if (controller.color) style.textColor = *controller.color;
  // The call may end this panel's objects; nothing of the entry is used after it.
  if (Gui().Button(content->second, style)) currentCaller_->Call(entry);
}

void DebugMethodCallerUi::RenderArguments(DebugMethodMeta& entry) {
  DebugMethodController& controller = *entry.controller;
  for (size_t i = 0; i < controller.arguments.size(); ++i) {
    // The free input is shared by the method's entries. An entry with an offered value therefore
    // puts its own value in before drawing and takes the result back afterwards, so that entries
    // do not overwrite one another.
    DebugArgumentControllerBase& first = *controller.arguments[i].front();
    first.styles = &styles;
    if (entry.IsPlain()) {
      first.OnGui(false, {}, styles.label);
    } else if (static_cast<int>(i) == entry.argumentIndex) {
      entry.fixedValue->styles = &styles;
      entry.fixedValue->OnGui(true, filter_->MarkItem(entry.fixedValue->valueName), styles.label);
    } else {
      // The slot is empty until the entry is first drawn; it then starts with what the free input
      // holds at that moment.
      if (entry.inputValues[i].has_value()) first.TryRead(entry.inputValues[i]);
      first.OnGui(false, {}, styles.label);
      entry.inputValues[i] = first.Value();
    }
  }
}

void DebugMethodCallerUi::RenderFavoriteToggle(DebugMethodMeta& entry) {
  const float width = environment_.runtime ? kStarWidth : kEditorStarWidth;
  FavoriteToggleGuiUtility::RenderFavoriteToggle(entry, styles.label, width, *environment_.prefs);
}

}  // namespace zavudu
