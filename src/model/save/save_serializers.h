#pragma once

#include "model/store/shared_model_message.h"

namespace zavudu::SaveSystem {

/// Turns a snapshot into the text of the save and back.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  virtual std::string Serialize(const std::vector<SharedModelMessage>& messages) const = 0;
  /// `model` only tells which types there are. Unknown members are skipped. Throws
  /// `engine::DataError` for anything else that is wrong, so that nothing of a bad save is applied.
  virtual std::vector<SharedModelMessage> Parse(std::string_view text,
                                                const ISharedModelManager& model) const = 0;
};

/// The indented document that names each message's class and fields.
class JsonSaveSerializer final : public ISerializer {
 public:
  std::string Serialize(const std::vector<SharedModelMessage>& messages) const override;
  std::vector<SharedModelMessage> Parse(std::string_view text,
                                        const ISharedModelManager& model) const override;
};

/// The compact form, by ids: [{"type":2,"Id":"1","1":250,...},...].
class LegacySaveSerializer final : public ISerializer {
 public:
  std::string Serialize(const std::vector<SharedModelMessage>& messages) const override;
  std::vector<SharedModelMessage> Parse(std::string_view text,
                                        const ISharedModelManager& model) const override;
};

}  // namespace zavudu::SaveSystem
