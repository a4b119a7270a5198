#include "content/serialization/json/json_parser.h"

#include <cstring>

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

/// Copies the key's bytes into the byte key, whose array grows only for a key longer than any
/// before. The array is this parser's own: nothing else sets its state buffer's key.
void SetByteKey(KeyAndIndex& key, std::string_view text) {
  key.SetSize(static_cast<int32_t>(text.size()));
  if (!text.empty()) std::memcpy(key.bufferKey->Data->data(), text.data(), text.size());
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
  State();  // throws, without a state buffer, before anything is read
  if (!SkipSeparators()) {
    State().lastResult = EParseValueResult::DataEnd;
    if (depth_ > 0) Fail(kCutShort);
    return;
  }
  switch (bytes_[position_]) {
    case '{': return Begin(EParseValueResult::ObjectStart);
    case '[': return Begin(EParseValueResult::ListStart);
    case '}': return End(EParseValueResult::ObjectEnd);
    case ']': return End(EParseValueResult::ListEnd);
    default:
      if (ReadScalar()) State().lastResult = EParseValueResult::Next;
  }
}

void Parser::ParseObjectElement() {
  KeyAndIndex& key = State().keyAndIndex;
  key.SetSize(0);
  bool keyed = false;
  if (SkipSeparators() && bytes_[position_] == '"') {
    std::string_view text;
    if (!ReadString(text)) return;
    SetByteKey(key, text);
    keyed = true;
  }
  ParseValue();
  const bool ended = State().lastResult == EParseValueResult::ObjectEnd;
  if (State().lastResult != EParseValueResult::Error && ended == keyed) {
    Fail("a member lacks its key or its value");
  }
}

int32_t Parser::ParseListElement(int32_t) {
  ParseValue();
  return 0;
}

void Parser::Begin(EParseValueResult result) {
  ++position_;
  State().SetUndefinedValue();
  State().lastResult = result;
  if (++depth_ > kMaxDepth) Fail("containers are nested too deeply");
}

void Parser::End(EParseValueResult result) {
  ++position_;
  State().SetUndefinedValue();
  State().lastResult = result;
  if (depth_ > 0) --depth_;
}

bool Parser::ReadScalar() {
  switch (bytes_[position_]) {
    case '"': State().valueType = EBufferValueType::String; return ReadString(State().str);
    case 'n': State().SetNullValue(); return ReadLiteral("null");
    case 't': State().SetValue(true); return ReadLiteral("true");
    case 'f': State().SetValue(false); return ReadLiteral("false");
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
    State().SetValue(*real);
  } else {
    const auto integer = TryParseLong(number);
    if (!integer) return Fail("a malformed integer");
    State().SetValue(*integer);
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
