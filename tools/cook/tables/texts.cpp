/*
 * Turns the authored texts into one language file and one set of built-in texts for each language.
 * ReadLanguages first sorts the free texts by the language folder they lie in, then gives each
 * language a LanguageWriter, which fills the gaps from the main language, adds the texts that
 * stand in the table rows, and writes the result. Mistakes in single texts go to the shared
 * `problems`, while errors in whole files are gathered and thrown before any language is written.
 */
#include "cook/tables/texts.h"

#include "content/store/language_file.h"
#include "engine/files/paths.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;

struct FreeText {
  DataNode text;
  bool embedded;
};
using FreeTexts = std::map<std::string, FreeText>;

void ReadTextFile(const std::string& path, const std::string& json, FreeTexts& texts,
                  Problems& problems) {
  const bool embedded = engine::FileNameOf(path).starts_with("embedded");
  const DataNode file = DataNode::Parse(json, "texts/" + path);
  for (const DataNode& text : file.AsMap()) {
    problems.Try([&] {
      if (text.Key().empty()) text.Fail("a text needs a key");
      // The result is dropped: the call is there to check that the node is a text before it is
      // stored.
      text.AsText();
      // The first text under a key stays, with its `embedded` flag. A repeat that reads the same
      // passes silently; one that differs is reported with the first one's place.
      const auto [first, isNew] = texts.try_emplace(text.Key(), text, embedded);
      if (isNew || first->second.text.AsText() == text.AsText()) return;
      text.Fail(
          fmt::format("\"{}\" reads otherwise at {}", text.Key(), first->second.text.Place()));
    });
  }
}

class LanguageWriter {
 public:
  LanguageWriter(const std::string& code, const std::string& mainLanguage, Problems& problems)
      : code_(code), main_(mainLanguage), problems_(problems) {}

  void AddFreeTexts(FreeTexts own, const FreeTexts& main) {
    for (const auto& [key, text] : main) {
      const auto [entry, missing] = own.try_emplace(key, text);
      // For a key that the main language has, its flag decides whether the text is built in,
      // whichever file the translation lies in.
      entry->second.embedded = text.embedded;
      if (missing)
        problems_.Add(text.text, fmt::format("\"{}\" has no text in \"{}\"", key, code_));
    }
    auto& texts = locale_.tables[LocaleMap::FREE_TEXTS][""];
    for (const auto& [key, text] : own) {
      texts[key] = text.text.AsText();
      if (!text.embedded) continue;
      DataNode& entry = embedded_.Append(DataNode::Map());
      entry.Set("id", key);
      entry.Set("text", text.text);
    }
  }

  void AddRowTexts(const AuthoredTable& table) {
    for (const std::string_view field : table.schema->Texts()) {
      for (const AuthoredRow& row : table.rows) {
        problems_.Try([&] {
          const DataNode* text = RowText(row, field);
          if (!text) return;
          auto& fields = locale_.tables[std::string(table.schema->Key())];
          // Texts are keyed by the row's id, so ids must be final by now. `emplace` keeps the
          // first text if an id comes twice.
          fields[std::string(field)].emplace(std::to_string(row.id), text->AsText());
        });
      }
    }
  }

  CookedLanguage Finish() const {
    DataNode embedded = DataNode::Map();
    embedded.Set("objects", embedded_);
    return {WriteLanguageFile(locale_), embedded.ToJson(2)};
  }

 private:
  /// Null for a row that has no such text.
  const DataNode* RowText(const AuthoredRow& row, std::string_view field) {
    const DataNode* text = row.source.Find(field);
    // Reported only in the main language's pass, so that a missing field gives one problem and not
    // one for each language.
    if (!text && code_ == main_) {
      problems_.Add(row.source, fmt::format("the text \"{}\" is missing (null means none)", field));
    }
    if (!text || text->IsNull()) return nullptr;
    if (const DataNode* own = text->Find(code_)) return own;
    if (code_ != main_)
      problems_.Add(*text, fmt::format("\"{}\" has no text in \"{}\"", field, code_));
    // With "en" as the main language, both {"en": "Axe"} and a plain "Axe" give "Axe" for "de",
    // after the problem above.
    return text->IsMap() ? &text->At(main_) : text;
  }

  // The writer only borrows these three, so they must outlive it.
  const std::string& code_;
  const std::string& main_;
  Problems& problems_;
  LocaleMap locale_;
  DataNode embedded_ = DataNode::List();
};

}  // namespace

std::map<std::string, CookedLanguage> ReadLanguages(const Files& files,
                                                    const std::vector<AuthoredTable>& tables,
                                                    const std::string& mainLanguage,
                                                    Problems& problems) {
  // The main language is entered up front, so it is written even without a folder, and the `at`
  // below always finds it.
  std::map<std::string, FreeTexts> freeTexts = {{mainLanguage, {}}};
  engine::DataErrors errors;
  for (const auto& [path, json] : files) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) {
      throw engine::DataError("texts/" + path + ": belongs in texts/LANGUAGE/");
    }
    // The folder is the language code: "de/menu.json" goes to "de". After a failure the other
    // files are still read, so one run shows the errors of them all.
    errors.Try([&] { ReadTextFile(path, json, freeTexts[path.substr(0, slash)], problems); });
  }
  errors.ThrowIfAny();

  std::map<std::string, CookedLanguage> languages;
  for (const auto& [code, texts] : freeTexts) {
    LanguageWriter writer(code, mainLanguage, problems);
    writer.AddFreeTexts(texts, freeTexts.at(mainLanguage));
    for (const AuthoredTable& table : tables) writer.AddRowTexts(table);
    languages[code] = writer.Finish();
  }
  return languages;
}

}  // namespace zavudu::cook
