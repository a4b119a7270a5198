#include "content/serialization/amf/amf_parser.h"

#include <fmt/format.h>

#include "content/serialization/deserialization_utils.h"

namespace zavudu::Amf {

void Parser::Clear() {
  IParser::Clear();
  strings_.clear();
  arrays_.clear();
  open_.Clear();
  rereading_ = 0;
  rereadValues_ = 0;
  repeatedTextBytes_ = 0;
}

bool Parser::CutShort() { return Fail("the data ends inside a value"); }

bool Parser::Expands() { return Fail("references expand too far"); }

bool Parser::ReadLongU29(uint32_t& value, bool toEnd) {
  value = 0;
  for (int count = 1; BytesLeft() > 0; ++count) {
    const uint8_t byte = Byte(position_++);
    value = count == 4 ? value << 8 | byte : value << 7 | (byte & 0x7F);
    if (count == 4 || byte < 0x80) return true;
  }
  return toEnd || CutShort();
}

std::string_view Parser::ReadInlineString(size_t size) {
  if (size > BytesLeft()) {
    CutShort();
    return {};
  }
  const std::string_view text = DecodeText({bytes_.data() + position_, size});
  position_ += size;
  if (rereading_ > 0) return CountRepeatedText(text.size()) ? text : std::string_view();
  if (size > 0) strings_.push_back(text);
  return text;
}

bool Parser::CountRereadValue() { return ++rereadValues_ <= MaxRereadValues() || Expands(); }

bool Parser::ReadOther(uint8_t marker) {
  const auto type = static_cast<AMF3ValueType>(marker);
  if (type == AMF3ValueType::Array || type == AMF3ValueType::Object) {
    return BeginContainer(type == AMF3ValueType::Array);
  }
  switch (type) {
    case AMF3ValueType::Undefined: State().SetUndefinedValue(); break;
    case AMF3ValueType::Null: State().SetNullValue(); break;
    case AMF3ValueType::False: State().SetValue(false); break;
    case AMF3ValueType::True: State().SetValue(true); break;
    default: return Fail(fmt::format("unsupported marker {}", marker));
  }
  State().lastResult = EParseValueResult::Next;
  return true;
}

void Parser::EndOfData() {
  State().lastResult = EParseValueResult::DataEnd;
  if (open_.Count() > 0) CutShort();
}

bool Parser::BeginContainer(bool isArray) {
  State().SetUndefinedValue();
  if (open_.Count() >= kMaxDepth) return Fail("containers are nested too deeply");
  const size_t start = position_;
  uint32_t header;
  if (!ReadU29(header)) return false;

  open_.Push({kInline, kInline, isArray, 0});
  OpenContainer& container = open_.Top();
  if (IsReference(header)) {
    if (!FollowReference(header >> 1, container, header)) return false;
  } else if (rereading_ == 0) {
    container.index = arrays_.size();
    arrays_.push_back({start, isArray, true});
  }
  return container.isArray ? ReadArrayHeader(header) : ReadTraits(header);
}

bool Parser::FollowReference(size_t index, OpenContainer& container, uint32_t& header) {
  const RefObject& target = arrays_.at(index);
  if (target.open) return Fail("a container refers to itself");
  container.isArray = target.isArray;
  container.returnPosition = std::exchange(position_, target.position);
  ++rereading_;
  return ReadU29(header);
}

bool Parser::ReadArrayHeader(uint32_t header) {
  const uint32_t denseCount = header >> 1;
  const size_t firstKey = position_;
  uint32_t keyHeader;
  if (!ReadU29(keyHeader)) return false;
  if (denseCount > BytesLeft()) return CutShort();
  if (keyHeader == kEmptyString) {
    State().arraySize = static_cast<int32_t>(denseCount);
    State().lastResult = EParseValueResult::ListStart;
    return true;
  }
  // An array with keys is presented as an object of its pairs; its elements, which follow the
  // pairs, are read past so that the next value starts where it should.
  position_ = firstKey;
  open_.Top().denseCount = denseCount;
  State().lastResult = EParseValueResult::ObjectStart;
  return true;
}

bool Parser::ReadTraits(uint32_t header) {
  uint32_t className = kEmptyString;
  if (header == kDynamicTraits && !ReadU29(className)) return false;
  const bool anonymous = className >> 1 == 0;
  if (!anonymous || (header != kDynamicTraits && header != kFirstTraits)) {
    return Fail("an object is not anonymous and dynamic");
  }
  State().lastResult = EParseValueResult::ObjectStart;
  return true;
}

void Parser::EndObject() {
  State().keyAndIndex.stringKey.reset();
  if (SkipDensePart()) EndContainer(EParseValueResult::ObjectEnd);
}

bool Parser::SkipDensePart() {
  for (uint32_t left = open_.Count() == 0 ? 0 : open_.Top().denseCount; left > 0; --left) {
    ParseValue();
    if (State().lastResult == EParseValueResult::Error) return false;
    DeserializationUtils::Stub(*this);
  }
  return true;
}

int32_t Parser::ParseListElement(int32_t count) {
  if (count < 0) count = State().arraySize;
  if (count == 0) {
    EndContainer(EParseValueResult::ListEnd);
    return 0;
  }
  ParseValue();
  return count - 1;
}

void Parser::EndContainer(EParseValueResult result) {
  State().lastResult = result;
  if (open_.Count() == 0) return;
  const OpenContainer container = open_.Pop();
  if (container.index != kInline) arrays_[container.index].open = false;
  if (container.returnPosition != kInline) {
    position_ = container.returnPosition;
    --rereading_;
  }
}

}  // namespace zavudu::Amf
