/*
 * Builds one tween sequence over the sectors of a chapter's progress bar from a count kept in the
 * shared data provider, which it resets once the sequence is set up.
 */
#include "ui/battle/chapters/lost_waves_animation.h"

#include <algorithm>

#include "core/context/context.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "ui/battle/chapters/ui_chapter_progress.h"

namespace zavudu {
namespace {

engine::Tween& ColorTo(engine::UiImage& image, engine::Color color, float seconds) {
  return engine::tween::Property(image, &engine::UiImage::GetColor, &engine::UiImage::SetColor,
                                 color, seconds);
}

}  // namespace

Ref<engine::Sequence> PlayLostWaves(const engine::Tracked& owner, Context& context,
                                    UIChapterProgressHierarchy& progress, engine::Color lostColor) {
  const auto marlo = context.TryGetSharedObject<MarloDataProvider>();
  const int32_t lost = marlo ? marlo->LostStageProgress : 0;
  // A missing provider counts as zero, so `marlo` is set from here on.
  if (lost < 1) return nullptr;
  engine::Sequence& sequence = engine::tween::NewSequence(owner);
  const int32_t count = std::min<int32_t>(lost, static_cast<int32_t>(progress.sectors.size()));
  for (int32_t i = 0; i < count; ++i) {
    const Ref<UIChapterSectorHierarchy>& sector = progress.sectors[i];
    if (!sector || !sector->image) continue;
    engine::UiImage& image = *sector->image;
    image.SetColor(lostColor);
    // Counted from `lost`, not from the capped `count`: with 3 lost, sector 2 starts at 0.2 s and
    // sector 0 at 0.6 s, each 0.3 s later with the delay.
    const float start = static_cast<float>(lost - i) * 0.2f;
    sequence.Insert(start, ColorTo(image, engine::Color::White(), 0.5f));
    // Starts as the first tween ends, so that the two never drive the colour together.
    sequence.Insert(start + 0.5f, ColorTo(image, progress.colorScheme.future, 0.5f));
  }
  sequence.SetDelay(0.3f);
  marlo->LostStageProgress = 0;
  return sequence;
}

}  // namespace zavudu
