/*
 * Loads a bundle through the files manager and instantiates it with RenderHierarchyUtils, first
 * directly and then as steps on a task queue. The bundle holds a template, two textures and a meta
 * that gives the renderers their shaders, properties and textures; tests replace the meta or leave
 * it out. The holder is the shared state: the parsed meta and the main template stay on it and
 * serve the next instance. A meta that does not fit the template is reported, and the instance is
 * still delivered.
 */
#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "assets/graphics/textures_holder.h"
#include "assets/register_assets.h"
#include "core/config/compile_constants.h"
#include "core/tasks/task_queue.h"
#include "engine/images/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "support/content/asset_files.h"

namespace zavudu::testing {
namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::SceneObject;

constexpr char kUrl[] = "content/item_model/bundle/crate.zbundle";

// The lid starts with two plain Lit slots. The order of the textures matters, because the meta
// refers to them by index: 0 is wood and 1 is metal.
constexpr char kTemplate[] = R"({
  "name": "Crate", "components": {"TexturesHolder": {"textures": ["wood", "metal"]}},
  "children": [{"name": "Lid", "components": {"MeshRenderer": {
    "materials": [{"shader": "Lit"}, {"shader": "Lit"}]}}}]
})";

/// The lid's first slot is material 0 twice, its second material 1.
constexpr char kMeta[] = R"({
  "hierarchy": [{"parent": -1}, {"parent": 0, "childId": 0, "materialId": [0, 0, 1]}],
  "materials": [
    {"name": "Wood", "shaderName": "Lit/Rim", "renderQueue": 3000,
     "shaderProperties": [{"type": 0, "name": "_Color", "value": "#FF000080"},
                          {"type": 3, "name": "_MainTex", "value": "1"},
                          {"type": 0, "name": "_EmissionColor", "value": ""},
                          {"type": 0, "name": "_RimColor", "value": ""},
                          {"type": 2, "name": "_RimMin", "value": "0,75f"}],
     "shaderTags": [{"name": "RenderType", "value": "Opaque"}],
     "textureSettings": [{"id": 1, "scale": [2, 3], "offset": [0.5, 0]},
                         {"id": 0, "scale": [9, 9]}]},
    {"name": "Glass", "shaderName": "Particles/Additive",
     "shaderProperties": [{"type": 4, "name": "_Color", "value": "1;x;0;1"}]}]
})";

class GraphicsTest : public AssetFilesTest {
 protected:
  // The template names its components by text, so the catalog has to know them before a bundle is
  // instantiated.
  GraphicsTest() { RegisterAssetsComponents(engine::Get<engine::ComponentCatalog>()); }

  // Puts the bundle into the cache under kUrl and loads it through the files manager. An empty
  // meta leaves the meta entry out altogether.
  std::shared_ptr<FileHolder> Load(std::string meta = kMeta) {
    std::vector<engine::ZipEntry> entries = {{"crate.object.json", kTemplate},
                                             {"wood.png", engine::Image(2, 2).ToPng()},
                                             {"metal.png", engine::Image(4, 4).ToPng()}};
    if (!meta.empty()) entries.push_back({"renderHiearchyMeta.json", std::move(meta)});
    CacheBundle(kUrl, entries);
    std::shared_ptr<FileHolder> loaded;
    LoadFileArgs request(kUrl, FileType::UncompressedBundle);
    request.callback = {this, [&](const std::shared_ptr<FileHolder>& holder) { loaded = holder; }};
    permanent_->GetSharedObject<FilesManager>()->AddLoadTask(request);
    // The callback writes to a local variable, so the function must not return before it has run.
    EXPECT_TRUE(StepUntil([&] { return loaded != nullptr; }));
    return loaded;
  }

  static MeshRenderer& Lid(SceneObject& crate) {
    return *crate.Child(0).GetComponent<MeshRenderer>();
  }
};

TEST_F(GraphicsTest, TheMetaGivesEachSlotItsShaderPropertiesAndTextures) {
  SceneObject* crate = RenderHierarchyUtils::TryInstantiate(*Load());
  ASSERT_TRUE(crate);
  MeshRenderer& lid = Lid(*crate);
  ASSERT_EQ(lid.SharedMaterials().size(), 2u);
  const Material& wood = *lid.SharedMaterials()[0];
  EXPECT_EQ(wood.GetShader().name, "Lit/Rim");
  // The alpha is the last pair of "#FF000080": hexadecimal 80 is 128, and 128 / 255 is about 0.5.
  EXPECT_FLOAT_EQ(wood.GetColor("_Color").a, 128 / 255.0f);
  // The value "1" of _MainTex is an index into the textures of the TexturesHolder. It picks metal,
  // which is 4 wide; wood would give 2.
  EXPECT_EQ(wood.GetTexture("_MainTex")->Width(), 4);
  // Scale and offset come from the setting whose id equals the texture index 1. The entry with id
  // 0 and scale 9 must not be applied.
  EXPECT_EQ(wood.TextureScale("_MainTex"), engine::Vec2(2, 3));
  EXPECT_EQ(wood.TextureOffset("_MainTex"), engine::Vec2(0.5f, 0));
  // The meta leaves this value empty, so the color is a default and not black.
  EXPECT_FLOAT_EQ(wood.GetColor("_RimColor").g, 0.96f);
  // The number is written as "0,75f": a decimal comma and a trailing f are both accepted.
  EXPECT_FLOAT_EQ(wood.GetFloat("_RimMin"), 0.75f);
  EXPECT_EQ(wood.Tag("RenderType"), "Opaque");
  EXPECT_EQ(wood.RenderQueue(), 3000);
  const Material& glass = *lid.SharedMaterials()[1];
  // The meta names Particles/Additive, and the shader is found under the longer name with "Legacy
  // Shaders/" in front.
  EXPECT_EQ(glass.GetShader().name, "Legacy Shaders/Particles/Additive");
  // One part of "1;x;0;1" is not a number, which makes the whole vector zero. Reading the valid
  // parts alone would leave 1 in the first place.
  EXPECT_EQ(glass.GetVector("_Color"), engine::Vec4(0));
  EXPECT_FALSE(lid.ReceiveShadows());
}

TEST_F(GraphicsTest, TheFileFormKeepsTheMetaAndTemplateOnTheHolder) {
  const std::shared_ptr<FileHolder> holder = Load();
  const auto first = RenderHierarchyUtils::TryInstantiate(*holder, "Crate");
  ASSERT_TRUE(first.object);
  EXPECT_EQ(holder->renderHierarchy, first.meta);
  EXPECT_TRUE(holder->mainTemplate);
  const auto second = RenderHierarchyUtils::TryInstantiate(*holder, "Crate");
  // The same pointer shows that the second call used the meta kept on the holder, while the object
  // is a new copy.
  EXPECT_EQ(second.meta, first.meta);
  EXPECT_NE(second.object, first.object);
  const std::string& name = first.object->GetComponent<TexturesHolder>()->textures[0]->Name();
  if (CompileConstants::RETAIL) {
    EXPECT_EQ(name.find('['), std::string::npos);
  } else {
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The next check starts at 1 to find a second tag.
    EXPECT_EQ(name.rfind("[Crate]", 0), 0u);  // once, though two materials and two copies
    EXPECT_EQ(name.find("[Crate]", 1), std::string::npos);
  }
}

TEST_F(GraphicsTest, WithoutMetaTheTemplateIsCopiedPlainly) {
  SceneObject* crate = RenderHierarchyUtils::TryInstantiate(*Load(""));
  ASSERT_TRUE(crate);
  EXPECT_EQ(Lid(*crate).SharedMaterials()[0]->GetShader().name, "Lit");
}

TEST_F(GraphicsTest, AMetaThatDoesNotFitIsReportedAndTheInstanceKept) {
  // Equal ids share a slot only when they follow each other. [0, 0, 1] gives two slots, but [0, 1,
  // 0] gives three, one more than the lid has.
  const std::string tooManySlots = R"({"hierarchy": [{"parent": -1},
    {"parent": 0, "childId": 0, "materialId": [0, 1, 0]}],
    "materials": [{"shaderName": "Lit"}, {"shaderName": "Lit"}]})";
  const auto made = RenderHierarchyUtils::TryInstantiate(*Load(tooManySlots), "");
  EXPECT_TRUE(made.object);
  EXPECT_THAT(TakeReportKeys(), ::testing::ElementsAre("CONTENT_CORRUPT_GRAPHICS"));
}

TEST_F(GraphicsTest, NodesThatNameNoObjectFailTheRestore) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject::Create("Child", &root);
  // The second node is wrong in a different way each time: a child index past the only child, a
  // negative index, a parent that is not in the list, and a node that is its own parent.
  for (const char* nodes : {R"([{"parent": -1}, {"parent": 0, "childId": 1}])",
                            R"([{"parent": -1}, {"parent": 0, "childId": -1}])",
                            R"([{"parent": -1}, {"parent": 5, "childId": 0}])",
                            R"([{"parent": -1}, {"parent": 1, "childId": 0}])"}) {
    auto meta = ParseRenderHierarchy(std::string(R"({"hierarchy": )") + nodes + "}", "meta");
    EXPECT_FALSE(RenderHierarchyUtils::RestoreMaterials(*meta, &root, "", nullptr)) << nodes;
    EXPECT_THAT(TakeReportKeys(), ::testing::ElementsAre("MINOR_RUNTIME_ERROR"));
  }
  auto materials = ParseRenderHierarchy(
      R"({"hierarchy": [{"parent": -1}], "materials": [{"shaderName": "Lit"}]})", "meta");
  // This root has no TexturesHolder, and a meta with materials cannot be restored without one. The
  // next test adds the component and succeeds.
  EXPECT_FALSE(RenderHierarchyUtils::RestoreMaterials(*materials, &root, "", nullptr));
  EXPECT_FALSE(RenderHierarchyUtils::RestoreMaterials(*materials, nullptr, "", nullptr));
}

TEST_F(GraphicsTest, AnUnknownShaderFallsBackAndAnUnusedMaterialIsMade) {
  SceneObject& root = SceneObject::Create("Root");
  root.AddComponent<TexturesHolder>();
  auto meta = ParseRenderHierarchy(
      R"({"hierarchy": [{"parent": -1}],
          "materials": [{"name": "Odd", "shaderName": "Toon/Outline"}]})",
      "meta");
  // No node uses the material, and its shader is unknown. Neither makes the restore fail: the
  // material is made with Unlit/Texture, and the missing shader is reported.
  EXPECT_TRUE(RenderHierarchyUtils::RestoreMaterials(*meta, &root, "", nullptr));
  ASSERT_TRUE(meta->materials[0].material);
  EXPECT_EQ(meta->materials[0].material->Name(), "Odd");
  EXPECT_EQ(meta->materials[0].material->GetShader().name, "Unlit/Texture");
  const auto reports = TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].title, "Shader 'Toon/Outline' not found, Material: Odd, Object: Root");
}

/// The queued form, on a queue that the test advances.
class QueuedGraphicsTest : public GraphicsTest {
 protected:
  QueuedGraphicsTest() {
    // Without synchronous runs the added steps wait for Update, so a test can look at the queue
    // before anything has happened.
    queue_.Settings.SetAllowSync(false);
    queue_.TaskStarted.Subscribe(this,
                                 [this](ITask& task) { started_.push_back(task.ToString()); });
  }

  void Queue(FileHolder* holder, std::string nameTag = "") {
    RenderHierarchyUtils::TryInstantiateInQueue(
        queue_, holder, {this, [this](SceneObject* made) { delivered_.push_back(made); }}, 2.5f,
        nameTag, nullptr);
  }

  TaskQueue queue_;
  std::vector<std::string> started_;
  std::vector<SceneObject*> delivered_;
};

TEST_F(QueuedGraphicsTest, EightStepsRunInOrderAndTheSeventhDeliversTheInstance) {
  const std::shared_ptr<FileHolder> holder = Load();
  Queue(holder.get(), "Crate");
  ASSERT_EQ(queue_.TaskCount(), 8);
  // The priority passed in reaches the queued steps; it is read here from the last one.
  EXPECT_FLOAT_EQ(static_cast<ISortableTask&>(*queue_.Tasks()[7]).Priority, 2.5f);
  EXPECT_TRUE(delivered_.empty());
  // One Update is enough for all eight steps, because none of them has to wait for a later one.
  queue_.Update();
  ASSERT_EQ(started_.size(), 8u);
  EXPECT_THAT(started_[0], ::testing::EndsWith("InstantiateStep1GetMetaTask " + std::string(kUrl)));
  EXPECT_THAT(started_[7], ::testing::EndsWith("InstantiateStep8ReleaseArgs"));
  ASSERT_EQ(delivered_.size(), 1u);
  ASSERT_TRUE(delivered_[0]);
  EXPECT_EQ(Lid(*delivered_[0]).SharedMaterials()[0]->GetShader().name, "Lit/Rim");
  // The holder keeps what was found, for the next call.
  const std::shared_ptr<RenderHierarchy> meta = holder->renderHierarchy;
  ASSERT_TRUE(meta);
  EXPECT_TRUE(holder->mainTemplate);
  Queue(holder.get());
  queue_.Update();
  ASSERT_EQ(delivered_.size(), 2u);
  // The second call gives a new object although meta and template come from the holder, so
  // instances do not share their scene objects.
  EXPECT_NE(delivered_[1], delivered_[0]);
  EXPECT_EQ(holder->renderHierarchy, meta);
}

TEST_F(QueuedGraphicsTest, AHolderWithNothingLoadedGetsNullAtOnce) {
  FileHolder empty(LoadFileArgs(kUrl, FileType::UncompressedBundle));
  Queue(&empty);
  Queue(nullptr);
  // Null is delivered inside the call, before any Update, and no step is queued. Callers must
  // expect their callback to run before the call returns.
  EXPECT_THAT(delivered_, ::testing::ElementsAre(nullptr, nullptr));
  EXPECT_EQ(queue_.TaskCount(), 0);
}

TEST_F(QueuedGraphicsTest, AFailedRestoreIsReportedAndTheInstanceStillDelivered) {
  const std::string tooManySlots = R"({"hierarchy": [{"parent": -1},
    {"parent": 0, "childId": 0, "materialId": [0, 1, 0]}],
    "materials": [{"shaderName": "Lit"}, {"shaderName": "Lit"}]})";
  const std::shared_ptr<FileHolder> holder = Load(tooManySlots);
  Queue(holder.get());
  queue_.Update();
  // The failed restore does not stop the queue: the steps after it still run and hand over the
  // instance.
  EXPECT_THAT(TakeReportKeys(), ::testing::ElementsAre("CONTENT_CORRUPT_GRAPHICS"));
  ASSERT_EQ(delivered_.size(), 1u);
  EXPECT_TRUE(delivered_[0]);
}

TEST_F(QueuedGraphicsTest, ACallForABundleWithoutMetaStillEndsWithACopy) {
  const std::shared_ptr<FileHolder> holder = Load("");
  Queue(holder.get());
  queue_.Update();
  ASSERT_EQ(delivered_.size(), 1u);
  ASSERT_TRUE(delivered_[0]);
  // The slot keeps the shader given by the template, since there is no meta to replace it.
  EXPECT_EQ(Lid(*delivered_[0]).SharedMaterials()[0]->GetShader().name, "Lit");
  EXPECT_EQ(queue_.TaskCount(), 0);
}

TEST_F(QueuedGraphicsTest, ACallbackMayQueueAgainAndAClearedQueueDeliversNothing) {
  const std::shared_ptr<FileHolder> holder = Load();
  RenderHierarchyUtils::TryInstantiateInQueue(queue_, holder.get(),
                                              {this,
                                               [&](SceneObject* made) {
                                                 delivered_.push_back(made);
                                                 // The size check ends the recursion, as only the
                                                 // first delivery queues again. The new steps are
                                                 // added while a step of the first call is running,
                                                 // and the same Update goes on to run them.
                                                 if (delivered_.size() == 1) Queue(holder.get());
                                               }},
                                              0, "", nullptr);
  queue_.Update();
  ASSERT_EQ(delivered_.size(), 2u);
  EXPECT_TRUE(delivered_[0] && delivered_[1] && delivered_[0] != delivered_[1]);
  EXPECT_EQ(queue_.TaskCount(), 0);

  Queue(holder.get());
  // Clearing drops the steps of the call above before any has run, so its callback gets nothing,
  // not even null. The call after it still works and raises the deliveries from 2 to 3.
  queue_.Clear();
  Queue(holder.get());
  queue_.Update();
  EXPECT_EQ(delivered_.size(), 3u);
}

}  // namespace
}  // namespace zavudu::testing
