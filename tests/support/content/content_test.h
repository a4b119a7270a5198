#pragma once

#include <string_view>

#include "content/store/content.h"
#include "support/core/core_test.h"

namespace zavudu::testing {

/// Replaces what the context's store holds, giving it a store if it has none, and binds it with its
/// settings blocks and texts. The tables are those of the context's registry.
///
///     R"({"sound": [{"id": 1, "bundle": "shot"}], "item": [{"id": 5, "title": "Rifle"}],
///         "lang_texts": {"UI_Loading": "Loading"}})"
///
/// Links are ids, and a row's texts stand among its columns. An unknown table or column throws.
void FillContent(Context& context, std::string_view json);

/// `CoreTest` with the types of `content` and `assets` registered and an empty store in
/// "Permanent".
class ContentTest : public CoreTest {
 protected:
  ContentTest();
  ~ContentTest() override;

  /// See `FillContent`.
  void LoadContent(std::string_view json) { FillContent(*permanent_, json); }
  Content& Store() { return *permanent_->content; }
};

}  // namespace zavudu::testing
