#include "assets/templates/templates_manager.h"
#include "core/context/context.h"
#include "core/names/template_names.h"
#include "engine/scene/scene_object.h"
#include "system_ui_test.h"

// The system canvas comes from the system holder, loaded into the root context's templates
// manager.

namespace zavudu::testing {
namespace {

using SystemCanvas = SystemUiTest;

TEST_F(SystemCanvas, ItIsMadeFromTheSystemHolderThatTheRootsTemplatesManagerLoaded) {
  WriteTemplates();
  const Ref<UISystemCanvas> canvas = StartCanvas();
  ASSERT_TRUE(canvas->Hierarchy);
  EXPECT_EQ(canvas->Hierarchy->Object().Name(), TemplateNames::SystemCanvas);

  const Ref<TemplatesManager> rootTemplates = root_->TryGetSharedObject<TemplatesManager>();
  ASSERT_TRUE(rootTemplates);
  EXPECT_TRUE(rootTemplates->Contains(TemplateNames::SystemCanvas));
}

}  // namespace
}  // namespace zavudu::testing
