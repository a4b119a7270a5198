/*
 * Turns a time, counted from the start of the delay, into a loop number and an eased progress, and
 * hands that to the subclass through `Show`. `Seek` is the one way to move: the runner, a sequence
 * and `Complete` all go through it. User callbacks may seek, rewind or kill the same tween, so
 * each move raises `moves_`, and an outer call that finds the count changed stops without touching
 * the newer state.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/console.h"

namespace engine {

// The target starts out as the owner, so the checks on both need no case for a missing one. A
// duration that is not positive becomes 0, and the tween then ends as soon as its delay is over.
Tween::Tween(const Tracked& owner, float duration, Ease ease)
    : owner_(owner), target_(owner), ease_(ease), duration_(duration > 0 ? duration : 0) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // A curve takes precedence over the ease in `ShowInLoop`, so it has to go.
  curve_ = {};
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  loops_ = count == 0 ? 1 : count;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetTarget(const Tracked& target) {
  target_ = Lifetime(target);
  return *this;
}

Tween& Tween::OnStart(Action callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Action callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnLoop(Action callback) {
  onLoop_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Action callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Action callback) {
  onKill_ = std::move(callback);
  return *this;
}

Tween& Tween::Play() {
  playing_ = true;
  return *this;
}

Tween& Tween::Pause() {
  playing_ = false;
  return *this;
}

void Tween::Rewind() {
  ResetToStart();
  Pause();
}

void Tween::Restart() {
  ResetToStart();
  Play();
}

void Tween::Complete() {
  if (loops_ >= 0 && !complete_) Seek(TotalSeconds());
}

void Tween::Kill(bool complete) {
  // Completing may already kill the tween through auto-kill, and the check below keeps `onKill_`
  // from running twice.
  if (complete) Complete();
  if (IsGone()) return;
  // Marked before the callbacks run, so that a `Kill` from inside one returns at once.
  MarkGone();
  KillParts();
  Notify(onKill_);
}

float Tween::Elapsed() const { return static_cast<float>(std::max(0.0, time_ - delay_)); }

// With delay 1, duration 2 and 3 loops the total is 7: time 4 gives 1.5 loops run, so loop 1 at
// progress 0.5. Time 7 would give loop 3 at 0, so the end is forced to loop 2 at progress 1.
void Tween::Seek(double time) {
  if (IsGone()) return;
  if (!HasOwners()) return Kill();
  const bool forward = time >= time_;
  const bool atEnd = time >= TotalSeconds() - kTimeTolerance;
  const uint32_t move = ++moves_;
  time_ = atEnd ? TotalSeconds() : time;
  if (!started_ && time_ < delay_) return;
  // `onStart_` runs before `Begin`, so values it sets are the ones read as the start.
  if (!std::exchange(started_, true) && !Notify(onStart_)) return;
  if (!std::exchange(begun_, true)) Begin();

  const double loopsRun = duration_ > 0 ? std::max(0.0, time_ - delay_) / duration_ : 0;
  const int64_t loop = atEnd ? LoopCount() - 1 : static_cast<int64_t>(loopsRun);
  if (!PassLoops(loop)) return;
  const bool wasComplete = std::exchange(complete_, atEnd);
  ShowInLoop(atEnd ? 1 : loopsRun - static_cast<double>(loop));
  // `Show` can run callbacks too, those of a sequence's parts, so the count is checked even before
  // `onUpdate_`.
  if (move != moves_ || IsGone() || !Notify(onUpdate_)) return;
  if (!atEnd || wasComplete || !forward) return;
  // `PassLoops` stops short of the last loop, so its `onLoop_` runs here. A nested tween stays
  // alive for its sequence to play again.
  if (Notify(onLoop_) && Notify(onComplete_) && autoKill_ && !nested_) Kill();
}

void Tween::ShowInLoop(double progress) {
  // In loop 1 a progress of 0.25 becomes 0.75.
  if (loopType_ == LoopType::Yoyo && loop_ % 2 == 1) progress = 1 - progress;
  const auto t = static_cast<float>(progress);
  if (!curve_.IsEmpty()) return Show(curve_.Evaluate(t * curve_.Keys().back().time));
  // Linear progress skips the conversion to float, which keeps a long sequence's clock precise.
  Show(ease_ == Ease::Linear ? progress : Evaluate(ease_, t));
}

bool Tween::PassLoops(int64_t loop) {
  // A jump over very many loops plays only the last few of them.
  constexpr int64_t kMostPassed = 64;
  const uint32_t move = moves_;
  // From loop 0 to loop 1000 it starts at 936. On the way back the clamp lowers `loop_` to the
  // target and nothing is played.
  for (loop_ = std::clamp(loop_, loop - kMostPassed, loop); loop_ < loop;) {
    ShowInLoop(1);
    if (move != moves_ || IsGone()) return false;
    // Counted before the callback, since a callback that rewinds sets `loop_` to 0 and that must
    // stand.
    ++loop_;
    if (!Notify(onLoop_)) return false;
    if (loopType_ == LoopType::Restart) ShowStart();
  }
  return true;
}

bool Tween::Notify(const Action& callback) {
  const uint32_t move = moves_;
  Guarded(callback);
  return move == moves_ && !IsGone();
}

void Tween::ResetToStart() {
  ++moves_;
  time_ = 0;
  loop_ = 0;
  complete_ = false;
  // A tween still in its delay has changed nothing, and without `Begin` there are no start values
  // to show. `begun_` stays set, so a restart uses the values read the first time.
  if (std::exchange(started_, false) && begun_ && !IsGone()) ShowStart();
}

}  // namespace engine
