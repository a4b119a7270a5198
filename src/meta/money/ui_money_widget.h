#pragma once

#include <string>

#include "content/rows/row_ref.h"
#include "core/context/disposable_list.h"
#include "tables/row_types.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace zavudu {

class Context;
struct LabelIconHierarchy;
struct MoneyBatch;
struct MoneyValue;

/// A price or an amount of one currency, in one of two forms: the currency's icon in an image and
/// the amount after `prefix` in a label, or one rich text "amount <icon>". Owned by the screen that
/// makes it.
class UIMoneyWidget final : public DisposableList {
 public:
  /// The icon-and-label form.
  UIMoneyWidget(LabelIconHierarchy& hierarchy, Context& context, std::string prefix = {});
  /// The single-label form.
  UIMoneyWidget(engine::Text& label, Context& context);

  /// The last value of the batch; an empty batch hides the widget, and only the caller shows it
  /// again.
  void Init(const MoneyBatch& price);
  void Init(const MoneyValue& value);
  void Init(const RowRef<MoneyBatchEntry>& price);
  void Init(const RowRef<MoneyEntry>& money, int32_t amount);
  /// A price given as text, such as a store's, without an icon. For the icon-and-label form.
  void Init(const std::string& text);

  /// The label shows `prefix` and the text.
  void SetText(const std::string& text);
  /// No currency; the icon shows again.
  void Reset();
  void SetActive(bool active);
  /// A target for flying icons; null in the single-label form.
  engine::RectTransform* IconRect() const;

  /// Put before every amount of the icon-and-label form.
  std::string prefix;
  RowRef<MoneyEntry> Money;
  int32_t Amount = 0;

 private:
  Ref<LabelIconHierarchy> hierarchy_;
  Context& context_;
  bool labelMode_ = false;
  Ref<engine::Text> label_;
  Ref<engine::SceneObject> gameObject_;
};

}  // namespace zavudu
