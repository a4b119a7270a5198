/*
 * Tests the console's argument inputs, which take a value offered to them, keep it under a key in
 * the preferences and restore it later. The storage tests save from one input and read the stored
 * text or a second input, so the value must really pass through the preferences. The vector parser
 * is tested alone.
 */
#include <gtest/gtest.h>

#include "devtools/console/argument_types.h"
#include "devtools/console/debug_runtime_layout.h"
#include "devtools/console/json_prefs.h"
#include "engine/files/folders.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

class ArgumentInputsTest : public CoreTest {
 protected:
  // Every input made in a test points at the same layout and preferences, which is how a second
  // input with the same key finds what the first one saved.
  template <class T>
  T Input(std::string key) {
    T input;
    input.SetEnvironment({root_.get(), true, &layout_, &prefs_});
    input.key = std::move(key);
    return input;
  }

  DebugRuntimeLayout layout_;
  JsonPrefs prefs_;
};

TEST(ParseVector3Test, ReadsTheWaysPeopleTypeNumbers) {
  struct Case {
    std::string_view text;
    engine::Vec3 vector;
  };
  // Semicolons separate the numbers, so a comma can serve as the decimal point. One bad or missing
  // part gives the default vector: "1;x;3" does not keep its 1 and 3.
  const Case cases[] = {{"1,5;2;.5f", {1.5f, 2, 0.5f}},
                        {"-1;0;3e2", {-1, 0, 300}},
                        {"1;2", {}},
                        {"1;x;3", {}},
                        {"", {}}};
  for (const Case& each : cases) EXPECT_EQ(ParseVector3(each.text), each.vector) << each.text;
}

TEST_F(ArgumentInputsTest, ReadOfferedValuesOfTheirOwnTypeOnly) {
  auto flag = Input<BoolDebugArgumentController>("flag");
  flag.value = true;
  flag.TryRead(std::string("yes"));
  EXPECT_FALSE(flag.value);
  auto text = Input<StringDebugArgumentController>("text");
  text.value = "kept";
  text.TryRead(5);
  EXPECT_EQ(text.value, "kept");
  auto number = Input<IntDebugArgumentController>("number");
  number.TryRead(int32_t{7});
  EXPECT_EQ(std::any_cast<int32_t>(number.Value()), 7);
}

TEST_F(ArgumentInputsTest, ColoursAreStoredAsHexAndRestoreWhiteWhenNeverStored) {
  prefs_.Load(engine::DataFolder());
  auto color = Input<ColorDebugArgumentController>("tint");
  color.value = {1, 0.5f, 0, 1};
  color.TrySave();
  // Half of 255 is 127.5, which is stored rounded up as 80 in hex.
  EXPECT_EQ(prefs_.GetString("tint"), "FF8000FF");
  auto fresh = Input<ColorDebugArgumentController>("other");
  fresh.TryRestore();
  EXPECT_EQ(fresh.value, engine::Color::White());
}

TEST_F(ArgumentInputsTest, SixtyFourBitIntegersRestoreWhole) {
  prefs_.Load(engine::DataFolder());
  auto big = Input<LongDebugArgumentController>("big");
  // The smallest positive whole number that a double cannot hold. Stored as a double it would come
  // back one lower.
  big.value = (int64_t{1} << 53) + 1;
  big.TrySave();
  auto restored = Input<LongDebugArgumentController>("big");
  restored.TryRestore();
  EXPECT_EQ(restored.value, (int64_t{1} << 53) + 1);
}

TEST_F(ArgumentInputsTest, VectorsUseThreeKeys) {
  prefs_.Load(engine::DataFolder());
  auto vector = Input<Vector3DebugArgumentController>("at");
  vector.value = {1.5f, 2, 0.5f};
  vector.TrySave();
  EXPECT_EQ(prefs_.GetFloat("at.y"), 2);
  auto restored = Input<Vector3DebugArgumentController>("at");
  restored.TryRestore();
  EXPECT_EQ(restored.value, engine::Vec3(1.5f, 2, 0.5f));
}

}  // namespace
}  // namespace zavudu::testing
