/*
 * Keeps up to two receivers on the animator's object, one following the model's wish and one the
 * debugging switch, both leading to the same callback.
 */
#include "animation/playback/animator_step_reporter.h"

#include "animation/animators/engine_animator.h"

namespace zavudu {

void AnimatorStepReporter::SetAnimator(const IAnimator& animator) {
  animator_ = EngineAnimator::ComponentOf(&animator);
  Update();
}

void AnimatorStepReporter::Update() {
  // Turning the switch off does not remove a receiver already added; Dispose does that.
  if (!ListenToAllEvents || !animator_ || debugReceiver_) return;
  debugReceiver_ = animator_->Object().AddComponent<AnimatorEventsReciever>();
  debugReceiver_->Step.Subscribe(this, &AnimatorStepReporter::ReportStep);
}

void AnimatorStepReporter::OnModelUpdated(const AnimatorModel& model) {
  model.useStepEventReciever ? Initialize() : Release();
}

void AnimatorStepReporter::Dispose() {
  if (debugReceiver_) debugReceiver_->Destroy();
  Release();
}

void AnimatorStepReporter::Initialize() {
  // Model updates can repeat the same wish, so an existing receiver is kept and not subscribed to
  // again.
  if (!animator_ || stepReceiver_) return;
  stepReceiver_ = animator_->Object().GetOrAddComponent<AnimatorStepEventReciever>();
  stepReceiver_->Step.Subscribe(this, &AnimatorStepReporter::ReportStep);
}

void AnimatorStepReporter::Release() {
  if (stepReceiver_) stepReceiver_->Destroy();
}

}  // namespace zavudu
