#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/rows/row_ref.h"
#include "ui/battle/failed/ui_level_complete_view.h"
#include "ui/framework/views.h"

namespace zavudu {

class IconsManager;
struct SpritesEntry;

struct UILevelCounterItemHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> Value;
  Ref<engine::UiImage> Icon;
  /// May be absent: names what the counter counts, from its reward type's title.
  Ref<engine::Text> Caption;
};

struct UILevelCountersHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// May be absent.
  Ref<engine::Text> title;
  std::vector<Ref<UILevelCounterItemHierarchy>> items;
  /// Rebuilt after filling.
  Ref<engine::RectTransform> layout;
};

/// One slot of the counters: an icon and "x" with a count.
class UILevelCounterItemController final {
 public:
  UILevelCounterItemController(UILevelCounterItemHierarchy& view, Ref<IconsManager> icons);

  void Init(const RowRef<SpritesEntry>& icon, int32_t count, const std::string& caption);
  void SetActive(bool active);

 private:
  Ref<UILevelCounterItemHierarchy> view_;
  Ref<IconsManager> icons_;
};

/// The targets killed in a won level, one counter per icon of the level's reward types, lowest
/// "sort" first.
class UILevelCountersController final : public UILevelCompleteViewComponent {
 public:
  ~UILevelCountersController() override;

  void Show() override;

 protected:
  void OnInit() override;

 private:
  Ref<UILevelCountersHierarchy> hierarchy_;
  std::vector<UILevelCounterItemController> items_;
};

}  // namespace zavudu
