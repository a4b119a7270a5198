/*
 * Turns the three admin requests into form fields and their replies into character data. The base
 * task calls `FillForm` before it sends and `OnComplete` when it is done, with an empty text after
 * a failure. The creation reads no reply, since its success flag is enough.
 */
#include "devtools/starting/starting_characters_tasks.h"

#include "core/log/log.h"
#include "engine/data/data_node.h"
#include "engine/net/web_form.h"

namespace zavudu {
namespace {

using engine::DataNode;

// Accepts an id as text or as a number, so "7" and 7 both give "7"; an absent or null field gives
// an empty text.
std::string TextOf(const DataNode& record, std::string_view key) {
  const DataNode* field = record.Find(key);
  if (!field || field->IsNull()) return {};
  return field->IsText() ? field->AsText() : std::to_string(field->AsInteger());
}

StartingCharacterData ReadCharacter(const DataNode& record) {
  return {TextOf(record, "id"), TextOf(record, "admin_title"), TextOf(record, "json")};
}

/// A reply that does not read leaves the data empty.
template <class Read>
void ReadReply(const std::string& reply, Read read) {
  // An empty text means that the request failed, which the base task has already handled, so no
  // parse warning is added.
  if (reply.empty()) return;
  try {
    read(DataNode::Parse(reply, "admin reply"));
  } catch (const std::exception& error) {
    Log::Warning("The admin service's reply does not read: {0}", error.what());
  }
}

}  // namespace

void LoadStartingCharactersListTask::FillForm(engine::WebForm& form) {
  form.AddField("table_name", StartingCharactersConstants::TABLE_NAME);
  // The saves are not asked for, so `json` stays empty in the listed entries and a state must be
  // loaded by its id before it is applied.
  form.AddField("fields", "id,admin_title");
}

void LoadStartingCharactersListTask::OnComplete(const std::string& reply) {
  ReadReply(reply, [this](const DataNode& record) {
    // Filled aside and moved at the end, so that an item that throws halfway leaves `data` empty,
    // not partly filled.
    std::vector<StartingCharacterData> read;
    for (const DataNode& item : record.At("objects").AsList()) read.push_back(ReadCharacter(item));
    data = std::move(read);
  });
}

void LoadStartingCharacterTask::FillForm(engine::WebForm& form) {
  form.AddField("table_name", StartingCharactersConstants::TABLE_NAME);
  form.AddField("id", std::to_string(id_));
}

void LoadStartingCharacterTask::OnComplete(const std::string& reply) {
  ReadReply(reply, [this](const DataNode& record) { data = ReadCharacter(record); });
}

void CreateStartingCharacterTask::FillForm(engine::WebForm& form) {
  DataNode character = DataNode::Map();
  // A null id, as the state is a new one.
  character.Set("id", DataNode());
  character.Set("admin_title", title_);
  character.Set("json", save_);
  DataNode payload = DataNode::Map();
  payload.Set(StartingCharactersConstants::TABLE_NAME, DataNode::List({std::move(character)}));
  form.AddField("data", payload.ToJson());
}

}  // namespace zavudu
