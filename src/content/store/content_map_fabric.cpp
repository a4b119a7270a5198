#include "content/store/content_map_fabric.h"

#include <optional>
#include <typeinfo>

#include "content/serialization/amf/amf_parser.h"
#include "content/serialization/buffers.h"
#include "content/serialization/deserialization_utils.h"
#include "content/serialization/serializers.h"
#include "content/store/content_map.h"

namespace zavudu {
namespace {

/// Reads the rows of one table, matching each member's key against the column keys encoded once.
class EntryDeserializer final : public IDeserializer<ContentItem> {
 public:
  explicit EntryDeserializer(const TableSchema& schema)
      : schema_(schema), name_(schema.RowName() + "Deserializer") {
    for (const Column& column : schema.Columns()) columnKeys_.emplace_back(column.key);
  }

  bool Deserialize(IParser& parser, ContentItem& target) override { return Read(parser, target); }
  ContentItem* DeserializationCallback(IParser& parser, ContentItem* target) override {
    return ReadMember(parser, target, std::nullopt);
  }
  const std::type_info& GetTargetType() const override { return schema_.RowType(); }

  /// A new row from the parser's current value. A final `Parser` reads without virtual calls.
  template <std::derived_from<IParser> Parser>
  std::shared_ptr<ContentItem> ReadRow(Parser& parser) {
    std::shared_ptr<ContentItem> row = schema_.CreateRow();
    if (!Read(parser, *row)) throw SerializationError(name_ + ": a row is null");
    return row;
  }

 private:
  struct Member {
    std::string_view key;
    const Column* column = nullptr;
  };

  template <std::derived_from<IParser> Parser>
  bool Read(Parser& parser, ContentItem& row) {
    ExchangerUtils::StateBuffer(parser);
    ContentItem* target = &row;
    size_t position = 0;
    return DeserializationUtils::Deserialize(
        parser, name_, [&] { target = ReadMember(parser, target, position++); });
  }

  /// Reads the member just read into `row`. Its `position` in the row, when known, lets the last
  /// row's answer stand.
  template <std::derived_from<IParser> Parser>
  ContentItem* ReadMember(Parser& parser, ContentItem* row, std::optional<size_t> position) {
    const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
    DeserializationUtils::CheckMember(state, row, name_);
    const KeyAndIndex& read = state.keyAndIndex;
    ReadValue(parser, position ? FindColumn(*position, read) : FindColumn(read), *row);
    return row;
  }

  /// Rows mostly list their members in one order, so the last row's answer for this position
  /// usually holds, whether the key was written again in full or as a reference. Byte keys are
  /// matched afresh.
  const Column* FindColumn(size_t position, const KeyAndIndex& read) {
    if (!read.stringKey) return FindColumn(read);
    const std::string_view key = *read.stringKey;
    if (position == lastRow_.size()) lastRow_.emplace_back();
    Member& last = lastRow_[position];
    if (last.key != key) last = {key, FindColumn(read)};
    return last.column;
  }

  /// The column whose pre-encoded key the parser's key matches; null on a miss.
  const Column* FindColumn(const KeyAndIndex& read) const {
    for (size_t index = 0; index < columnKeys_.size(); ++index) {
      if (read.Equals(columnKeys_[index])) return &schema_.Columns()[index];
    }
    return nullptr;
  }

  static void ReadValue(IParser& parser, const Column* column, ContentItem& row) {
    if (!column) {
      DeserializationUtils::Stub(parser);
    } else if (column->kind == ColumnKind::Text) {
      ReadText(parser, column->Text(row));
    } else if (column->kind == ColumnKind::Float) {
      column->Float(row) = DeserializationUtils::DeserializeFloat(parser);
    } else {
      column->Int(row) = DeserializationUtils::DeserializeInt(parser);
    }
  }

  /// A text in place, without a copy on the way.
  static void ReadText(IParser& parser, std::string& text) {
    const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
    if (state.valueType == EBufferValueType::String) {
      text.assign(state.String());
    } else {
      text = DeserializationUtils::DeserializeString(parser);
    }
  }

  const TableSchema& schema_;
  std::string name_;
  /// The keys of the schema's columns, in their order.
  std::vector<Utf8String> columnKeys_;
  std::vector<Member> lastRow_;
};

template <std::derived_from<IParser> Parser>
ContentTable ReadTable(Parser& parser, const TableSchema& schema) {
  ContentTable table(schema);
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (state.lastResult == EParseValueResult::ListStart &&
      !ContentMapDeveloperSettings::zeroContentMapInitialCapacity) {
    table.Reserve(state.arraySize);
  }
  EntryDeserializer reader(schema);
  DeserializationUtils::GetElements(parser, [&] { table.Add(reader.ReadRow(parser)); });
  return table;
}

}  // namespace

ContentTable IContentMapFabric::Deserialize(IParser& parser) const {
  // The deploy's own format is read without a virtual call for each member of each row.
  if (auto* amf = dynamic_cast<Amf::Parser*>(&parser)) return ReadTable(*amf, Schema());
  return ReadTable(parser, Schema());
}

}  // namespace zavudu
