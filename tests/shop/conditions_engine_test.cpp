/*
 * Follows a condition from the tracked value to the shop: a tracker publishes a status for an
 * object, the status is stored in a counter named after the condition type's key and the object,
 * and a shop item is active while its condition holds. Real balances drive the money conditions,
 * while ManualTracker publishes whatever status a test chooses. Edit puts several changes into one
 * pass, and the tests look at counters and items after it. Counters are stored only for objects
 * that some condition watches, and go once the last conditional object using them has gone.
 */
#include "core/registry/type_registry.h"
#include "model/conditions/condition_commands.h"
#include "model/schema/condition_models.h"
#include "model/schema/money_models.h"
#include "shop/conditions/conditions_trackers_controller.h"
#include "shop/model/shop_model.h"
#include "shop_test.h"

namespace zavudu::testing {
namespace {

/// Publishes what the test tells it, for object 1 unless told another.
class ManualTracker final : public DisposableList, public IConditionStatusTracker {
 public:
  // The tracker is created from the registry, so this is how a test reaches it. Each Init
  // overwrites it, so it points to the tracker initialised last.
  static inline ManualTracker* last = nullptr;

  void Init(Context&) override { last = this; }
  // Publishes nothing of its own accord, so the manual statuses come from Publish alone.
  void Actualize(std::optional<int32_t>) override {}
  Subscription SubscribeStatusChanged(ConditionStatusHandler handler) override {
    return StatusChanged.Subscribe(std::move(handler));
  }
  std::string GetObjectName(int32_t) override { return {}; }
  void Publish(int64_t status, int32_t object = 1) {
    StatusChanged.Invoke(ConditionStatusChangedArgs(object, status));
  }

 private:
  Event<const ConditionStatusChangedArgs&> StatusChanged;
};

/// Inner item 1 sells item 5 while the player holds 5 crystals; inner item 2 sells item 6 while
/// the manual status of object 1 is 7, and inner item 3 sells item 7 while that of object 65537 is
/// 0.
constexpr std::string_view kShop = R"(
  "condition_types": [{"id": 1, "key_id": "hvmnabs", "object_type": "money", "comparison_type": 1},
                      {"id": 2, "key_id": "manual", "object_type": "any"}],
  "conditional_objects": [{"id": 1}, {"id": 2}, {"id": 3}],
  "conditions": [{"id": 1, "conditional_object_id": 1, "condition_type": 1, "object_id": 3,
                  "status": 5},
                 {"id": 2, "conditional_object_id": 2, "condition_type": 2, "object_id": 1,
                  "status": 7},
                 {"id": 3, "conditional_object_id": 3, "condition_type": 2, "object_id": 65537}],
  "shop": [{"id": 1}],
  "shop_items": [{"id": 5, "platforms": 3}, {"id": 6, "platforms": 3}, {"id": 7, "platforms": 3}],
  "shop_inner_items": [{"id": 1, "shop": 1, "shop_item": 5, "condition": 1},
                       {"id": 2, "shop": 1, "shop_item": 6, "condition": 2},
                       {"id": 3, "shop": 1, "shop_item": 7, "condition": 3}])";

class ConditionsEngine : public ShopTest {
 protected:
  ConditionsEngine() {
    // Must come before StartShop, whose rules name the key "manual" as a condition type.
    Registry().Add<IConditionStatusTracker, ManualTracker>({.key = "manual"});
    StartShop(kShop);
  }

  // Tells a counter that is not stored (nullopt) from one that holds 0. The key joins the type's
  // `key_id` and the object's id, as in "hvmnabs_3" for crystals.
  std::optional<int64_t> Counter(const std::string& key) {
    const auto counter = Model().GetNode<ConditionCounterSharedModel>(key);
    return counter ? std::optional(counter->Status()) : std::nullopt;
  }
  // Takes the id of a shop item (5, 6 or 7), not of an inner item, and the item must exist, as the
  // result is used unchecked.
  bool ItemActive(int32_t id) {
    return permanent_->GetSharedObject<ShopModel>()->TryGetItem(id)->Active();
  }
};

// Six crystals satisfy the condition's 5, so the status has to reach it and need not equal it.
// Spending them all leaves a stored 0, not a missing counter.
TEST_F(ConditionsEngine, ABalanceIsTrackedDownToNothing) {
  EXPECT_EQ(Counter("hvmnabs_3"), std::nullopt);
  Give(kCrystals, 6);
  EXPECT_EQ(Counter("hvmnabs_3"), 6);
  EXPECT_TRUE(ItemActive(5));
  Give(kCrystals, -6);
  EXPECT_EQ(Counter("hvmnabs_3"), 0);
  EXPECT_FALSE(ItemActive(5));
  // Nobody watches bucks: their balance is never stored.
  Give(kBucks, 4);
  EXPECT_EQ(Counter("hvmnabs_2"), std::nullopt);
}

TEST_F(ConditionsEngine, ARemovedBalanceRecordIsNoLongerFollowed) {
  Give(kCrystals, 6);
  ASSERT_EQ(Counter("hvmnabs_3"), 6);
  Edit([this] {
    auto& money = Model().GetNodes<MoneySharedModel>();
    // Held here so that the record can still be changed after it has left the collection.
    const auto old = money.At(std::to_string(kCrystals));
    auto fresh = std::make_shared<MoneySharedModel>(std::to_string(kCrystals));
    fresh->SetEntryId(kCrystals);
    fresh->SetValue(6);
    money.Remove(std::to_string(kCrystals));
    money.Add(std::to_string(kCrystals), fresh);
    // A tracker still listening to the old record would report 1 in place of 6. The later step
    // from 6 to 4 shows that the new record is the one followed.
    old->SetValue(1);
  });
  EXPECT_EQ(Counter("hvmnabs_3"), 6);
  Give(kCrystals, -2);
  EXPECT_EQ(Counter("hvmnabs_3"), 4);
}

TEST_F(ConditionsEngine, TheLastStatusOfAPassWins) {
  ManualTracker::last->Publish(7);
  EXPECT_EQ(Counter("manual_1"), 7);
  EXPECT_TRUE(ItemActive(6));
  int commands = 0;
  // Added after the first Publish, so that one is not counted.
  const Subscription counting = Commands().AddCommandHandler<SetConditionStatusCommand>(
      Delegate<void(const SetConditionStatusCommand&)>::Unowned(
          [&commands](const SetConditionStatusCommand&) { ++commands; }));
  // The pass ends on 7, the status already stored, so the 2 in between causes no command. The next
  // pass ends on 3 after three publications and causes exactly one.
  Edit([] {
    ManualTracker::last->Publish(2);
    ManualTracker::last->Publish(7);
  });
  EXPECT_EQ(Counter("manual_1"), 7);
  EXPECT_EQ(commands, 0);
  Edit([] {
    ManualTracker::last->Publish(2);
    ManualTracker::last->Publish(3);
    ManualTracker::last->Publish(3);
  });
  EXPECT_EQ(Counter("manual_1"), 3);
  EXPECT_EQ(commands, 1);
  EXPECT_FALSE(ItemActive(6));
  // The handler writes to the local `commands` by reference, so it must be removed before that
  // goes out of scope.
  counting.Dispose();
}

TEST_F(ConditionsEngine, TwoObjectsOfOneTypeKeepTheirOwnStatuses) {
  // Packed with its status, (object 1, 1) would share the key of (object 65537, 0).
  Edit([] {
    // With the status packed above 16 bits of object id, 1 * 65536 + 1 and 0 * 65536 + 65537 are
    // the same number. Both are published in one pass, so one would overwrite the other while they
    // wait.
    ManualTracker::last->Publish(1);
    ManualTracker::last->Publish(0, 65537);
  });
  EXPECT_EQ(Counter("manual_1"), 1);
  EXPECT_EQ(Counter("manual_65537"), 0);
}

TEST_F(ConditionsEngine, ACounterGoesWithTheLastObjectThatUsesIt) {
  Give(kCrystals, 6);
  ASSERT_EQ(Counter("hvmnabs_3"), 6);
  Run(DeactivateConditionalObjectCommand{.ids = {1}});
  // The empty edit runs one more pass after the deactivation, and the unused counter is expected
  // to be gone after it.
  Edit([] {});
  EXPECT_EQ(Counter("hvmnabs_3"), std::nullopt);
  EXPECT_EQ(Counter("manual_1"), std::nullopt);
}

TEST_F(ConditionsEngine, ACounterUsedAgainBeforeItGoesIsRemovedWithItsNextLastUser) {
  Give(kCrystals, 6);
  ASSERT_EQ(Counter("hvmnabs_3"), 6);
  // Its only user goes and comes back within one pass: the counter is marked, yet used again.
  Edit([this] {
    auto& objects = Model().GetNodes<ConditionalObjectSharedModel>();
    // Keeps the object between its removal and its return, so the very same one goes back under
    // the same key.
    const auto object = objects.At("1");
    objects.Remove("1");
    objects.Set("1", object);
  });
  EXPECT_EQ(Counter("hvmnabs_3"), 6);
  EXPECT_TRUE(ItemActive(5));
  // A mark left behind would skip the counter for good once its user goes again.
  Run(DeactivateConditionalObjectCommand{.ids = {1}});
  Edit([] {});
  EXPECT_EQ(Counter("hvmnabs_3"), std::nullopt);
}

}  // namespace
}  // namespace zavudu::testing
