#pragma once

#include <memory>

#include "assets/scale_tables/scale_table_model.h"
#include "core/context/context_instance.h"

namespace zavudu {

/// Scales numbers by the campaign chapter through the scale table that the shared settings name
/// ("chapter_stats_scale"). Outside campaign levels, or without that table, it scales nothing. A
/// service made on first request, in the level context.
class ChaptersScaleHolder : public SharedObjectWithDisposeFlagCheck {
 public:
  /// The scale lines bound to rows of `T`, by row id; null without a table.
  template <class T>
  const ScaleTableModel::Map<T>* GetValues() const {
    return scaleTableModel_ ? &scaleTableModel_->GetMap<T>() : nullptr;
  }
  /// The line's value at the chapter's number, clamped at the table's ends.
  float GetCurrentScaleValue(const ScaleEntry& row) const { return row.GetClamped(chapterNumber_); }
  /// From 1, counting repeated chapters; 0 without a table.
  int32_t ChapterNumber() const { return chapterNumber_; }

 protected:
  void Initialize() override;

 private:
  int32_t chapterNumber_ = 0;
  std::shared_ptr<const ScaleTableModel> scaleTableModel_;
};

}  // namespace zavudu
