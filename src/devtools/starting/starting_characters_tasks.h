#pragma once

#include <string>
#include <vector>

#include "devtools/starting/web_request_task.h"

namespace zavudu {

/// One stored state as the admin service exchanges it.
struct StartingCharacterData {
  /// The service's row id, in decimal.
  std::string id;
  std::string admin_title;
  /// The whole save, in the save file's form.
  std::string json;
};

namespace StartingCharactersConstants {
inline constexpr char TABLE_NAME[] = "starting_characters";
}

/// "object_list": the ids and titles of every stored state; empty after a failure.
class LoadStartingCharactersListTask final : public WebRequestTask {
 public:
  explicit LoadStartingCharactersListTask(std::string url)
      : WebRequestTask(std::move(url), "object_list") {}

  std::vector<StartingCharacterData> data;

 protected:
  void FillForm(engine::WebForm& form) override;
  void OnComplete(const std::string& reply) override;
};

/// "get_object": one stored state; empty after a failure.
class LoadStartingCharacterTask final : public WebRequestTask {
 public:
  LoadStartingCharacterTask(std::string url, int32_t id)
      : WebRequestTask(std::move(url), "get_object"), id_(id) {}

  StartingCharacterData data;

 protected:
  void FillForm(engine::WebForm& form) override;
  void OnComplete(const std::string& reply) override;

 private:
  int32_t id_;
};

/// "update_data": stores `save` under `title` as a new state.
class CreateStartingCharacterTask final : public WebRequestTask {
 public:
  CreateStartingCharacterTask(std::string url, std::string title, std::string save)
      : WebRequestTask(std::move(url), "update_data"),
        title_(std::move(title)),
        save_(std::move(save)) {}

  const std::string& Title() const { return title_; }

 protected:
  void FillForm(engine::WebForm& form) override;

 private:
  std::string title_;
  std::string save_;
};

}  // namespace zavudu
