/*
 * Keeps a list of shared tweens and advances the running ones each frame through a single runner
 * hooked into the engine loop. New tweens enter by Adopt and leave the list at the end of an
 * Update pass once finished or nested. The static calls that kill, complete or query take a
 * snapshot of the matching running tweens and work on that, so they reach neither nested nor
 * finished ones.
 */
#include "engine/tween/Tweens.h"

#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {

// The manager's frame step. It lives for the whole program and joins the frame loop the
// first time a tween is made.
class TweenRunner final : public EngineSystem {
 public:
  static TweenRunner& Get() {
    static TweenRunner runner;
    if (!runner.added_) {
      Engine::AddSystem(&runner);
      runner.added_ = true;
    }
    return runner;
  }

  void Update() override {
    const uint64_t frame = Time::frameCount();
    // Tweens made by callbacks below are appended and wait for the next frame.
    const size_t n = tweens_.size();
    // Indexing, not iterators, because a callback that makes a tween can grow and reallocate the
    // vector; the shared_ptr copy keeps this tween alive meanwhile.
    for (size_t i = 0; i < n; ++i) {
      std::shared_ptr<Tween> t = tweens_[i];
      // An earlier callback in this pass may have finished or nested this tween. One created this
      // frame waits, so its first step is a whole frame's delta.
      if (!Runs(*t) || t->createdFrame_ == frame) continue;
      if (t->TargetDead()) {
        t->Finish(false);
        continue;
      }
      const float dt = t->unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
      bool done = false;
      try {
        done = t->AdvanceBy(dt);
      } catch (const std::exception& e) {
        // A throwing tween is logged and ended without completing; the others still advance this
        // frame.
        Debug::LogException(e);
        t->Finish(false);
        continue;
      } catch (...) {
        Debug::LogException(std::string_view("unknown exception in a tween"));
        t->Finish(false);
        continue;
      }
      if (done) t->Finish(true);
    }
    // Erasing waits until after the loop, since removing entries earlier would shift the indices
    // it walks.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !Runs(*t); });
  }

  void Reset() override { tweens_.clear(); }

  Tween& Adopt(std::shared_ptr<Tween> t) {
    // Taken before the move empties `t`; the vector holds pointers, so its growth never moves the
    // tween itself.
    Tween& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
  }

  // A snapshot of the running root tweens matching `pred`.
  template <typename Pred>
  std::vector<std::shared_ptr<Tween>> Matching(Pred pred) const {
    std::vector<std::shared_ptr<Tween>> out;
    for (const auto& t : tweens_) {
      if (Runs(*t) && pred(*t)) out.push_back(t);
    }
    return out;
  }

 private:
  static bool Runs(const Tween& t) { return !t.finished_ && !t.nested_; }
  std::vector<std::shared_ptr<Tween>> tweens_;
  bool added_ = false;
};

Tween& Tweens::Adopt(std::shared_ptr<Tween> tween) { return TweenRunner::Get().Adopt(std::move(tween)); }

// The cast is valid because Adopt returns a reference to the very object just made.
Sequence& Tweens::NewSequence() { return static_cast<Sequence&>(Adopt(std::make_shared<Sequence>())); }

namespace {
template <typename Pred>
int KillWhere(Pred pred, bool complete) {
  auto list = TweenRunner::Get().Matching(pred);
  for (auto& t : list) t->Kill(complete);
  // Counts the tweens matched beforehand, including one that an earlier Kill in the loop happened
  // to finish.
  return static_cast<int>(list.size());
}
template <typename Pred>
int CompleteWhere(Pred pred) {
  auto list = TweenRunner::Get().Matching(pred);
  for (auto& t : list) t->Complete();
  return static_cast<int>(list.size());
}
}  // namespace

int Tweens::Kill(std::string_view id, bool complete) {
  // An empty id matches nothing; otherwise Kill("") would hit every tween whose id is empty.
  return KillWhere([id](const Tween& t) { return !id.empty() && t.id() == id; }, complete);
}

int Tweens::Kill(const Object& target, bool complete) {
  return KillWhere([&target](const Tween& t) { return t.HasTarget(target); }, complete);
}

int Tweens::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

int Tweens::Complete(std::string_view id) {
  return CompleteWhere([id](const Tween& t) { return !id.empty() && t.id() == id; });
}

int Tweens::Complete(const Object& target) {
  return CompleteWhere([&target](const Tween& t) { return t.HasTarget(target); });
}

bool Tweens::IsTweening(std::string_view id) {
  return !TweenRunner::Get().Matching([id](const Tween& t) { return !id.empty() && t.id() == id; }).empty();
}

bool Tweens::IsTweening(const Object& target) {
  return !TweenRunner::Get().Matching([&target](const Tween& t) { return t.HasTarget(target); }).empty();
}

int Tweens::ActiveCount() {
  return static_cast<int>(TweenRunner::Get().Matching([](const Tween&) { return true; }).size());
}

}  // namespace engine
