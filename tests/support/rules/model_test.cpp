/*
 * Registers the model's types and starts the model in `permanent_`, at first and after a restart.
 */
#include "support/rules/model_test.h"

#include "model/register_model.h"
#include "model/startup/shard_logic_addon.h"

namespace zavudu::testing {

void ModelTest::StartModel() {
  RegisterModel(Registry());
  ShardLogicAddon().Execute(*permanent_);
}

void ModelTest::RestartModel() {
  // Carried across RestartCore, so nothing is registered twice.
  TypeRegistry types = Registry();
  RestartCore();
  Registry() = std::move(types);
  permanent_->content = std::make_shared<Content>();
  ShardLogicAddon().Execute(*permanent_);
}

}  // namespace zavudu::testing
