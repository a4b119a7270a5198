/*
 * Plays small scenes through the physics of a running engine and checks what rays, joints,
 * impulses and triggers make of them. The scenes are spawned from JSON text, stepped frame by
 * frame, and then judged by object positions, body velocities or the names of the colliders met.
 * Ray and overlap queries are also made right after a change, with no step between, so they must
 * see the new placement at once. Expected numbers follow from the sizes in the JSON, so changing a
 * shape there shifts them.
 */
#include "engine/physics/physics.h"

#include "engine/models/mesh.h"
#include "support/engine/engine_test.h"
#include "support/engine/motion.h"
#include "support/engine/near.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// The box is 1 high and centred at -0.5, so its top lies at y = 0 and a unit crate rests on it
// with its centre at 0.5.
constexpr const char* kFloor = R"({"name": "Floor", "position": [0, -0.5, 0],
  "components": {"BoxCollider": {"size": [200, 1, 200]}}})";

// Every body starts kinematic, so the figure stands until a test releases it. Heights add up along
// the chain: the head's object is at 0.9 + 0.6 = 1.5 and its sphere is centred 0.2 above that, at
// 1.7, the height at which the ray test aims.
constexpr const char* kFigure = R"({"name": "Figure", "children": [
  {"name": "Hips", "position": [0, 0.9, 0],
   "components": {"Rigidbody": {"mass": 20, "isKinematic": true, "interpolate": true},
                  "BoxCollider": {"center": [0, 0.3, 0], "size": [0.5, 0.6, 0.3]}},
   "children": [
    {"name": "Head", "position": [0, 0.6, 0],
     "components": {"Rigidbody": {"mass": 5, "isKinematic": true}, "RagdollJoint": {},
                    "SphereCollider": {"center": [0, 0.2, 0], "radius": 0.2}}},
    {"name": "Leg", "position": [0.15, 0, 0],
     "components": {"Rigidbody": {"mass": 7, "isKinematic": true}, "RagdollJoint": {"axis": [0, -1, 0]},
                    "CapsuleCollider": {"center": [0, -0.22, 0], "radius": 0.1, "height": 0.45}},
     "children": [{"name": "Shin", "position": [0, -0.45, 0],
       "components": {"Rigidbody": {"mass": 4, "isKinematic": true}, "HingeJoint": {"limits": [0, 120]},
                      "CapsuleCollider": {"center": [0, -0.22, 0], "radius": 0.1, "height": 0.45}}}]}]}]})";

class EnterLog final : public Component, public ITriggerListener {
 public:
  // Names are appended without removing duplicates, so a second entry by the same object shows up
  // as a second name.
  void OnTriggerEnter(Collider& other) override { names.push_back(other.Object().Name()); }
  std::vector<std::string> names;
};

class PhysicsTest : public EngineTest {
 protected:
  static Rigidbody& Crate(Vec3 position) {
    SceneObject& crate =
        Spawn(R"({"name": "Crate", "components": {"BoxCollider": {}, "Rigidbody": {}}})");
    crate.SetPosition(position);
    return *crate.GetComponent<Rigidbody>();
  }

  // Keeps the order in which RaycastAll gives the hits; the tests compare with ElementsAre and so
  // also demand nearest first. The default distance takes a ray from z = -60 to z = 40, well past
  // the wall.
  static std::vector<std::string> NamesAlong(const Ray& ray, float distance = 100) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : physics::RaycastAll(ray, distance)) {
      names.push_back(hit.collider->Object().Name());
    }
    return names;
  }
};

TEST_F(PhysicsTest, RayHitsTheHeadWhereTheAnimationPutsItAndAllBehind) {
  Spawn(
      R"({"name": "Wall", "position": [0, 0, 5], "components": {"BoxCollider": {"size": [9, 9, 1]}}})");
  // The hat hangs in the path of the moved ray but on layer 2, which a ray with the default mask
  // passes by. It is met only when the mask 1 << 2 asks for that layer.
  Spawn(
      R"({"name": "Hat", "layer": 2, "position": [1, 1.7, 2], "components": {"BoxCollider": {}}})");
  SceneObject& figure = Spawn(kFigure);
  Animate(figure, SlideClip("Head", {0, 0.6, 0}, {1, 0.6, 0}));
  const Ray atRest({0, 1.7, -60}, kForward);
  const Ray moved({1, 1.7, -60}, kForward);
  EXPECT_THAT(NamesAlong(atRest), ElementsAre("Head", "Wall"));

  StepSeconds(1.1);
  EXPECT_THAT(NamesAlong(atRest), ElementsAre("Wall"));
  EXPECT_THAT(NamesAlong(moved), ElementsAre("Head", "Wall"));
  // From z = -60 a length of 61 ends at z = 1, behind the head but short of the wall's front at
  // 4.5.
  EXPECT_THAT(NamesAlong(moved, 61), ElementsAre("Head"));
  const RaycastHit hit = *physics::Raycast(moved);
  // The sphere of radius 0.2 is centred at z = 0, so a ray along its middle enters at z = -0.2.
  EXPECT_TRUE(Near(hit.point, {1, 1.7, -0.2}, 0.011f));
  EXPECT_TRUE(Near(hit.normal, -kForward, 0.05f));
  EXPECT_EQ(hit.rigidbody->Object().Name(), "Head");
  EXPECT_EQ(physics::Raycast(moved, 100, 1 << 2)->collider->Object().Name(), "Hat");
  EXPECT_THAT(NamesAlong({{1, 1.7, 0}, kForward}), ElementsAre("Wall")) << "from inside the head";

  // Doubling the root puts the sphere's centre at (2, 3.4, 0) with a radius of 0.4. The ray passes
  // 0.3 beside the centre, so it hits only if the radius has grown too.
  figure.SetLocalScale(Vec3(2));
  EXPECT_THAT(NamesAlong({{2.3, 3.4, -60}, kForward}), ElementsAre("Head", "Wall"));
  figure.SetActive(false);
  EXPECT_THAT(NamesAlong({{2.3, 3.4, -60}, kForward}), ElementsAre("Wall"));
}

// Scaled by 10 and raised by 1, the triangle covers the half of a 20 x 20 square at y = 1 where x
// + z is at most 0. The point (5, 5) is within the mesh's bounds but off the triangle, so a hit
// there would mean that only the bounds were tested.
TEST_F(PhysicsTest, MeshIsHitAndStoodOnWhereItsTrianglesAre) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}};
  mesh->indices = {0, 1, 2};
  auto& collider = Spawn(R"({"position": [0, 1, 0], "scale": 10})").AddComponent<MeshCollider>();
  *FieldList::Of(collider).Find("mesh")->As<Asset<Mesh>>() = mesh;
  // The mesh was written straight into the field, so the collider has to be told before it can
  // take up the new shape.
  collider.OnFieldsChanged();

  EXPECT_NEAR(physics::Raycast({{-5, 4, -5}, -kUp})->distance, 3, 1e-3);
  EXPECT_FALSE(physics::Raycast({{5, 4, 5}, -kUp}));
  Rigidbody& crate = Crate({-5, 3, -5});
  StepSeconds(2);
  // The surface at 1 plus half a crate gives 1.5.
  EXPECT_NEAR(crate.Object().Position().y, 1.5, 0.05);
}

TEST_F(PhysicsTest, RagdollFallsHoldsTogetherAndSettles) {
  Spawn(kFloor);
  SceneObject& figure = Spawn(kFigure);
  figure.SetLocal({3, 0, 3}, AngleAxis(70, kUp), Vec3(1.5));
  StepSeconds(0.5);
  SceneObject& head = *figure.Find("Head");
  // Still kinematic after half a second, the head must not have sunk: (0.9 + 0.6) * 1.5 = 2.25.
  // The turn about the y axis leaves it above the root.
  EXPECT_TRUE(Near(head.Position(), {3, 2.25, 3}));

  const std::vector<Rigidbody*> bodies = figure.GetComponentsInChildren<Rigidbody>();
  for (Rigidbody* body : bodies) body->SetKinematic(false);
  head.GetComponent<Rigidbody>()->AddImpulse({20, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(bodies, &Rigidbody::IsSleeping); }, 600));
  EXPECT_GT(head.Position().y, 0);
  EXPECT_LT(head.Position().y, 0.7);
  // Local positions show whether the joints held: each limb must still be where it was attached to
  // its parent, within 3 cm, however the figure lies.
  EXPECT_TRUE(Near(head.LocalPosition(), {0, 0.6, 0}, 0.03f));
  EXPECT_TRUE(Near(figure.Find("Shin")->LocalPosition(), {0, -0.45, 0}, 0.03f));

  // Takes a limb out of the jointed chain and steps on, so that the remaining bodies have to cope
  // with its joints being gone. The pointers in `bodies` must not be used after this.
  figure.Find("Leg")->Destroy();
  Step(5);
}

/// Drops the figure as a ragdoll that a push throws while its root is carried along, and gives
/// where each limb ends up. With `read`, each body's motion is read between all that, as a game's
/// code might; reading must change nothing.
std::vector<Vec3> ThrownRagdoll(bool read) {
  Spawn(kFloor);
  SceneObject& figure = Spawn(kFigure);
  figure.SetLocal({3, 0, 3}, AngleAxis(70, kUp), Vec3(1.5));
  const std::vector<Rigidbody*> bodies = figure.GetComponentsInChildren<Rigidbody>();
  // The sums and flags are thrown away; only the act of reading matters.
  const auto look = [&] {
    if (!read) return;
    for (const Rigidbody* body : bodies) {
      [[maybe_unused]] const Vec3 speed = body->Velocity() + body->AngularVelocity();
      [[maybe_unused]] const bool resting = body->IsSleeping();
    }
  };
  // Bodies are released from the last to the first, with a read after each, so reads also happen
  // while some are dynamic and others still kinematic.
  for (auto body = bodies.rbegin(); body != bodies.rend(); ++body) {
    (*body)->SetKinematic(false);
    look();
  }
  figure.Find("Head")->GetComponent<Rigidbody>()->AddImpulse({20, 0, 0});
  std::vector<Vec3> places;
  // The root is moved twice a frame with a read in between, so a read that brought physics up to
  // date early would see a half-finished move and could alter the outcome. Over 120 frames the
  // root travels about 1.56 in x and 0.84 in z.
  for (int frame = 0; frame < 120; ++frame) {
    figure.SetPosition(figure.Position() + Vec3(0.013f, 0, 0));
    look();
    figure.SetPosition(figure.Position() + Vec3(0, 0, 0.007f));
    Engine::Current().Step();
    look();
  }
  for (const Rigidbody* body : bodies) places.push_back(body->Object().Position());
  return places;
}

// Positions are compared exactly, not within a tolerance. Two runs without reads come first,
// because only if those agree does a difference in the third run point to the reading. The engine
// is restarted before each repeat so that no state carries over.
TEST_F(PhysicsTest, ReadingABodysMotionChangesNothing) {
  const std::vector<Vec3> unread = ThrownRagdoll(false);
  RestartEngine();
  EXPECT_EQ(ThrownRagdoll(false), unread) << "the same play gives the same result";
  RestartEngine();
  EXPECT_EQ(ThrownRagdoll(true), unread);
}

// The flap's box reaches from 0 to 2 in front of the hinge, so its weight turns it down until the
// upper limit of 40 degrees stops it. Its origin must stay at the post, which is moved only after
// the joint was spawned.
TEST_F(PhysicsTest, HingeSwingsFromAKinematicPostWithinItsLimits) {
  SceneObject& post =
      Spawn(R"({"components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}},
    "children": [{"name": "Flap", "components": {"Rigidbody": {}, "HingeJoint": {"limits": [-5, 40]},
      "BoxCollider": {"center": [0, 0, 1], "size": [1, 0.1, 2]}}}]})");
  post.SetPosition({0, 5, 0});
  StepSeconds(3);
  EXPECT_NEAR(post.Find("Flap")->LocalEuler().x, 40, 2);
  EXPECT_TRUE(Near(post.Find("Flap")->Position(), {0, 5, 0}, 0.02f));
}

// The push fades with the distance to the nearest surface, not to the centre. The near crate's
// face is 2 away, giving 10 * (1 - 2 / 10) = 8, and the far one's is 8 away, giving 2. The third
// crate begins at 10.5, outside the radius of 10.
TEST_F(PhysicsTest, ExplosionPushesWhatItOverlapsByDistance) {
  Rigidbody& near = Crate({2.5, 0, 0});
  Rigidbody& far = Crate({0, 0, -8.5});
  Rigidbody& outside = Crate({0, 11, 0});
  const auto touched = physics::OverlapSphere({}, 10);
  ASSERT_EQ(touched.size(), 2u);
  for (const auto& collider : touched)
    collider->AttachedRigidbody()->AddExplosionImpulse(10, {}, 10);
  EXPECT_TRUE(Near(near.Velocity(), {8, 0, 0}));
  EXPECT_TRUE(Near(far.Velocity(), {0, 0, -2}));
  EXPECT_TRUE(Near(outside.Velocity(), {}));
  EXPECT_EQ(physics::OverlapSphere({}, 1e6f).size(), 3u);
  EXPECT_EQ(physics::OverlapSphere({}, 2.1f).size(), 1u);
}

// The trigger reaches up to y = 1 and the crate sleeps on the shelf at about y = 4, so nothing has
// entered yet. Moving the shelf aside must wake the crate, since a sleeper left alone would hang
// in the air.
TEST_F(PhysicsTest, SleeperFallsWhenItsSupportLeavesAndEntersATriggerOnce) {
  Spawn(kFloor);
  auto& log = Spawn(R"({"components": {"BoxCollider": {"isTrigger": true, "size": [9, 2, 9]}}})")
                  .AddComponent<EnterLog>();
  SceneObject& shelf = Spawn(R"({"position": [0, 3, 0], "components": {"BoxCollider": {}}})");
  Rigidbody& crate = Crate({0, 4.2, 0});
  ASSERT_TRUE(StepUntil([&] { return crate.IsSleeping(); }, 300));
  EXPECT_THAT(log.names, ElementsAre());

  shelf.SetPosition({5, 3, 0});
  StepSeconds(2);
  EXPECT_NEAR(crate.Object().Position().y, 0.5, 0.02);
  // The crate comes to rest inside the trigger, yet staying there for many steps must report it
  // only once.
  EXPECT_THAT(log.names, ElementsAre("Crate"));

  // Lifting the crate out of the trigger ends the first visit, so its next fall counts as a new
  // entry.
  crate.Object().SetPosition({0, 3, 0});
  StepSeconds(2);
  EXPECT_THAT(log.names, ElementsAre("Crate", "Crate"));
}

}  // namespace
}  // namespace engine::testing
