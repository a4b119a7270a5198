/*
 * Binds the members of a sequence description to the names they have in the data. A name here must
 * change together with the content that uses it.
 */
#include "ui/framework/tweens/dynamic_tween_settings.h"

namespace zavudu {

void TweenColorGradient::Fields(engine::FieldList& fields) {
  fields.Add("topLeft", topLeft);
  fields.Add("topRight", topRight);
  fields.Add("bottomLeft", bottomLeft);
  fields.Add("bottomRight", bottomRight);
}

void TweensSettings::Fields(engine::FieldList& fields) {
  fields.Add("startKey", startKey);
  fields.Add("start", start);
  fields.Add("durationKey", durationKey);
  fields.Add("duration", duration);
  fields.Add("hierarchy", hierarchy);
  fields.Add("valueName", valueName);
  // Whether an optional member holds a value matters: TweenReader picks the kind of tween by it,
  // so an `alpha` of 0 is still a fade.
  fields.Add("alpha", alpha);
  fields.Add("fov", fov);
  fields.Add("x", x);
  fields.Add("y", y);
  fields.Add("z", z);
  fields.Add("random", random);
  fields.Add("ease", ease);
  fields.Add("from", from);
  fields.Add("relative", relative);
  fields.Add("colorGradient", colorGradient);
}

void TweenKeyFrames::Fields(engine::FieldList& fields) {
  fields.Add("name", name);
  fields.Add("moment", moment);
}

void SequenceSettings::Fields(engine::FieldList& fields) {
  fields.Add("tweens", tweens);
  fields.Add("keyframes", keyframes);
}

}  // namespace zavudu
