/*
 * Converts between JSON text and `DataNode` trees. Reading goes through the library's event
 * parser: `NodeBuilder` receives each event, stamps the value with file and line, and attaches it
 * to the innermost open container. Faults leave as a `DataError` thrown straight through the
 * parser. Writing copies the tree into a library value and dumps that.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/data/data_node.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxDepth = 200;

/// Walks the text for the parser, counting the lines that it has passed.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *at; }
  LineCountingIterator& operator++() {
    // A line break counts once the parser is beyond it: it reads one character past a number.
    *line += afterBreak;
    // For "1\n2", passing the break only sets the flag; passing "2" raises the line.
    afterBreak = *at++ == '\n';
    return *this;
  }
  bool operator==(const LineCountingIterator& other) const { return at == other.at; }

  const char* at = nullptr;
  int* line = nullptr;
  bool afterBreak = false;
};

/// Builds nodes from the parser's events; the lower-case names are the parser's.
class NodeBuilder {
 public:
  explicit NodeBuilder(std::string_view file) : file_(std::make_shared<std::string>(file)) {}

  DataNode Build(std::string_view json) {
    // The result can be ignored because `parse_error` throws rather than returning false.
    Json::sax_parse(LineCountingIterator{json.data(), &line_},
                    LineCountingIterator{json.data() + json.size(), &line_}, this,
                    Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(root_);
  }

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  bool number_unsigned(uint64_t value) {
    // Anything above INT64_MAX becomes a real, which may round it and which `AsInteger` refuses.
    return value <= INT64_MAX ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(size_t) { return Add(DataNode::Map()); }
  bool start_array(size_t) { return Add(DataNode::List()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& key) {
    // Checked at the key, before `Set` could silently replace the earlier member.
    if (open_.back()->Find(key)) Fail(fmt::format("\"{}\" appears twice", key));
    key_ = std::move(key);
    return true;
  }
  bool parse_error(size_t, const std::string&, const std::exception& error) {
    const std::string_view text = error.what();
    // Drops the library's own prefix up to the first ": ", since `Fail` puts file and line in
    // front.
    const size_t problem = text.find(": ");
    Fail(problem == std::string_view::npos ? text : text.substr(problem + 2));
  }

 private:
  bool Add(DataNode value) {
    // For a list or map this is the line of its opening bracket, as its contents come later.
    value.SetPlace(file_, line_);
    DataNode& added = open_.empty()           ? root_ = std::move(value)
                      : open_.back()->IsMap() ? open_.back()->Set(key_, std::move(value))
                                              : open_.back()->Append(std::move(value));
    if (added.IsMap() || added.IsList()) open_.push_back(&added);
    // The 201st open container is refused, which also bounds the recursion in `ToLibraryValue` for
    // parsed documents.
    if (open_.size() > kMaxDepth) Fail("nested too deeply");
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}", *file_, line_, problem));
  }

  std::shared_ptr<const std::string> file_;
  int line_ = 1;
  DataNode root_;
  // The containers not yet closed, outermost first. The pointers stay valid because only the last
  // one grows, and none of its children are open at that moment.
  std::vector<DataNode*> open_;
  // The name for the next value; it is used at once, so nested maps need no stack of keys.
  std::string key_;
};

Json ToLibraryValue(const DataNode& node) {
  Json json;
  switch (node.GetKind()) {
    case DataNode::Kind::Null: break;
    case DataNode::Kind::Bool: json = node.AsBool(); break;
    case DataNode::Kind::Integer: json = node.AsInteger(); break;
    case DataNode::Kind::Real: json = node.AsNumber(); break;
    case DataNode::Kind::Text: json = node.AsText(); break;
    case DataNode::Kind::List:
      json = Json::array();
      for (const DataNode& item : node.Items()) json.push_back(ToLibraryValue(item));
      break;
    case DataNode::Kind::Map:
      json = Json::object();
      for (const DataNode& member : node.Items()) json[member.Key()] = ToLibraryValue(member);
      break;
  }
  return json;
}

}  // namespace

DataNode DataNode::Parse(std::string_view json, std::string_view file) {
  return NodeBuilder(file).Build(json);
}

std::string DataNode::ToJson(int indent) const {
  // Invalid UTF-8 is written as the replacement character instead of making `dump` throw.
  return ToLibraryValue(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
