/*
 * Builds the resource files from which the system canvas and its screens are made, then starts
 * that canvas in the root context. The constructor registers the component types, WriteTemplates
 * writes the objects and a configuration that points to them, and StartCanvas creates the canvas
 * from what it finds. A test that wants different templates writes its own between the last two
 * calls.
 */
#include "system_ui_test.h"

#include <algorithm>

#include "assets/register_assets.h"
#include "engine/scene/component_catalog.h"
#include "ui/framework/register_ui_framework.h"

namespace zavudu::testing {

SystemUiTest::SystemUiTest() {
  // Templates name their components as text, so the types have to be in the catalog before one is
  // built.
  RegisterAssetsComponents(engine::Get<engine::ComponentCatalog>());
  RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
}

void SystemUiTest::WriteTemplates(const std::vector<std::string>& without) {
  WriteResource("SystemCanvas.object.json", R"({"name": "SystemCanvas",
    "components": {"Canvas": {"sortingOrder": 100}, "UISystemCanvasHierarchy": {}}})");
  // The holder lists the canvas template by name, and the canvas is found through this list, not
  // through the configuration.
  WriteResource("_SystemUITemplatesHolder.object.json", R"({"name": "_SystemUITemplatesHolder",
    "components": {"TemplatesHolder": {"templates": ["SystemCanvas"]}}})");
  // The hierarchy's fields are paths to children by name: "Bar" must carry the Slider and "Label"
  // the Text. Renaming a child means changing its path too.
  WriteResource("Loading.object.json", R"({"name": "Loading", "active": false,
    "components": {"CanvasGroup": {}, "UILoadingScreenHierarchy": {"ProgressSlider": "Bar", "LoadingLabel": "Label"}},
    "children": [{"name": "Bar", "components": {"RectTransform": {"size": [600, 40]}, "Slider": {}}},
                 {"name": "Label", "components": {"Text": {"text": "..."}}}]})");
  // Paths may go deeper, as "Event/Text" does. EventRect and EventGroup both name "Event", so that
  // one object needs the RectTransform and the CanvasGroup.
  WriteResource("Broadcast.object.json", R"({"name": "Broadcast",
    "components": {"UIBroadcastHierarchy": {"MessageTemplate": "Message", "EventText": "Event/Text",
      "Background": "Event/Back", "EventRect": "Event", "EventGroup": "Event"}},
    "children": [{"name": "Message", "components": {"RectTransform": {"size": [800, 80]}, "Text": {"size": 40}}},
                 {"name": "Event", "components": {"RectTransform": {"size": [800, 100]}, "CanvasGroup": {}},
                  "children": [{"name": "Back", "components": {"RectTransform": {"size": [100, 100]}, "UiImage": {}}},
                               {"name": "Text", "components": {"Text": {"size": 50}}}]}]})");
  // "Go" serves as both the accept button and its image, and so carries both components. The
  // grayscale material is named here and written just below.
  WriteResource("Consent.object.json", R"({"name": "Consent", "active": false,
    "components": {"UIGDPRHierarchy": {"title": "Title", "text1": "One", "text2": "Two", "toggleLabel": "Tick/Label",
      "toggle": "Tick", "acceptButtonLabel": "Go/Label", "acceptButton": "Go", "acceptButtonImage": "Go",
      "grayscaleMaterial": "UIGrayscale", "refusedHint": "Hint", "refusedColor": "#FF0000FF"}},
    "children": [{"name": "Title", "components": {"Text": {}}}, {"name": "One", "components": {"Text": {}}},
                 {"name": "Hint", "components": {"Text": {}}},
                 {"name": "Two", "components": {"Text": {}}},
                 {"name": "Tick", "components": {"RectTransform": {"size": 100, "offset": [0, -300]}, "Toggle": {}},
                  "children": [{"name": "Label", "components": {"Text": {}}}]},
                 {"name": "Go", "components": {"RectTransform": {"size": [400, 120], "offset": [0, -600]},
                  "UiImage": {}, "Button": {}}, "children": [{"name": "Label", "components": {"Text": {}}}]}]})");
  WriteResource("UIGrayscale.material.json", R"({"shader": "UI/Grayscale"})");
  // The dialog has no entry in the configuration, so `without` cannot leave it out.
  WriteResource("ExceptionDialog.object.json", R"({"name": "ExceptionDialog",
    "components": {"ExceptionDialogHierarchy": {"versionLabel": "Version", "exceptionTitle": "Title",
      "stackText": "Stack", "closeButton": "Close", "retryButton": "Retry", "retryLabel": "Retry/Label"}},
    "children": [{"name": "Version", "components": {"Text": {}}}, {"name": "Title", "components": {"Text": {}}},
                 {"name": "Stack", "components": {"Text": {}}},
                 {"name": "Close", "components": {"RectTransform": {"size": 100, "offset": [300, 600]}, "Button": {}}},
                 {"name": "Retry", "components": {"RectTransform": {"size": [400, 120], "offset": [0, -600]}, "Button": {}},
                  "children": [{"name": "Label", "components": {"Text": {}}}]}]})");
  std::string config = "{";
  // The first pair fixes the element type of the list, which lets the others be plain braces. Each
  // holds a configuration field and the name of its template.
  for (const auto& [field, name] : {std::pair{"LoadingScreen", "Loading"},
                                    {"BroadcastMessage", "Broadcast"},
                                    {"GDPR", "Consent"}}) {
    // The comparison is with the field, so "GDPR" leaves out the consent screen while "Consent"
    // has no effect.
    if (std::ranges::find(without, field) != without.end()) continue;
    // A size above 1 means that an entry already follows the brace, so a comma is due. Without
    // "LoadingScreen" the text becomes {"BroadcastMessage": "Broadcast", "GDPR": "Consent"}, and
    // with all three left out it is {}.
    config += std::string(config.size() > 1 ? ", " : "") + "\"" + field + "\": \"" + name + "\"";
  }
  WriteResource("UISystemConfig.json", config + "}");
}

Ref<UISystemCanvas> SystemUiTest::StartCanvas() {
  // The canvas is made from the files present at this moment, so templates have to be written
  // earlier. The step gives it a frame before the test looks at it.
  const Ref<UISystemCanvas> canvas = root_->GetSharedObject<UISystemCanvas>();
  Step();
  return canvas;
}

}  // namespace zavudu::testing
