#pragma once
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorController;
class ISpriteAnimationTarget;
struct AnimatorState;
struct AnimatorLayer;
struct AnimatorTransition;

enum class AnimatorUpdateMode {
  Normal,        // scaled seconds: stops with the time scale
  UnscaledTime,  // real seconds: runs on paused screens
};

// Plays an animator controller on its object: each layer is in one state whose time runs
// at speed x the state's speed, shows the state's sprite frames and tint through the
// object's ISpriteAnimationTarget (a SpriteRenderer), fires its events and follows its
// transitions. Time advances in Update. Disabling the object drops the animation state:
// on enable every layer is back in its default state and the parameters at their defaults
// (as pooled objects expect), unless keepStateOnDisable is set.
class Animator final : public Component {
 public:
  struct StateInfo {
    std::string name;          // empty without a controller
    float normalizedTime = 0;  // passes through the state so far (1.5: halfway through the second)
    float length = 0;          // seconds at speed 1
    bool loop = false;
    bool IsName(std::string_view state) const { return name == state; }
  };

  const AnimatorController* runtimeAnimatorController() const { return controller_; }
  // Swaps the controller now: parameters take the new defaults, every layer enters its
  // default state at time 0. nullptr stops animating.
  void SetController(const AnimatorController* controller);
  // By asset name ("Animators/<name>"); an unknown name leaves the animator without one.
  void SetController(std::string_view name);

  // Enters `state` on `layer` (-1: the first layer that has it) at `normalizedTime`. With the
  // default time a state that already plays keeps its time and any other starts from 0.
  // An unknown state is a warning and changes nothing.
  void Play(std::string_view state, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  bool HasState(int layer, std::string_view state) const;
  int layerCount() const;
  StateInfo GetCurrentAnimatorStateInfo(int layer) const;

  float speed() const { return speed_; }
  // Negative speeds are taken as 0.
  void SetSpeed(float speed);
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool keepStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  // Parameters; an unknown name or a wrong type is a warning (once per name).
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Advances every layer by `seconds` (already scaled as the caller wants), as Update does.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Layer {
    int state = -1;
    float time = 0.0f;     // normalised, summed over passes
    bool fresh = true;     // events at the entry time still due
    int shownFrame = -1;
    // Transitions are looked at again only when they could now fire: another state, other
    // parameter values, or an exit time in the layer.
    int checkedState = -1;
    uint32_t checkedValues = UINT32_MAX;
  };

  void Rebind();
  // Writes a parameter; a write that changes it counts for the transitions.
  void SetValue(int index, int value);
  void Enter(int layer, int state, float normalizedTime);
  void StepLayer(int layer, float seconds);
  bool FireEvents(int layer, float from, float to, bool inclusiveFrom);
  bool TryTransition(int layer);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Apply(int layer);
  int Parameter(std::string_view name, int type) const;
  void WarnOnce(const std::string& message) const;

  const AnimatorController* controller_ = nullptr;
  Ref<ISpriteAnimationTarget> target_;
  std::vector<Layer> layers_;
  std::vector<int> values_;
  uint32_t valuesVersion_ = 0;  // counts writes to values_
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable_ = false;
  bool wasDisabled_ = false;
  uint32_t changes_ = 0;  // Play and SetController count up; event loops stop when it moves
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
