#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class Tween;

enum class LoopType {
  Restart,  // every loop runs from the start again
  Yoyo,     // odd loops run backwards
};

// A weak handle to a tween: safe to keep after the tween finished or was killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  // The tween, while it is neither finished nor killed; else nullptr.
  Tween* get() const;
  bool IsActive() const { return get() != nullptr; }
  void Kill(bool complete = false);
  void Complete();

 private:
  friend class Tween;
  explicit TweenHandle(std::weak_ptr<Tween> w) : w_(std::move(w)) {}
  std::weak_ptr<Tween> w_;
};

// One animation over time, owned by the tween manager (or by the sequence it was put in).
// Factories (Tweens::To, the helpers, Tweens::NewSequence) hand out a reference for
// chaining settings right away; keep a TweenHandle, never the reference, beyond that.
//
// Time base: scaled game time unless SetUnscaled(true); each tween chooses its own, there is
// no global switch. A tween created during a frame starts advancing on the next frame; its
// start value is read when it starts (after its delay). It finishes by completing (end value
// applied, OnComplete called, then removed) or by Kill (left where it is, no callback). A
// tween whose target is destroyed is dropped silently, without callbacks. The ease defaults
// to OutQuad (Linear for sequences and shakes).
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings are read when the tween starts; change them before that.
  Tween& SetEase(Ease ease, const EaseParams& params = {});
  Tween& SetDelay(float seconds);
  // loops: how many times to play (-1: forever). A tween inside a sequence plays at most
  // a finite number of times.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetId(std::string id);
  // The object the tween animates: Kill/Complete by target find it, and its destruction
  // stops the tween. Helpers set it themselves.
  Tween& SetTarget(const Object& target);
  // True: real time, advancing while the game is paused. Ignored inside a sequence.
  Tween& SetUnscaled(bool unscaled);
  // Runs once when the tween completes (not when it is killed).
  Tween& OnComplete(std::function<void()> callback);

  // Kill: stops where it is; with `complete`, jumps to the end first (callbacks included).
  void Kill(bool complete = false);
  // Jumps to the end of the last loop (the end of the current loop for endless loops),
  // then completes.
  void Complete();

  bool IsActive() const { return !finished_; }
  // Started (the delay is over) and still running.
  bool IsPlaying() const { return started_ && !finished_; }
  const std::string& id() const { return id_; }
  bool unscaled() const { return unscaled_; }
  bool HasTarget(const Object& target) const;
  // Length of one loop, or of every loop (-1 for endless ones); the delay not included.
  float Duration(bool includeLoops = true) const;
  // Seconds played since the delay ended.
  float Elapsed(bool includeLoops = true) const;
  TweenHandle handle() { return TweenHandle(weak_from_this()); }

 protected:
  explicit Tween(float duration);
  // Reads start values, once, when the tween first starts.
  virtual void Startup() {}
  // Shows the state at `time` seconds into one loop (already mirrored for yoyo loops).
  virtual void Apply(float time, int loop) = 0;

  float EasedFraction(float time) const;
  float duration_;
  Ease ease_ = Ease::OutQuad;
  EaseParams easeParams_;
  LoopType loopType_ = LoopType::Restart;
  int loops_ = 1;

 private:
  friend class Sequence;
  friend class TweenHandle;
  friend class TweenRunner;

  // Root update: true when the tween reached its end.
  bool AdvanceBy(float dt);
  // Nested update: put the tween at `time` seconds of its whole span (delay included).
  void GotoNested(float time);
  float NestedSpan() const;
  void EnsureStarted();
  void ApplyLoop(int loop, float local);
  bool TargetDead() const;
  void Finish(bool runCallback);
  void RunCompleteCallback();

  std::string id_;
  Ref<Object> target_;
  bool hasTarget_ = false;
  bool unscaled_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool nested_ = false;
  float delay_ = 0.0f;
  // Clocks in double: frame deltas summed in float fall short of a whole duration.
  double delayLeft_ = 0.0;
  int loop_ = 0;
  double local_ = 0.0;
  uint64_t createdFrame_ = 0;
  std::function<void()> onComplete_;
};

}  // namespace engine
