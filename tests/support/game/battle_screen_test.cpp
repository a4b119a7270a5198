/*
 * Builds one screen of the game from JSON on an offscreen display, then finds, reads and taps its
 * parts by path. The constructor registers the views and writes the resources first, because
 * BuildScreen looks up its includes and component names there. Part and the helpers built on it go
 * through `screen_`, so they need a BuildScreen call before them.
 */
#include "support/game/battle_screen_test.h"

#include <cstdlib>

#include "engine/files/files.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "shop/register_shop.h"
#include "support/engine/touches.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/register_ui_framework.h"

namespace zavudu::testing {

BattleScreenTest::BattleScreenTest(engine::ScreenSize size) : display_(size), size_(size) {
  auto& catalog = engine::Get<engine::ComponentCatalog>();
  RegisterUiFrameworkComponents(catalog);
  RegisterUiBattleComponents(catalog);
  RegisterShopViews(catalog);
  WriteResourcesFrom(ZAVUDU_DATA_FOLDER "/resources");
}

// LoadRules puts its closing brace right after this text, so `tables` must hold at least one
// member, or the comma would stand before the brace.
void BattleScreenTest::LoadRulesWithTexts(std::string_view tables) {
  LoadRules(R"("lang_texts": )" + engine::ReadFile(ZAVUDU_DATA_FOLDER "/texts/en/game.json") +
            ", " + std::string(tables));
}

void BattleScreenTest::BuildScreen(std::string_view children) {
  // The first call finds null here; a later one ends the old screen, so references from Part must
  // not outlive it.
  if (screen_) screen_->Destroy();
  const std::string screen = R"({"name": "Screen", "components": {"Canvas": {}}, "children": [
    {"include": "ui/theme/backdrop"}, )" +
                             std::string(children) + "]}";
  screen_ = &engine::Instantiate(
      *engine::BuildObject(engine::DataNode::Parse(screen, "test"), engine::Resources()));
}

engine::SceneObject& BattleScreenTest::Part(const std::string& path) {
  engine::SceneObject* part = screen_->Find(path);
  if (!part) throw std::runtime_error("no " + path + " on the screen");
  return *part;
}

bool BattleScreenTest::Shown(const std::string& path) { return Part(path).ActiveInHierarchy(); }

std::string BattleScreenTest::TextOf(const std::string& path) {
  return Part(path).GetComponentInChildren<engine::Text>()->GetText();
}

void BattleScreenTest::Press(const std::string& path) {
  engine::testing::Tap(*Part(path).GetComponent<engine::Button>());
  Step();
}

void BattleScreenTest::Draw(const std::string& name) {
  // The capture runs with or without a folder, so each call exercises the drawing.
  const engine::Image picture = display_.Capture();
  if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
    engine::WriteFileAtomically(
        Format("{0}/{1}-{2}x{3}.png", folder, name, size_.width, size_.height), picture.ToPng());
}

}  // namespace zavudu::testing
