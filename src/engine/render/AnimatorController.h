#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Gradient.h"
#include "engine/util/EnumNames.h"

namespace engine {

enum class AnimatorParameterType { Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  int defaultValue = 0;  // ints; bools and triggers 0 or 1
  void Visit(Archive& a);
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int threshold = 0;
  int parameterIndex = -1;  // into the controller's parameters, set when the controller is read
  void Visit(Archive& a);
};

// Frames show from their normalised time to the next frame's; written in data either as a
// list of sprite names (evenly spaced) or as {"sprite", "time"} objects.
struct AnimationFrame {
  std::string sprite;
  float time = 0.0f;
};

// An animation event: at normalised time `time` of each pass through the state, the method
// named `method` is called on the animator's object (GameObject::SendMessage).
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
  void Visit(Archive& a);
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = true;
  float speed = 1.0f;
  std::vector<AnimationFrame> frames;
  std::optional<Gradient> tint;  // colour over normalised time
  std::vector<AnimationEvent> events;
  void Visit(Archive& a);
};

// Moves a layer from `from` ("Any" for every state but `to`) to `to` when all conditions hold
// and, with an exit time, once the state's normalised time has reached it.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  // The states by index, set when the layer is read: animators look them up every frame.
  static constexpr int kAny = -1;
  int fromIndex = kAny;
  int toIndex = 0;
  void Visit(Archive& a);
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  bool hasExitTimes = false;  // some transition waits for an exit time; set when read
  void Visit(Archive& a);
  // Index of a state, -1 when the layer has none of that name.
  int FindState(std::string_view state) const;
  int defaultIndex() const;
};

// An animator controller: the data asset "Animators/<name>". Layers of named states with
// lengths, sprite frames, tint keys and events, and parameter-driven transitions. A file with
// no "layers" member holds one layer at its top level ("states", "transitions",
// "defaultState").
class AnimatorController : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  void Visit(Archive& a) override;
  int FindParameter(std::string_view name) const;

  // "Animators/<name>"; nullptr with a warning (once per name and asset cache) when there is
  // no such asset.
  static const AnimatorController* Find(std::string_view name);
};

}  // namespace engine

EMBER_ENUM_NAMES(engine::AnimatorParameterType, {engine::AnimatorParameterType::Int, "Int"},
                 {engine::AnimatorParameterType::Bool, "Bool"}, {engine::AnimatorParameterType::Trigger, "Trigger"})
EMBER_ENUM_NAMES(engine::AnimatorConditionMode, {engine::AnimatorConditionMode::If, "If"},
                 {engine::AnimatorConditionMode::IfNot, "IfNot"}, {engine::AnimatorConditionMode::Equals, "Equals"},
                 {engine::AnimatorConditionMode::NotEqual, "NotEqual"},
                 {engine::AnimatorConditionMode::Greater, "Greater"}, {engine::AnimatorConditionMode::Less, "Less"})
