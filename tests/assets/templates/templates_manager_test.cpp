/*
 * Covers how TemplatesManager loads holder resources, finds templates by name and makes objects
 * from them. Each context layer can have its own manager with its own holders, and a lookup that
 * fails in a level goes on to the layer above. The resources are plain JSON objects written by the
 * fixture, two of which compete for one template name.
 */
#include "assets/templates/templates_manager.h"

#include "assets/register_assets.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scenes.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

class TemplatesManagerTest : public CoreTest {
 protected:
  TemplatesManagerTest() {
    // The holders below name the TemplatesHolder component in JSON, so it has to be registered
    // before one is loaded.
    RegisterAssetsComponents(engine::Get<engine::ComponentCatalog>());
    WriteResource("ui/SystemCanvas.object.json", R"({"children": [{"name": "Root"}]})");
    // This resource calls itself SystemCanvas despite its path, which makes the clash: templates
    // are known by object name. The child in the first resource and layer 5 in this one tell them
    // apart. The null in the holder's list must be skipped.
    WriteResource("ui/OtherCanvas.object.json", R"({"name": "SystemCanvas", "layer": 5})");
    WriteResource("ui/Panel.object.json", R"({})");
    WriteResource("SystemHolder.object.json",
                  R"({"components": {"TemplatesHolder": {
                       "templates": ["ui/SystemCanvas", null, "ui/Panel"]}}})");
    WriteResource("OtherHolder.object.json",
                  R"({"components": {"TemplatesHolder": {"templates": ["ui/OtherCanvas"]}}})");
  }
};

TEST_F(TemplatesManagerTest, TheFirstHolderLoadedWinsAName) {
  const auto templates = root_->GetSharedObject<TemplatesManager>();
  templates->Load("SystemHolder");
  templates->Load("OtherHolder");
  templates->Load("SystemHolder");
  EXPECT_TRUE(templates->Contains("Panel"));
  // One child means the first holder's template was kept; the other has none.
  EXPECT_EQ(templates->GetTemplate("SystemCanvas")->root->ChildCount(), 1);
  EXPECT_EQ(engine::FindObject("TemplatesHolders_Eternal")->ChildCount(), 2)
      << "a holder is loaded once";
}

TEST_F(TemplatesManagerTest, ALevelFindsTheTemplatesOfTheLayersAbove) {
  root_->GetSharedObject<TemplatesManager>()->Load("SystemHolder");
  const Ref<Context> level = CreateLevelContext();
  const auto own = level->shared.Add<TemplatesManager>();
  // Contains looks only in the manager itself, while Instantiate and GetTemplate also search the
  // layers above.
  EXPECT_FALSE(own->Contains("SystemCanvas"));
  EXPECT_EQ(own->Instantiate("SystemCanvas")->Name(), "SystemCanvas");
  // The second argument is put in front of the template's name, giving TopPanel.
  EXPECT_EQ(own->Instantiate("Panel", "Top")->Name(), "TopPanel");
  EXPECT_EQ(own->GetTemplate("Missing"), nullptr);

  own->Load("OtherHolder");
  EXPECT_EQ(own->GetTemplate("SystemCanvas")->root->Layer(), 5) << "the level's own comes first";
  level->Dispose();
  // Disposing the level must take its holder objects out of the scene too.
  EXPECT_EQ(engine::FindObject("TemplatesHolders_Level"), nullptr);
}

// A name that no layer holds is a fault in content: it is reported by name, and the caller gets
// nothing to place rather than an exception through its frame.
TEST_F(TemplatesManagerTest, AnUnknownNameIsReportedByNameAndMakesNothing) {
  root_->GetSharedObject<TemplatesManager>()->Load("SystemHolder");
  const Ref<Context> level = CreateLevelContext();
  const auto own = level->shared.Add<TemplatesManager>();
  // Drops earlier messages, so that the first one left comes from the failed calls.
  TakeLog();
  EXPECT_EQ(own->Instantiate("Misspelt"), nullptr);
  EXPECT_EQ(own->Instantiate<TemplatesHolder>("Misspelt"), nullptr);
  const std::vector<std::string> log = TakeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.front().find("\"Misspelt\""), std::string::npos) << log.front();
}

}  // namespace
}  // namespace zavudu::testing
