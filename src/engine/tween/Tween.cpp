/*
 * Runs the life of one tween: waiting out the delay, reading start values once, showing a state
 * for each step, and finishing. A root tween is fed frame deltas through AdvanceBy, while one
 * inside a sequence is put at a given time by GotoNested; both reach the subclass's Startup and
 * Apply through EnsureStarted and ApplyLoop. finished_ is final: once it is set, handles give
 * nullptr and Finish does nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Ends that close count as reached: a frame step does not land on a duration exactly.
constexpr double kEndSlack = 1e-5;
}  // namespace

Tween* TweenHandle::get() const {
  // The shared_ptr ends with this call, so the returned pointer lasts only as long as the owner
  // keeps the tween; use it at once and do not store it.
  std::shared_ptr<Tween> t = w_.lock();
  return t && !t->finished_ ? t.get() : nullptr;
}

void TweenHandle::Kill(bool complete) {
  if (Tween* t = get()) t->Kill(complete);
}

void TweenHandle::Complete() {
  if (Tween* t = get()) t->Complete();
}

Tween::Tween(float duration) : duration_(std::max(duration, 0.0f)), createdFrame_(Time::frameCount()) {}

Tween& Tween::SetEase(Ease ease, const EaseParams& params) {
  ease_ = ease;
  easeParams_ = params;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(seconds, 0.0f);
  // A tween that has started must not go back to waiting.
  if (!started_) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  if (nested_ && loops_ < 0) loops_ = 1;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  target_ = Ref<Object>(const_cast<Object*>(&target));
  hasTarget_ = true;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

bool Tween::HasTarget(const Object& target) const {
  return hasTarget_ && target_.get() == &target;
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  return loops_ < 0 ? -1.0f : duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
  const float local = static_cast<float>(local_);
  return includeLoops ? duration_ * static_cast<float>(loop_) + local : local;
}

float Tween::EasedFraction(float time) const {
  if (duration_ <= 0.0f) return 1.0f;
  return EaseValue(ease_, time / duration_, easeParams_);
}

void Tween::Kill(bool complete) {
  if (complete) {
    Complete();
  } else {
    Finish(false);
  }
}

void Tween::Complete() {
  // A nested tween is moved by its sequence alone, so it cannot jump ahead by itself.
  if (finished_ || nested_) return;
  if (TargetDead()) {
    Finish(false);
    return;
  }
  EnsureStarted();
  // Endless loops end with the loop they are in.
  const int last = loops_ < 0 ? loop_ : loops_ - 1;
  // Ends the current loop, then jumps straight to the last: with 5 loops, a tween in loop 1 shows
  // the ends of loops 1 and 4. Apply may run callbacks that finish the tween, hence the check in
  // between.
  ApplyLoop(loop_, duration_);
  if (last > loop_ && !finished_) ApplyLoop(last, duration_);
  loop_ = last;
  local_ = duration_;
  Finish(true);
}

void Tween::EnsureStarted() {
  if (started_) return;
  // Set before Startup, so a call that leads back here does not read the start values twice.
  started_ = true;
  delayLeft_ = 0.0f;
  Startup();
}

// hasTarget_ tells a destroyed target from one that was never set.
bool Tween::TargetDead() const { return hasTarget_ && !target_; }

void Tween::ApplyLoop(int loop, float local) {
  const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  // In a backward loop of 2 s, local time 0.5 shows the state at 1.5.
  Apply(backward ? duration_ - local : local, loop);
}

bool Tween::AdvanceBy(float frameDelta) {
  double dt = frameDelta;
  if (delayLeft_ > 0.0) {
    delayLeft_ -= dt;
    if (delayLeft_ > kEndSlack) return false;
    // Time beyond the delay is played at once: 0.1 s left and a step of 0.25 s leave 0.15 s to
    // play.
    dt = std::max(-delayLeft_, 0.0);
    delayLeft_ = 0.0;
  }
  EnsureStarted();
  // Without a length the loop below would never use up dt, so such a tween ends right away, even
  // an endless one.
  if (duration_ <= 0.0f) {
    ApplyLoop(loops_ > 0 ? loops_ - 1 : 0, 0.0f);
    return true;
  }
  // One pass per loop boundary crossed, so every loop ends on its exact end value.
  while (!finished_) {
    const double local = local_ + dt;
    if (local < duration_ - kEndSlack) {
      local_ = local;
      ApplyLoop(loop_, static_cast<float>(local_));
      return false;
    }
    // The rest goes to the next loop: 0.9 s into a 1 s loop, a step of 0.3 s carries over 0.2 s.
    dt = std::max(local - duration_, 0.0);
    local_ = duration_;
    ApplyLoop(loop_, duration_);
    if (loops_ >= 0 && loop_ + 1 >= loops_) return true;
    ++loop_;
    local_ = 0.0;
    if (dt <= 0.0) return false;
  }
  // The tween was finished during Apply, so no end is reported for it here.
  return false;
}

float Tween::NestedSpan() const { return delay_ + duration_ * static_cast<float>(std::max(loops_, 1)); }

void Tween::GotoNested(float time) {
  if (time < delay_) {
    // Going back into the delay shows the start state, but a tween that has not started has no
    // start values to show yet.
    if (started_) ApplyLoop(0, 0.0f);
    return;
  }
  EnsureStarted();
  const int loops = std::max(loops_, 1);
  const float t = time - delay_;
  int loop = loops - 1;
  float local = duration_;
  if (duration_ > 0.0f) {
    // At the exact end the division gives the loop count itself. Two loops of 1 s at t = 2 become
    // loop 1 with local time 1, not a third loop.
    loop = std::min(static_cast<int>(t / duration_), loops - 1);
    local = std::min(t - duration_ * static_cast<float>(loop), duration_);
  }
  loop_ = loop;
  local_ = local;
  ApplyLoop(loop, local);
}

void Tween::RunCompleteCallback() {
  if (onComplete_) Lifecycle::Guard(onComplete_);
}

void Tween::Finish(bool runCallback) {
  if (finished_) return;
  // Set before the callback, so Kill or Complete called from inside it does nothing.
  finished_ = true;
  if (runCallback) RunCompleteCallback();
}

}  // namespace engine
