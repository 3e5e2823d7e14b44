/*
 * Plays a sorted list of tweens and callbacks as if it were one tween. The building calls place
 * items by start time and stretch duration_; once started, the base class calls Apply with a time
 * within a loop, and comparing it with position_ decides whether items move forward or backward.
 * Nested tweens are put at a time with GotoNested, not fed frame deltas.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) { ease_ = Ease::Linear; }

bool Sequence::CanAdd(const char* what) const {
  if (started_ || finished_) {
    Debug::LogError(std::string("Sequence: ") + what + " refused, the sequence has already started");
    return false;
  }
  return true;
}

void Sequence::Add(Item item) {
  duration_ = std::max(duration_, item.start + item.span);
  // Stable by start time: items at one time keep the order they were added in.
  auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                              [](float s, const Item& i) { return s < i.start; });
  items_.insert(pos, std::move(item));
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
  if (!CanAdd("Insert")) return *this;
  if (&tween == this || tween.nested_ || tween.started_ || tween.finished_) {
    Debug::LogError("Sequence: a tween can join one sequence, before it starts, and not itself");
    return *this;
  }
  if (tween.loops_ < 0) {
    Debug::LogWarning("Sequence: an endless tween plays once inside a sequence");
    tween.loops_ = 1;
  }
  tween.nested_ = true;
  atSeconds = std::max(atSeconds, 0.0f);
  Item item;
  item.start = atSeconds;
  // The span is copied now: a delay or loop count given to the tween later does not lengthen its
  // slot.
  item.span = tween.NestedSpan();
  item.tween = tween.shared_from_this();
  Add(std::move(item));
  lastStart_ = atSeconds;
  return *this;
}

Sequence& Sequence::Append(Tween& tween) { return Insert(duration_, tween); }

// Only Insert, and Append and Join through it, move lastStart_; callbacks and intervals leave it
// alone. After Append of a tween at 2 s and AppendInterval, Join still starts at 2 s.
Sequence& Sequence::Join(Tween& tween) {
  const float at = lastStart_;
  return Insert(at, tween);
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (!CanAdd("InsertCallback") || !callback) return *this;
  Item item;
  item.start = std::max(atSeconds, 0.0f);
  item.callback = std::move(callback);
  Add(std::move(item));
  return *this;
}

// A callback has no span, so the next Append starts at the same time as this callback.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (CanAdd("AppendInterval")) duration_ += std::max(seconds, 0.0f);
  return *this;
}

void Sequence::Apply(float time, int loop) {
  // Back and elastic eases leave [0, 1], so the result is held within the timeline.
  float t = duration_ > 0.0f ? Mathf::Clamp(EasedFraction(time) * duration_, 0.0f, duration_) : 0.0f;
  if (loop != lastLoop_) {
    // A restarted loop begins with its tweens back on their start values and position_ at 0. A
    // yoyo loop goes on from where the last one ended, so it needs no rewind.
    if (lastLoop_ >= 0 && loopType_ == LoopType::Restart) Rewind();
    // Every forward pass fires its callbacks and completions again.
    const bool forward = !(loopType_ == LoopType::Yoyo && loop % 2 == 1);
    if (forward) {
      for (Item& i : items_) i.reached = i.completed = false;
    }
    lastLoop_ = loop;
  }
  // Equal times count as forward, so items at time 0 run on the first call, when both are 0.
  if (t >= position_) {
    MoveForward(t);
  } else {
    MoveBackward(t);
  }
  position_ = t;
}

void Sequence::MoveForward(float t) {
  for (Item& it : items_) {
    // Items are sorted by start, so none after this one is due either.
    if (it.start > t) break;
    if (it.callback) {
      if (!it.reached) {
        // Marked before the call, so a callback that completes this sequence does not fire itself
        // again.
        it.reached = true;
        Lifecycle::Guard(it.callback);
      }
    } else if (!it.completed && !it.tween->finished_ && !it.tween->TargetDead()) {
      it.reached = true;
      // Time past the item's end is cut off: an item at 1 s with a span of 2 s gets 2 when t is 5,
      // and so ends on its exact end value even after a large step.
      const float c = std::min(t - it.start, it.span);
      it.tween->GotoNested(c);
      if (c >= it.span) {
        it.completed = true;
        it.tween->RunCompleteCallback();
      }
    }
    if (finished_) return;  // a callback killed the sequence
  }
}

void Sequence::MoveBackward(float t) {
  // Later items go first, so where two tweens drive the same value the earlier one has the last
  // word.
  for (size_t i = items_.size(); i-- > 0;) {
    Item& it = items_[i];
    if (it.callback || !it.reached || it.tween->finished_ || it.tween->TargetDead()) continue;
    it.tween->GotoNested(Mathf::Clamp(t - it.start, 0.0f, it.span));
    // If the ease swings forward again within this loop, the item can move and complete once more.
    it.completed = false;
  }
}

void Sequence::Rewind() {
  for (size_t i = items_.size(); i-- > 0;) {
    Item& it = items_[i];
    if (it.tween && it.reached && !it.tween->finished_ && !it.tween->TargetDead()) it.tween->GotoNested(0.0f);
    it.reached = it.completed = false;
  }
  position_ = 0.0f;
}

}  // namespace engine
