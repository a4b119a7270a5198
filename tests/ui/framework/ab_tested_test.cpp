/*
 * Checks that an element tied to an A/B test obeys the user's group when asked to show, and that a
 * request to hide is always met. For each case the test joins a group, builds a variant on a fresh
 * inactive object and calls SetActive both ways.
 */
#include "support/rules/model_test.h"
#include "ui/framework/elements/ab_tested_ui_element_controller.h"

namespace zavudu::testing {
namespace {

/// Shown only inside, or only outside, test 2.
class Variant final : public AbTestedUIElementController {
 public:
  Variant(engine::SceneObject& object, bool inside)
      : AbTestedUIElementController(object, "OFFER"), inside_(inside) {}

 protected:
  std::optional<int32_t> EnabledAbTestId() const override {
    return inside_ ? std::optional(2) : std::nullopt;
  }
  std::optional<int32_t> DisabledAbTestId() const override {
    return inside_ ? std::nullopt : std::optional(2);
  }

 private:
  bool inside_;
};

class AbTested : public ModelTest {
 protected:
  AbTested() { CreateUser(); }

  void JoinTest(int32_t id) {
    Edit([this, id] { Model().GetNode<AbTestSharedModel>()->SetAbTestId(id); });
  }
  Variant& Make(bool inside) {
    engine::SceneObject& object = engine::SceneObject::Create("Offer");
    object.SetActive(false);
    // Each variant sits on the heap behind its own pointer, so references handed out earlier stay
    // valid when the vector grows.
    auto& variant = *variants_.emplace_back(std::make_unique<Variant>(object, inside));
    variant.SetContext(*permanent_);
    return variant;
  }

  std::vector<std::unique_ptr<Variant>> variants_;
};

TEST_F(AbTested, AVariantShowsOnlyForItsGroupAndHidesForAll) {
  struct Case {
    bool inside;
    int32_t group;
    bool shown;
  };
  // Groups 3 and 0 are both outside test 2: the first keeps the inside variant hidden, the second
  // lets the outside variant show.
  for (const Case& each :
       {Case{true, 3, false}, Case{true, 2, true}, Case{false, 0, true}, Case{false, 2, false}}) {
    JoinTest(each.group);
    Variant& variant = Make(each.inside);
    variant.SetActive(true);
    EXPECT_EQ(variant.IsActive(), each.shown) << each.inside << " " << each.group;
    variant.SetActive(false);
    EXPECT_FALSE(variant.IsActive());
  }
}

}  // namespace
}  // namespace zavudu::testing
