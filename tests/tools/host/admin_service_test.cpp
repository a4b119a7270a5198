/*
 * Puts commands to an AdminService that keeps its table in a temporary folder, and checks the
 * bodies and statuses of its replies. The service asks for each field through a callback, which
 * Ask serves from a map.
 */
#include "host/admin_service.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/files/files.h"
#include "support/engine/temp_folder.h"

namespace zavudu::host {
namespace {

class AdminServiceTest : public ::testing::Test {
 protected:
  AdminReply Ask(const std::string& command, std::map<std::string, std::string> fields) {
    // A field the test leaves out reads as empty, because operator[] adds it; that is why the map
    // is taken by value and not as const.
    return admin_.Answer(command, [&fields](const std::string& name) { return fields[name]; });
  }

  engine::testing::TempFolder folder_;
  // This must stay below folder_, whose path it needs when it is constructed.
  AdminService admin_{folder_ / "table.json"};
};

TEST_F(AdminServiceTest, StoresListsAndAnswersStartingCharacters) {
  // A null id asks for a new row, which comes back as "1", a text.
  const std::string row = R"({"id":null,"admin_title":"rich","json":"{\"money\":5}"})";
  EXPECT_EQ(Ask("update_data", {{"data", R"({"starting_characters":[)" + row + "]}"}}).body, "ok");
  EXPECT_EQ(
      Ask("object_list", {{"table_name", "starting_characters"}, {"fields", "id,admin_title"}})
          .body,
      R"({"objects":[{"id":"1","admin_title":"rich"}]})");
  EXPECT_EQ(Ask("get_object", {{"table_name", "starting_characters"}, {"id", "1"}}).body,
            R"({"id":"1","admin_title":"rich","json":"{\"money\":5}"})");
  // A second service on the same file must know the row, so it was saved and not just remembered.
  AdminService again(folder_ / "table.json");
  EXPECT_EQ(again
                .Answer("get_object",
                        [](const std::string& name) {
                          return std::string(name == "id" ? "1" : "starting_characters");
                        })
                .status,
            200);
}

TEST_F(AdminServiceTest, RefusesWhatItCannotAnswer) {
  EXPECT_EQ(Ask("get_object", {{"table_name", "starting_characters"}, {"id", "7"}}).status, 404);
  EXPECT_EQ(Ask("get_object", {{"table_name", "users"}, {"id", "1"}}).status, 400);
  EXPECT_EQ(Ask("update_data", {{"data", "{"}}).status, 400);
  EXPECT_EQ(Ask("drop", {}).status, 400);
  // The file is spoilt after the service was made, and the fault lies in the store, not the
  // request: 500, not 400.
  engine::WriteFileAtomically(folder_ / "table.json", "{broken");
  EXPECT_EQ(Ask("object_list", {{"table_name", "starting_characters"}}).status, 500);
}

}  // namespace
}  // namespace zavudu::host
