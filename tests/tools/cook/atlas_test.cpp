/*
 * Packs small authored pictures into an atlas and checks the result, or the errors that stop it.
 * The fixture writes the recipe and the table rows, Build cooks the data folder, and AtlasBundle
 * unzips the packaged atlas for the test to read. CheckContent works on the authored sources, so
 * tests of its messages need no build. Files stay between Author calls in one test unless they are
 * written again or removed.
 */
#include "engine/data/data_node.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/images/image.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

using engine::DataNode;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char kRecipe[] = R"({"folders": ["ui/icons", "ui/shapes"], "width": 64, "padding": 2})";

// `extra` lands among the attributes of the root element, where a test can put "data-border".
std::string Square(int size, std::string_view fill, std::string_view extra = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {2}>)"
                     R"(<rect width="{0}" height="{0}" fill="{1}"/></svg>)",
                     size, fill, extra);
}

class AtlasTest : public CookTest {
 protected:
  void AuthorAtlas(std::string_view sprites) {
    Author({{"bundles/sprite_atlases/icons.pack.json", kRecipe},
            {"tables/ui.json", fmt::format(R"({{"sprite_atlases": [{{"id": 1, "bundle": "icons"}}],
                                                "sprites": [{}]}})",
                                           sprites)}});
  }

  /// The files of the packaged atlas bundle, by name.
  std::map<std::string, std::string> AtlasBundle() const {
    std::map<std::string, std::string> files;
    for (auto& entry : engine::ReadZip(Packaged("content/sprite_atlases/bundle/icons_").second)) {
      files[entry.name] = std::move(entry.bytes);
    }
    return files;
  }
};

// The folders decide what is packed, not the table: green has no sprite row and is still expected,
// while grey lies outside both folders and must be absent. The row "red.png" also has to find
// red.svg.
TEST_F(AtlasTest, PacksThePicturesOfItsFoldersWithTheirBordersWhereTheirRectsSay) {
  Author({{"resources/ui/icons/red.svg", Square(20, "#FF0000")},
          {"resources/ui/icons/blue.svg", Square(30, "#0000FF", R"(data-border="4 5 6 7")")},
          {"resources/ui/shapes/green.png", engine::Image(40, 24, {0, 255, 0}).ToPng()},
          {"resources/ui/elsewhere/grey.svg", Square(8, "#808080")}});
  AuthorAtlas(R"({"file_path": "red.png", "atlas": 1}, {"file_path": "blue", "atlas": 1})");
  Build();
  const auto bundle = AtlasBundle();
  ASSERT_EQ(bundle.size(), 2u);
  const DataNode sprites = DataNode::Parse(bundle.at("icons.atlas.json"), "icons.atlas.json");
  const engine::Image sheet = engine::Image::Decode(bundle.at("icons.atlas.png"), "sheet");
  EXPECT_EQ(sheet.width, 64);

  struct Expected {
    const char* name;
    int width, height;
    engine::Color32 colour;
  };
  std::vector<std::array<int, 4>> rects;
  for (const Expected& expected :
       {Expected{"red", 20, 20, {255, 0, 0}}, Expected{"blue", 30, 30, {0, 0, 255}},
        Expected{"green", 40, 24, {0, 255, 0}}}) {
    SCOPED_TRACE(expected.name);
    const DataNode& rect = sprites.At(expected.name).At("rect");
    const std::array<int, 4> r{int(rect.AsList()[0].AsInteger()), int(rect.AsList()[1].AsInteger()),
                               int(rect.AsList()[2].AsInteger()),
                               int(rect.AsList()[3].AsInteger())};
    EXPECT_EQ(r[2], expected.width);
    EXPECT_EQ(r[3], expected.height);
    // From the bottom left: every pixel inside is the picture's, and the padding is clear.
    const int top = sheet.height - r[1] - r[3];
    // Image rows count from the top, so the rect is turned over: in a sheet 64 high, a rect with y
    // 2 and height 20 has its top at 64 - 2 - 20 = 42.
    EXPECT_EQ(sheet.At(r[0], top), expected.colour);
    EXPECT_EQ(sheet.At(r[0] + r[2] - 1, top + r[3] - 1), expected.colour);
    // Reads one pixel to the left, so the padding must also keep pictures off the sheet's left
    // edge.
    EXPECT_EQ(sheet.At(r[0] - 1, top).a, 0);
    for (const auto& other : rects) {
      // Two rects are apart when one ends at or before the start of the other on either axis.
      const bool apart = r[0] + r[2] <= other[0] || other[0] + other[2] <= r[0] ||
                         r[1] + r[3] <= other[1] || other[1] + other[3] <= r[1];
      EXPECT_TRUE(apart);
    }
    rects.push_back(r);
  }
  EXPECT_EQ(sprites.At("blue").At("border").ToJson(), "[4.0,5.0,6.0,7.0]");
  EXPECT_FALSE(sprites.At("red").Find("border"));
  EXPECT_FALSE(sprites.Find("grey"));
  EXPECT_THAT(cook::CheckContent(Options()).lines, IsEmpty());
}

TEST_F(AtlasTest, CheckNamesAMissingSpriteAndAMissingProjectAtlas) {
  Author({{"resources/ui/icons/red.svg", Square(20, "#FF0000")}});
  AuthorAtlas(R"({"file_path": "red", "atlas": 1}, {"file_path": "gone", "atlas": 1})");
  EXPECT_THAT(cook::CheckContent(Options()).lines,
              ElementsAre(HasSubstr("tables/ui.json:2: no atlas has the sprite \"gone\"")));

  // Writing the file again drops the atlas table, so even "red", whose picture exists, now links
  // to a row that is gone.
  Author({{"tables/ui.json", R"({"sprites": [{"file_path": "red", "atlas": 1}]})"}});
  EXPECT_THAT(cook::CheckContent(Options()).lines,
              ElementsAre(HasSubstr("tables/ui.json:1: there is no \"sprite_atlases\" row 1")));
}

// Sprites go by file name without folder or extension, so red.svg and red.png clash across the two
// folders.
TEST_F(AtlasTest, TwoPicturesOfOneNameOrOneTooWideAreRefused) {
  Author({{"resources/ui/icons/red.svg", Square(20, "#FF0000")},
          {"resources/ui/shapes/red.png", engine::Image(4, 4).ToPng()}});
  AuthorAtlas("");
  EXPECT_THAT([this] { Build(); }, ::testing::ThrowsMessage<engine::DataError>(AllOf(
                                       HasSubstr("bundles/sprite_atlases/icons/icons.pack.json"),
                                       HasSubstr("resources/ui/shapes/red.png"),
                                       HasSubstr("resources/ui/icons/red.svg"))));

  Author({{"resources/ui/shapes/red.png", engine::Image(70, 4).ToPng()}});
  // Without this the clash of names would remain, and the test could not tell that the width of 70
  // against the sheet's 64 is refused by itself.
  std::filesystem::remove(data_ / "resources/ui/icons/red.svg");
  EXPECT_THAT([this] { Build(); }, ::testing::ThrowsMessage<engine::DataError>(
                                       HasSubstr("70 pixels wide does not fit")));
}

}  // namespace
}  // namespace zavudu::testing
