/*
 * Splits CSV text in one pass, a character at a time: plain characters collect in a field, fields
 * in a line, lines in the result. A reader serves one ReadAll, which moves the result out, and it
 * only views the text, which must outlive it.
 */
#include "assets/scale_tables/csv_reader.h"

namespace zavudu {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
  }

  std::vector<std::vector<std::string>> ReadAll() {
    while (at_ < text_.size()) ReadChar();
    // Closes a last line that has no break after it.
    EndLine();
    return std::move(lines_);
  }

 private:
  void ReadChar() {
    const char c = text_[at_++];
    if (quoted_) return ReadQuoted(c);
    // A quote opens a quoted field only at its start; in ab"c it is an ordinary character.
    if (c == '"' && field_.empty()) {
      quoted_ = touched_ = true;
    } else if (c == ',') {
      EndField();
    } else if (c == '\n' || c == '\r') {
      // In "\r\n" the second character finds nothing touched and adds no line.
      EndLine();
    } else {
      field_ += c;
      touched_ = true;
    }
  }

  void ReadQuoted(char c) {
    if (c != '"') {
      field_ += c;
    } else if (at_ < text_.size() && text_[at_] == '"') {
      field_ += '"';
      ++at_;
    } else {
      quoted_ = false;
    }
  }

  void EndField() {
    line_.push_back(std::move(field_));
    field_.clear();
    touched_ = true;
  }

  void EndLine() {
    if (touched_) {
      EndField();
      lines_.push_back(std::move(line_));
    }
    line_.clear();
    touched_ = false;
  }

  std::string_view text_;
  size_t at_ = 0;
  bool quoted_ = false;
  /// The line has a character other than its break.
  bool touched_ = false;
  std::string field_;
  std::vector<std::string> line_;
  std::vector<std::vector<std::string>> lines_;
};

}  // namespace

std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
  return CsvReader(text).ReadAll();
}

}  // namespace zavudu
