/*
 * Plays the states of an AnimatorController, one per layer, and passes the resulting sprite and
 * colour to a target component. Each Update steps the layers in order: time moves on, the frame is
 * applied, events in the crossed span fire, and then a transition may be taken. Enter is the one
 * way into a state, whether from Rebind, Play or a transition. Two counters tie it together:
 * changes_ tells FireEvents that a handler switched state, and valuesVersion_ tells TryTransition
 * whether parameters have changed since its last fruitless search.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A long frame (a hitch, a test stepping seconds at once) fires the events of at most this
// many passes through a looping state: the most recent ones.
constexpr int kMaxPassesPerStep = 4;
}  // namespace

void Animator::SetController(const AnimatorController* controller) {
  controller_ = controller;
  // Layers are sized before Rebind, which enters the default state of each one by index.
  layers_.assign(controller ? controller->layers.size() : 0, Layer{});
  Rebind();
}

void Animator::SetController(std::string_view name) { SetController(AnimatorController::Find(name)); }

void Animator::Rebind() {
  ++changes_;
  ++valuesVersion_;
  values_.clear();
  if (!controller_) return;
  // Values go in the order of the controller's parameters, so one index serves both lists. They
  // are filled before any state is entered.
  for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  for (size_t i = 0; i < layers_.size(); ++i) Enter(static_cast<int>(i), controller_->layers[i].defaultIndex(), 0.0f);
}

void Animator::Enter(int layer, int state, float normalizedTime) {
  Layer& l = layers_[layer];
  l.state = state;
  l.time = std::max(normalizedTime, 0.0f);
  // A fresh state also fires events lying exactly on its start time, and a shown frame of -1 makes
  // Apply send the sprite even if its index is the same as before.
  l.fresh = true;
  l.shownFrame = -1;
  ++changes_;
  Apply(layer);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!controller_) {
    WarnOnce("Animator on '" + name() + "' has no controller; cannot play '" + std::string(state) + "'");
    return;
  }
  int found = -1, index = -1;
  for (int i = 0; i < static_cast<int>(controller_->layers.size()); ++i) {
    // A negative layer searches all of them, and the first one with a state of that name wins.
    if (layer >= 0 && i != layer) continue;
    index = controller_->layers[i].FindState(state);
    if (index >= 0) {
      found = i;
      break;
    }
  }
  if (found < 0) {
    WarnOnce("Animator on '" + name() + "': no state '" + std::string(state) + "' in controller '" +
             controller_->path() + "'");
    return;
  }
  // Negative infinity means "play unless already playing": the current state runs on, and another
  // starts at 0. With any other time, even the current state is restarted.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (layers_[found].state == index) return;
    normalizedTime = 0.0f;
  }
  Enter(found, index, normalizedTime);
}

bool Animator::HasState(int layer, std::string_view state) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return false;
  return controller_->layers[layer].FindState(state) >= 0;
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  StateInfo info;
  if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return info;
  const AnimatorState& s = controller_->layers[layer].states[layers_[layer].state];
  info.name = s.name;
  info.normalizedTime = layers_[layer].time;
  info.length = s.length;
  info.loop = s.loop;
  return info;
}

void Animator::SetSpeed(float speed) { speed_ = std::max(speed, 0.0f); }

// Gives the index of a parameter of the wanted type, or -1 after a warning. Setters then do
// nothing, and getters return 0 or false.
int Animator::Parameter(std::string_view name, int type) const {
  int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i < 0) {
    WarnOnce("Animator on '" + this->name() + "': no parameter '" + std::string(name) + "'");
    return -1;
  }
  if (static_cast<int>(controller_->parameters[i].type) != type) {
    WarnOnce("Animator on '" + this->name() + "': parameter '" + std::string(name) + "' has another type");
    return -1;
  }
  return i;
}

void Animator::SetValue(int index, int value) {
  // An equal value must not raise the version, or TryTransition would search again for nothing.
  if (values_[index] == value) return;
  values_[index] = value;
  ++valuesVersion_;
}

void Animator::SetInteger(std::string_view n, int value) {
  if (int i = Parameter(n, static_cast<int>(AnimatorParameterType::Int)); i >= 0) SetValue(i, value);
}
int Animator::GetInteger(std::string_view n) const {
  int i = Parameter(n, static_cast<int>(AnimatorParameterType::Int));
  return i >= 0 ? values_[i] : 0;
}
void Animator::SetBool(std::string_view n, bool value) {
  if (int i = Parameter(n, static_cast<int>(AnimatorParameterType::Bool)); i >= 0) SetValue(i, value ? 1 : 0);
}
bool Animator::GetBool(std::string_view n) const {
  int i = Parameter(n, static_cast<int>(AnimatorParameterType::Bool));
  return i >= 0 && values_[i] != 0;
}
void Animator::SetTrigger(std::string_view n) {
  // A trigger is stored as 1 and stays set until a transition uses it or ResetTrigger clears it.
  if (int i = Parameter(n, static_cast<int>(AnimatorParameterType::Trigger)); i >= 0) SetValue(i, 1);
}
void Animator::ResetTrigger(std::string_view n) {
  if (int i = Parameter(n, static_cast<int>(AnimatorParameterType::Trigger)); i >= 0) SetValue(i, 0);
}

void Animator::OnEnable() {
  // Unless the state is kept, enabling after a disable puts the parameters back to their defaults
  // and each layer in its default state.
  if (wasDisabled_ && !keepStateOnDisable_) Rebind();
  wasDisabled_ = false;
}

void Animator::OnDisable() { wasDisabled_ = true; }

void Animator::Update() {
  Advance(updateMode_ == AnimatorUpdateMode::Normal ? Time::deltaTime() : Time::unscaledDeltaTime());
}

void Animator::Advance(float seconds) {
  if (!controller_) return;
  // The layer count is read on each turn because an event handler may set another controller.
  for (int i = 0; i < layerCount(); ++i) StepLayer(i, std::max(seconds, 0.0f));
}

void Animator::StepLayer(int layer, float seconds) {
  Layer& l = layers_[layer];
  if (l.state < 0) return;
  const AnimatorState& s = controller_->layers[layer].states[l.state];
  float from = l.time;
  // Time is counted in passes through the state: 0.5 seconds at speed 2, with a state speed of 1
  // and a length of 4, adds 0.25.
  float to = from + seconds * speed_ * s.speed / s.length;
  bool inclusive = l.fresh;
  // Time and the fresh flag are stored before events fire, so a handler that calls Play is not
  // overwritten afterwards.
  l.time = to;
  l.fresh = false;
  Apply(layer);
  if (FireEvents(layer, from, to, inclusive)) return;  // an event changed the state
  TryTransition(layer);
}

// Fires events after `from` and up to `to`, so one lying on the border of two steps fires once.
// Looping from 0.9 to 2.2 with an event at 0.1 fires it at 1.1 and 2.1. Returns true when a
// handler entered a state or rebound the animator.
bool Animator::FireEvents(int layer, float from, float to, bool inclusiveFrom) {
  const AnimatorState& s = controller_->layers[layer].states[layers_[layer].state];
  if (s.events.empty()) return false;
  const uint32_t before = changes_;
  int first = static_cast<int>(std::floor(from)), last = static_cast<int>(std::floor(to));
  // A state that does not loop has only pass 0, so its events are not repeated as time runs past
  // 1.
  if (!s.loop) last = first = 0;
  // If the last pass is 9, the first becomes 6, which leaves passes 6 to 9.
  first = std::max(first, last - kMaxPassesPerStep + 1);
  for (int pass = first; pass <= last; ++pass) {
    for (const auto& e : s.events) {
      float t = static_cast<float>(pass) + e.time;
      bool after = inclusiveFrom ? t >= from : t > from;
      if (!after || t > to) continue;
      if (!gameObject().SendMessage(e.method)) {
        WarnOnce("animation event '" + e.method + "' of state '" + s.name + "' has no receiver on '" + name() + "'");
      }
      // Stops at once, since the remaining events and `s` itself may belong to a state or
      // controller no longer in use.
      if (changes_ != before) return true;
    }
  }
  return false;
}

// All conditions must hold, so a transition without any is always ready. Bools and triggers are
// tested as 0 or 1.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    int v = values_[c.parameterIndex];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v != 0; break;
      case AnimatorConditionMode::IfNot: ok = v == 0; break;
      case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TryTransition(int layer) {
  const AnimatorLayer& data = controller_->layers[layer];
  Layer& l = layers_[layer];
  const int current = l.state;
  // The same state with the same values would fail again, so the search is skipped. Exit times
  // rule this out, as they can come due with no parameter changing.
  if (!data.hasExitTimes && l.checkedState == current && l.checkedValues == valuesVersion_) return false;
  // "Any" transitions first, as written; then those leaving the current state.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : data.transitions) {
      // An "any" transition into the current state is passed over; otherwise it would restart that
      // state on every step while its conditions held.
      bool fromHere = pass == 0 ? t.fromIndex == AnimatorTransition::kAny && t.toIndex != current : t.fromIndex == current;
      // Exit time is compared with the unwrapped time, so 1.5 in a looping state means halfway
      // through the second pass.
      if (!fromHere || (t.exitTime && l.time < *t.exitTime) || !ConditionsHold(t)) continue;
      for (const auto& c : t.conditions) {
        // Only the transition taken uses up its triggers. Values are shared by the layers, so a
        // later layer no longer sees them set.
        if (controller_->parameters[c.parameterIndex].type == AnimatorParameterType::Trigger) SetValue(c.parameterIndex, 0);
      }
      Enter(layer, t.toIndex, 0.0f);
      return true;
    }
  }
  l.checkedState = current;
  l.checkedValues = valuesVersion_;
  return false;
}

void Animator::Apply(int layer) {
  Layer& l = layers_[layer];
  const AnimatorState& s = controller_->layers[layer].states[l.state];
  if (s.frames.empty() && !s.tint) return;
  // At time 2.25 a looping state is at phase 0.25, while one that does not loop holds at 1.
  const float phase = s.loop ? l.time - std::floor(l.time) : std::clamp(l.time, 0.0f, 1.0f);
  int frame = 0;
  for (int i = 0; i < static_cast<int>(s.frames.size()); ++i) {
    // The last frame in the list that has started wins: with frames at 0, 0.25 and 0.5, phase 0.3
    // shows index 1.
    if (s.frames[i].time <= phase) frame = i;
  }
  const bool newFrame = !s.frames.empty() && frame != l.shownFrame;
  // Most steps of a crowd's animators show the frame already shown: leave the target be.
  if (!newFrame && !s.tint) return;
  ISpriteAnimationTarget* target = target_.get();
  if (!target) {
    // Looked up once and kept while it lives: animators run every frame.
    target = GetComponent<ISpriteAnimationTarget>();
    // The frame is not yet marked as shown, so a target added later still receives it.
    if (!target) return;
    target_ = Ref<ISpriteAnimationTarget>(target, *dynamic_cast<Object*>(target));
  }
  if (newFrame) {
    l.shownFrame = frame;
    target->SetAnimatedSprite(s.frames[frame].sprite);
  }
  // Colour is sent on each step, as the tint can change while the frame stays the same.
  if (s.tint) target->SetAnimatedColor(s.tint->Evaluate(phase));
}

void Animator::WarnOnce(const std::string& message) const {
  // Matches the whole text, so each distinct message is logged once per animator.
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  Debug::LogWarning(message);
}

}  // namespace engine
