/*
 * Collects indented lines in one string, with the level, prefix and flags deciding how a line
 * starts. AppendLine, AppendBlock and the brace methods go through Append, while the insert
 * methods write at a byte position. The level is shared state, so an OpenBlock needs its
 * CloseBlock.
 */
#include "foundation/text/tabbed_string_builder.h"

#include <algorithm>

#include "foundation/text/strings.h"

namespace zavudu {

std::string TabbedStringBuilder::Tab() const {
  // Surplus decreases can take the level below 0, and a negative count must not reach the unsigned
  // string length.
  const size_t level = std::max(tabCount_, 0);
  const std::string indent = useSlashT_ ? std::string(level, '\t') : std::string(level * 4, ' ');
  return leftPrefix ? prefix_ + indent : indent + prefix_;
}

void TabbedStringBuilder::Append(std::string_view value, bool addTab) {
  if (addTab) AddTab();
  for (const char character : value) {
    text_ += squashMultiline && (character == '\n' || character == '\r') ? ' ' : character;
  }
}

void TabbedStringBuilder::AppendLine(std::string_view value, bool addTab) {
  Append(value, addTab);
  AppendLineEnd();
}

void TabbedStringBuilder::AppendBlock(std::string_view block, bool addExtraTab) {
  std::vector<std::string> lines = Split(block, UNIX_NEWLINE);
  // Split returns at least one part, so back() is valid. The empty part after a final line feed
  // would add a blank line.
  if (lines.back().empty()) lines.pop_back();
  if (addExtraTab) IncreaseTab();
  for (const std::string& line : lines) AppendLine(line);
  if (addExtraTab) DecreaseTab();
}

void TabbedStringBuilder::Insert(size_t index, std::string_view value, bool addTab) {
  text_.insert(index, value);
  if (addTab) text_.insert(index, Tab());
}

void TabbedStringBuilder::InsertLine(size_t index, std::string_view value, bool addTab) {
  // Each insert at the same index pushes the earlier one right, so the line feed goes in first and
  // the indentation last.
  text_.insert(index, UNIX_NEWLINE);
  Insert(index, value, addTab);
}

void TabbedStringBuilder::OpenBlock(bool newLine) {
  Append("{", newLine);
  if (newLine) AppendLineEnd();
  IncreaseTab();
}

void TabbedStringBuilder::CloseBlock() {
  DecreaseTab();
  AppendLine("}");
}

void TabbedStringBuilder::Reset() {
  text_.clear();
  tabCount_ = 0;
}

}  // namespace zavudu
