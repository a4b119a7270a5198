#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/text/format.h"

namespace zavudu {

class TabbedStringBuilder;

/// Something that can write its readable form into a builder.
class IToTabbedStringConvertible {
 public:
  virtual void ToString(TabbedStringBuilder& builder) const = 0;

 protected:
  ~IToTabbedStringConvertible() = default;
};

/// Builds indented text of several lines, each ending in "\n".
class TabbedStringBuilder {
 public:
  static constexpr std::string_view UNIX_NEWLINE = "\n";

  /// The prefix goes before the indentation, not after it.
  bool leftPrefix = false;
  /// Line breaks inside appended values become spaces.
  bool squashMultiline = false;

  /// What starts a line: the prefix and, for each level, four spaces or a tab character.
  std::string Tab() const;

  const std::string& Prefix() const { return prefix_; }
  void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }
  bool UseSlashT() const { return useSlashT_; }
  void SetUseSlashT(bool use) { useSlashT_ = use; }

  void IncreaseTab() { ++tabCount_; }
  void DecreaseTab() { --tabCount_; }

  void AddTab() { text_ += Tab(); }
  void Append(std::string_view value, bool addTab = false);
  void Append(const TabbedStringBuilder& other) { text_ += other.text_; }
  void AppendLine(std::string_view value = {}, bool addTab = true);
  void AppendLineEnd() { text_ += UNIX_NEWLINE; }

  template <class... Args>
  void AppendFormat(std::string_view format, const Args&... args) {
    Append(Format(format, args...));
  }

  template <class... Args>
  void AppendLineFormat(std::string_view format, const Args&... args) {
    AppendLine(Format(format, args...));
  }

  /// Appends each line of `block` at the current level, or one level deeper.
  void AppendBlock(std::string_view block, bool addExtraTab);

  /// Calls `appendItem` for each item and puts the separator between them. With `newLine` each item
  /// starts a line. The separator defaults to "," with `newLine` and to ", " without.
  template <class Items, class AppendItem>
  void AppendEnumeration(const Items& childNodes, bool newLine, AppendItem appendItem,
                         std::optional<std::string_view> separator = {}) {
    bool first = true;
    for (const auto& item : childNodes) {
      if (!std::exchange(first, false)) Append(separator.value_or(newLine ? "," : ", "));
      if (newLine) AppendLine();
      appendItem(item);
    }
  }

  /// `index` is a byte position in the text so far.
  void Insert(size_t index, std::string_view value, bool addTab);
  void InsertLine(size_t index, std::string_view value, bool addTab);

  /// Writes "{", on a line of its own when `newLine`, and goes one level deeper.
  void OpenBlock(bool newLine = true);
  void CloseBlock();

  /// Empties the text and returns to level 0.
  void Reset();

  const std::string& ToString() const { return text_; }

 private:
  std::string prefix_;
  std::string text_;
  int tabCount_ = 0;
  bool useSlashT_ = false;
};

}  // namespace zavudu
