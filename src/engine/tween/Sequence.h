#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks on one timeline. Append puts a tween after everything so far, Join
// runs it with the last appended or inserted one, Insert at a given time; callbacks fire
// when the timeline passes their time (moving forwards only). Items are taken out of the
// manager: the sequence alone advances them, in its own time base, and its loops replay
// them. Tweens on one timeline start (read their start value) when the timeline first
// reaches them. Build the sequence before it starts; later additions are refused.
class Sequence final : public Tween {
 public:
  Sequence();
  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(float atSeconds, Tween& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
  Sequence& AppendInterval(float seconds);

 protected:
  void Apply(float time, int loop) override;

 private:
  struct Item {
    float start = 0.0f;
    float span = 0.0f;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
    bool reached = false;
    bool completed = false;
  };
  bool CanAdd(const char* what) const;
  void Add(Item item);
  void MoveForward(float time);
  void MoveBackward(float time);
  void Rewind();

  std::vector<Item> items_;
  float lastStart_ = 0.0f;
  float position_ = 0.0f;
  int lastLoop_ = -1;
};

}  // namespace engine
