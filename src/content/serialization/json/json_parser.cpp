#include "content/serialization/json/json_parser.h"

#include "content/serialization/json/json.h"
#include "engine/base/utf8.h"
#include "foundation/numbers/hex.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"

namespace zavudu::Json {
namespace {

constexpr char kCutShort[] = "the data ends inside a value";
constexpr size_t kUnitDigits = 4;

/// A surrogate keeps its three-byte form here, for `DecodeText` to join it with its partner.
std::string EncodeUnit(char32_t unit) {
  if (engine::IsUnicodeCharacter(unit)) return engine::EncodeUtf8(std::u32string(1, unit));
  return {'\xED', static_cast<char>(0x80 | (unit >> 6 & 0x3F)),
          static_cast<char>(0x80 | (unit & 0x3F))};
}

}  // namespace

void Parser::Clear() {
  IParser::Clear();
  depth_ = 0;
}

bool Parser::SkipSeparators() {
  position_ = std::min(bytes_.find_first_not_of(" \t\n\v\f\r,:", position_), bytes_.size());
  return position_ < bytes_.size();
}

void Parser::ParseValue() {
  if (!SkipSeparators()) {
    state_.lastResult = EParseValueResult::DataEnd;
    if (depth_ > 0) Fail(kCutShort);
    return;
  }
  switch (bytes_[position_]) {
    case '{': return Begin(EParseValueResult::ObjectStart);
    case '[': return Begin(EParseValueResult::ListStart);
    case '}': return End(EParseValueResult::ObjectEnd);
    case ']': return End(EParseValueResult::ListEnd);
    default:
      if (ReadScalar()) state_.lastResult = EParseValueResult::Next;
  }
}

void Parser::ParseObjectElement() {
  std::string_view key;
  state_.keyAndIndex.stringKey.reset();
  if (SkipSeparators() && bytes_[position_] == '"') {
    if (!ReadString(key)) return;
    state_.keyAndIndex.Set(key);
  }
  ParseValue();
  const bool ended = state_.lastResult == EParseValueResult::ObjectEnd;
  if (state_.lastResult != EParseValueResult::Error && ended != state_.keyAndIndex.IsEmptyKey()) {
    Fail("a member lacks its key or its value");
  }
}

int32_t Parser::ParseListElement(int32_t) {
  ParseValue();
  return 0;
}

void Parser::Begin(EParseValueResult result) {
  ++position_;
  state_.SetUndefinedValue();
  state_.lastResult = result;
  if (++depth_ > kMaxDepth) Fail("containers are nested too deeply");
}

void Parser::End(EParseValueResult result) {
  ++position_;
  state_.SetUndefinedValue();
  state_.lastResult = result;
  if (depth_ > 0) --depth_;
}

bool Parser::ReadScalar() {
  switch (bytes_[position_]) {
    case '"': state_.valueType = EBufferValueType::String; return ReadString(state_.str);
    case 'n': state_.SetNullValue(); return ReadLiteral("null");
    case 't': state_.SetValue(true); return ReadLiteral("true");
    case 'f': state_.SetValue(false); return ReadLiteral("false");
    default: return ReadNumber();
  }
}

bool Parser::ReadLiteral(std::string_view literal) {
  if (!bytes_.substr(position_).starts_with(literal)) return Fail("an unknown word");
  position_ += literal.size();
  return true;
}

bool Parser::ReadNumber() {
  const std::string_view rest = bytes_.substr(position_);
  if (rest.front() != '-' && !IsDigit(rest.front())) return Fail("an unexpected character");
  const std::string_view number = rest.substr(0, rest.find_first_not_of("+-.0123456789Ee"));
  if (ContainsText(number, ".")) {
    const auto real = TryParseDouble(number, NumberStyle::Any);
    if (!real) return Fail("a malformed number");
    state_.SetValue(*real);
  } else {
    const auto integer = TryParseLong(number);
    if (!integer) return Fail("a malformed integer");
    state_.SetValue(*integer);
  }
  position_ += number.size();
  return true;
}

bool Parser::ReadString(std::string_view& text) {
  std::string unescaped;
  ++position_;
  while (true) {
    const size_t stop = bytes_.find_first_of("\"\\", position_);
    if (stop == std::string_view::npos) return Fail(kCutShort);
    const std::string_view run = bytes_.substr(position_, stop - position_);
    position_ = stop + 1;
    if (bytes_[stop] == '"') {
      text = DecodeText(unescaped.empty() ? run : Keep(unescaped.append(run)));
      return true;
    }
    if (!ReadEscape(unescaped.append(run))) return false;
  }
}

bool Parser::ReadEscape(std::string& text) {
  if (position_ == bytes_.size()) return Fail(kCutShort);
  const char letter = bytes_[position_++];
  if (letter != 'u') {
    const size_t known = kEscapeLetters.find(letter);
    text += known == std::string_view::npos ? letter : kEscapedCharacters[known];
    return true;
  }
  const std::string_view digits = bytes_.substr(position_, kUnitDigits);
  const auto unit = Hex::TryConvert(digits);
  if (!unit || digits.size() < kUnitDigits) return Fail("a malformed \\u escape");
  position_ += kUnitDigits;
  text += EncodeUnit(*unit);
  return true;
}

}  // namespace zavudu::Json
