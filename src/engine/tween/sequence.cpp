/*
 * Keeps tweens and callbacks sorted by start time and plays them from the progress of the
 * sequence, which is itself a tween. The base class calls `Show` with the progress of one loop;
 * the time this gives is compared with the one shown before, and the parts are walked forward or
 * backward to match. Each part's `reached` flag remembers between calls whether the clock has
 * passed it.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Sequence& Sequence::Append(Tween& tween) {
  lastAppendedAt_ = duration_;
  return Join(tween);
}

Sequence& Sequence::Insert(double at, Tween& tween) {
  if (&tween == this || tween.nested_)
    throw std::logic_error("a tween can be in one sequence only");
  // The runner skips nested tweens, so from here on the sequence moves this one. Its length is
  // read just once, below, so a delay or loop count set later does not lengthen the sequence.
  tween.nested_ = true;
  Add({.at = at, .tween = tween}, tween.TotalSeconds());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  lastAppendedAt_ = duration_;
  if (seconds > 0) duration_ += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
  lastAppendedAt_ = duration_;
  return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(double at, Action callback) {
  Add({.at = at, .callback = std::move(callback)}, 0);
  return *this;
}

void Sequence::Add(Part part, double seconds) {
  part.at = std::max(0.0, part.at);
  duration_ = std::max(duration_, part.at + seconds);
  // `ShowForward` stops at the first part that lies ahead, so the order must hold after each
  // insertion.
  const auto place = std::ranges::upper_bound(parts_, part.at, {}, &Part::at);
  parts_.insert(place, std::move(part));
}

void Sequence::Show(double progress) {
  const double time = progress * duration_;
  time >= std::exchange(shownTime_, time) ? ShowForward() : ShowBackward();
}

void Sequence::ShowForward() {
  const uint32_t move = moves_;
  // By index: a callback may add parts.
  for (size_t i = 0; i < parts_.size() && move == moves_ && !IsGone(); ++i) {
    Part& part = parts_[i];
    if (part.at > shownTime_ + kTimeTolerance) return;
    const bool isNew = !std::exchange(part.reached, true);
    if (part.tween && !part.tween->complete_) {
      // The tolerance can admit a part slightly early, which would make its local time negative.
      part.tween->Seek(std::max(0.0, shownTime_ - part.at));
    } else if (isNew) {
      Notify(part.callback);
    }
  }
}

void Sequence::ShowBackward() {
  // Latest first, so that where several parts drive one value, the start value of the earliest is
  // written last and stays.
  for (size_t i = parts_.size(); i-- > 0;) {
    Part& part = parts_[i];
    if (!part.reached) continue;
    const double time = shownTime_ - part.at;
    // Once cleared, a callback runs again on the next way forward.
    part.reached = time > 0;
    if (!part.tween) continue;
    if (!part.reached) {
      part.tween->ResetToStart();
    } else if (time < part.tween->TotalSeconds()) {
      part.tween->Seek(time);
    }
  }
}

// At time 0 no part counts as reached, so each one that was is reset and can play again in the
// next loop.
void Sequence::ShowStart() {
  shownTime_ = 0;
  ShowBackward();
}

void Sequence::KillParts() {
  for (size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].tween) parts_[i].tween->Kill();
  }
}

}  // namespace engine
