// Fills the store with the same 100,000 rows from AMF3, and from JSON by way of RapidJSON.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "assets/tables/audio_tables.h"
#include "content/serialization/amf/amf_composer.h"
#include "content/serialization/amf/amf_parser.h"
#include "content/serialization/json/json_composer.h"
#include "content/serialization/serialization_utils.h"
#include "content/store/content.h"
#include "content/store/content_map_fabric.h"

namespace zavudu {
namespace {

// The rows written, the rows read and the items reported all rest on this count, so the two
// formats are measured on equal work.
constexpr int kRows = 100'000;

// Mixes text, a link, integers, a flag and a float, so that a reader has several kinds of value to
// convert.
struct SampleEntry : ContentItem {
  static const TableSchema& Schema() {
    using Row = SampleEntry;
    // Built on the first call and shared afterwards. The names match the keys that WriteRows
    // emits; "id" is missing here because it goes to the row's Id, not to a column of this struct.
    static const Table<Row> schema("sample", {{"admin_title", &Row::AdminTitle},
                                              {"sound", &Row::Sound},
                                              {"level", &Row::Level},
                                              {"price", &Row::Price},
                                              {"in_build", &Row::InBuild},
                                              {"weight", &Row::Weight}});
    return schema;
  }

  std::string AdminTitle;
  ContentLink<SoundEntry> Sound;
  int32_t Level = 0;
  int32_t Price = 0;
  Flag InBuild;
  float Weight = 0;
};

std::string WriteRows(IComposer&& composer) {
  using namespace SerializationUtils;
  // The zeros in it are never used: the list only sets how many times the callback runs, and the
  // values come from `id`.
  const std::vector<int> rows(kRows);
  int id = 0;
  SerializeList(composer, rows, [&](const int& row) {
    SerializeObject(composer, &row, [&] {
      // Incremented before use, so ids start at 1 and the fields below see the id of their own
      // row.
      Serialize(composer, "id", ++id);
      Serialize(composer, "admin_title", "Row " + std::to_string(id));
      Serialize(composer, "sound", id % 300);
      Serialize(composer, "level", id % 50);
      // The product peaks at 700,000, well inside an int. Id 20,000 gives 140,000 % 100,000 =
      // 40,000.
      Serialize(composer, "price", id * 7 % 100'000);
      Serialize(composer, "in_build", id % 2);
      // The remainder is taken first, then divided as a double: id 1001 gives 1 / 8.0 + 0.1 =
      // 0.225.
      Serialize(composer, "weight", id % 1000 / 8.0 + 0.1);
    });
  });
  return composer.Output();
}

ContentTable ReadAmf(const std::string& bytes) {
  Amf::Parser parser;
  parser.SetStream(bytes);
  ExchangerUtils::StateBuffer(parser);
  parser.ParseValue();
  return EntryFabric<SampleEntry>().Deserialize(parser);
}

ContentTable ReadWithRapidJson(const std::string& text) {
  rapidjson::Document document;
  document.Parse(text.c_str());
  ContentTable table(SampleEntry::Schema());
  table.Reserve(document.Size());
  for (const auto& source : document.GetArray()) {
    auto made = SampleEntry::Schema().CreateRow();
    // `row` refers into the object that `made` holds, so it must be filled before the move into
    // the table.
    auto& row = static_cast<SampleEntry&>(*made);
    row.Id = source["id"].GetInt();
    row.AdminTitle = source["admin_title"].GetString();
    row.Sound = source["sound"].GetInt();
    row.Level = source["level"].GetInt();
    row.Price = source["price"].GetInt();
    // The flag was written as the number 0 or 1, so it is read as an integer; GetBool would not
    // accept a number.
    row.InBuild.value = source["in_build"].GetInt();
    row.Weight = source["weight"].GetFloat();
    table.Add(std::move(made));
  }
  return table;
}

// Both readers share this loop through a function pointer. The document is complete before the
// loop begins, so composing it is not timed.
void FillStore(benchmark::State& state, ContentTable (*read)(const std::string&),
               const std::string& document) {
  Content content;
  for (auto _ : state) {
    content.Add(read(document));
    // Emptying the store is left out of the time, and each iteration adds its rows to a cleared
    // store.
    state.PauseTiming();
    content.Clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK_CAPTURE(FillStore, Amf, ReadAmf, WriteRows(Amf::Composer()))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillStore, RapidJson, ReadWithRapidJson, WriteRows(Json::Composer()))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zavudu
