/*
 * Starts the whole game and checks that atlas 1 is loaded with a creation time and that each money
 * row's icon is an atlas icon with a record there whose sprite has a positive width.
 */
#include "assets/sprites/sprite_atlas_prime_controller.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "support/app/game_test.h"
#include "tables/economy/money_tables.h"
#include "ui/framework/consent/gdpr_controller.h"

namespace zavudu::testing {
namespace {

class ProjectAtlasTest : public GameTest {};

TEST_F(ProjectAtlasTest, StartUpLoadsTheStampedAtlasThatHoldsEveryCurrencyIcon) {
  StartGame();
  // The wait gives up after 600 steps, and ASSERT then ends the test before the shared objects
  // below are read.
  ASSERT_TRUE(
      StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600));
  EXPECT_THAT(TakeReports(), ::testing::IsEmpty());
  const auto* atlas = Permanent()->GetSharedObject<SpriteAtlasPrimeController>()->Atlas(1);
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(atlas->model.atlasCreationTime);

  const std::shared_ptr<Content> content = Permanent()->FindContent();
  ASSERT_TRUE(content);
  size_t currencies = 0;
  for (const RowRef<MoneyEntry>& money : content->GetMap<MoneyEntry>()) {
    const SpritesEntry* icon = money->Icon.Get();
    ASSERT_TRUE(icon) << money->TechTitle;
    EXPECT_TRUE(icon->IsAtlasIcon()) << money->TechTitle;
    const auto record = atlas->GetRecord(*icon);
    ASSERT_TRUE(record) << money->TechTitle;
    EXPECT_GT(record->sprite->Size().x, 0) << money->TechTitle;
    ++currencies;
  }
  // An empty money table would skip the loop and all its checks, so the count is pinned too.
  EXPECT_EQ(currencies, 5u);
}

}  // namespace
}  // namespace zavudu::testing
