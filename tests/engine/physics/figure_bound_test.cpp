/*
 * Checks that a figure's bound, which lets rays skip all its colliders at once, never changes what
 * a ray finds. Two equal bodies stand in the same place on different layers, one with the bound
 * and one without; each change is made to both, and a grid of rays must then hit the same things.
 * Further tests check how tight the bound is and which colliders belong to it.
 */
#include "engine/physics/figure_bound.h"

#include <functional>

#include "engine/physics/physics.h"
#include "support/engine/engine_test.h"
#include "support/engine/motion.h"

namespace engine::testing {
namespace {

constexpr int kFigureLayer = 8;
constexpr int kPlainLayer = 9;

constexpr const char* kBody = R"({"name": "Body", "children": [
  {"name": "Hips", "position": [0, 0.9, 0],
   "components": {"BoxCollider": {"center": [0, 0.3, 0], "size": [0.5, 0.6, 0.3]}},
   "children": [
    {"name": "Head", "position": [0, 0.6, 0],
     "components": {"SphereCollider": {"center": [0, 0.2, 0], "radius": 0.2}}},
    {"name": "Leg", "position": [0.15, 0, 0],
     "components": {"CapsuleCollider": {"center": [0, -0.22, 0], "radius": 0.1, "height": 0.45}},
     "children": [{"name": "Hand", "position": [0, -0.45, 0]}]}]}]})";

/// One body that an animator makes a figure of, and a plain twin in the same place on another
/// layer: a ray must find the same hits on both, whatever is done to them.
class FigureBoundTest : public EngineTest {
 protected:
  FigureBoundTest()
      : holders_{&SceneObject::Create("FigureHolder"), &SceneObject::Create("PlainHolder")} {
    for (int i = 0; i < 2; ++i) {
      bodies_[i] = &Spawn(kBody);
      bodies_[i]->SetParent(holders_[i]);
    }
    // Animating a body gives it its FigureBound, which is why the bound is fetched after this and
    // removed from the plain twin.
    for (SceneObject* body : bodies_)
      Animate(*body, SlideClip("Hips", {0, 0.9, 0}, {0, 0.88, 0}, 1, true));
    bound_ = bodies_[0]->GetComponent<FigureBound>();
    bodies_[1]->GetComponent<FigureBound>()->Destroy();
    Layer();
  }

  // Has to run again after every change, since an object spawned by the change, such as the gun,
  // is not on its body's layer yet.
  void Layer() {
    for (int i = 0; i < 2; ++i) {
      holders_[i]->ForEachInTree(
          [&](SceneObject& each) { each.SetLayer(i == 0 ? kFigureLayer : kPlainLayer); });
    }
  }

  /// Does the same to both bodies, each given its own holder and body.
  void OnBoth(const std::function<void(SceneObject& holder, SceneObject& body)>& change) {
    for (int i = 0; i < 2; ++i) change(*holders_[i], *bodies_[i]);
    Layer();
  }

  /// Every hit of a grid of rays from in front of the bodies, as name and distance.
  static std::vector<std::pair<std::string, float>> Sweep(int layer) {
    std::vector<std::pair<std::string, float>> hits;
    // The grid has 31 by 31 rays, from -3 to 3 across and -1 to 5 up. They fan out sideways, so
    // they do not all meet the bodies head-on.
    for (int x = -15; x <= 15; ++x) {
      for (int y = -5; y <= 25; ++y) {
        const Ray ray({x * 0.2f, y * 0.2f, -10}, {x * 0.01f, 0, 1});
        for (const RaycastHit& hit : physics::RaycastAll(ray, 100, 1u << layer))
          hits.emplace_back(hit.collider->Object().Name(), hit.distance);
        // The nearest hit is asked for separately, because a bound could be right for one query
        // and wrong for the other.
        if (const auto nearest = physics::Raycast(ray, 100, 1u << layer))
          hits.emplace_back("nearest " + nearest->collider->Object().Name(), nearest->distance);
      }
    }
    return hits;
  }

  // In both arrays index 0 is the figure and index 1 its plain twin.
  SceneObject* holders_[2];
  SceneObject* bodies_[2];
  FigureBound* bound_;
};

TEST_F(FigureBoundTest, RaysFindWhatTheyFindWithoutTheFigure) {
  ASSERT_NE(bound_, nullptr);
  const std::vector<std::pair<std::string, std::function<void(SceneObject&, SceneObject&)>>>
      changes = {
          {"posed",
           [](auto&, auto& body) {
             body.Find("Hips")->SetEuler({0, 0, 80});
           }},
          {"limb flown off",
           [](auto&, auto& body) {
             body.Find("Leg")->SetLocalPosition({2.5f, 0.5f, 0});
           }},
          {"limb grown", [](auto&, auto& body) { body.Find("Leg")->SetLocalScale(Vec3(4)); }},
          {"holder grown",
           [](auto& holder, auto&) {
             holder.SetLocalScale({1, 2.5f, 1});
           }},
          {"moved",
           [](auto& holder, auto&) {
             holder.SetPosition({1, 0, 3});
           }},
          {"weapon in hand",
           [](auto&, auto& body) {
             Spawn(R"({"name": "Gun", "components": {"BoxCollider": {"size": [0.2, 0.2, 2.5]}}})")
                 .SetParent(body.Find("Hand"));
           }},
          {"head knocked off",
           [](auto&, auto& body) {
             SceneObject& head = *body.Find("Head");
             // Once detached, the head is no longer reached by Layer and keeps the layer it was
             // given before.
             head.SetParent(nullptr, Keep::World);
             head.SetPosition({-2, 0.3f, 1});
           }},
      };
  // The changes pile up, as nothing is undone between rounds: the gun, for one, hangs from a leg
  // that is already four times its size. Their order is therefore part of the test.
  for (const auto& [name, change] : changes) {
    OnBoth(change);
    Step(3);
    const auto plain = Sweep(kPlainLayer);
    // Two empty lists would be equal too and prove nothing.
    EXPECT_FALSE(plain.empty()) << name;
    EXPECT_EQ(Sweep(kFigureLayer), plain) << name;
  }
}

TEST_F(FigureBoundTest, PassesARayByWithOneTestWhileTheBodyTurns) {
  // This ray runs 3 m to the side, outside the 2.5 m that the radius is held to below, while the
  // other one crosses the body.
  const Ray past({3, 1, -10}, kForward);
  const Ray through({0, 1.2f, -10}, kForward);
  for (int frame = 0; frame < 30; ++frame) {
    bodies_[0]->Find("Hips")->SetEuler({0, frame * 12.0f, frame * 5.0f});
    Step();
    // True must mean that no collider can be hit; false only means that the colliders have to be
    // tested one by one.
    EXPECT_TRUE(bound_->SurelyMisses(past, 100));
    EXPECT_FALSE(bound_->SurelyMisses(through, 100));
  }
  // A bound that only grew with each new pose would end up too wide to rule out any nearby ray.
  EXPECT_LT(bound_->Radius(), 2.5f);
}

TEST_F(FigureBoundTest, HoldsTheCollidersBelowItThatHaveNoNearerFigure) {
  const auto figureOf = [&](const char* name) {
    return bodies_[0]->Find(name)->GetComponent<Collider>()->Figure();
  };
  EXPECT_EQ(figureOf("Hips"), bound_) << "colliders that came before the animator";
  EXPECT_EQ(figureOf("Head"), bound_);

  // The head gets an animator of its own and with it a nearer bound, which takes its collider over
  // from the outer one.
  Animate(*bodies_[0]->Find("Head"), SlideClip("Head", {0, 0.6f, 0}, {0, 0.6f, 0}));
  FigureBound* inner = bodies_[0]->Find("Head")->GetComponent<FigureBound>();
  EXPECT_EQ(figureOf("Head"), inner);
  EXPECT_EQ(figureOf("Leg"), bound_);

  inner->SetEnabled(false);
  // A disabled bound hands its colliders back to the next one above.
  EXPECT_EQ(figureOf("Head"), bound_);
  bodies_[0]->Find("Leg")->GetComponent<Collider>()->SetEnabled(false);
  // A disabled collider belongs to no figure.
  EXPECT_EQ(figureOf("Leg"), nullptr);
  bound_->Destroy();
  // Destroying the bound has to clear the pointer in its colliders, or they would refer to an
  // object that is gone.
  EXPECT_EQ(figureOf("Hips"), nullptr);
}

}  // namespace
}  // namespace engine::testing
