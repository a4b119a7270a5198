#pragma once

namespace engine {

/// Content refers to eases by these numbers. `Unset` is the default, `OutQuad`.
// clang-format off
enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash
};
// clang-format on

constexpr const char* EnumNames(Ease) {
  return "Unset Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic "
         "InOutCubic InQuart OutQuart InOutQuart InQuint OutQuint InOutQuint InExpo OutExpo "
         "InOutExpo InCirc OutCirc InOutCirc InElastic OutElastic InOutElastic InBack OutBack "
         "InOutBack InBounce OutBounce InOutBounce Flash InFlash OutFlash InOutFlash";
}

/// The share of the way made at time `t`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends;
/// between them it may overshoot. A number that names no ease counts as `Unset`.
float Evaluate(Ease ease, float t);

}  // namespace engine
