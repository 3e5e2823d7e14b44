/*
 * Reads an animator controller from its data asset, checks the values and turns the names in it
 * into indices, so that transitions can be followed without comparing strings. Each Visit passes
 * its members to the archive and then tests them. A layer resolves the states its own transitions
 * name, but conditions name parameters that belong to the controller, so those are resolved last,
 * once the layers are read. Find is the way in by name and logs what it cannot deliver.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/serial/Archive.h"

namespace engine {

EMBER_REGISTER_ASSET(AnimatorController, "AnimatorController")

namespace {

// Both notations may be mixed in one array. Without a "frames" member `out` stays as it was.
void ReadFrames(Archive& a, std::vector<AnimationFrame>& out) {
  if (!a.Has("frames")) return;
  nlohmann::json frames;
  a.Member("frames", frames);
  if (!frames.is_array()) a.Fail("frames", "must be an array of sprite names or {sprite, time} objects");
  out.clear();
  const size_t n = frames.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& f = frames[i];
    std::string where = "frames[" + std::to_string(i) + "]";
    AnimationFrame frame;
    if (f.is_string()) {
      frame.sprite = f.get<std::string>();
      // Dividing by n rather than n - 1 gives the last frame as long a share as the others: four
      // names start at 0, 0.25, 0.5 and 0.75.
      frame.time = static_cast<float>(i) / static_cast<float>(n);
    } else if (f.is_object() && f.contains("sprite") && f["sprite"].is_string()) {
      frame.sprite = f["sprite"].get<std::string>();
      // An object without a time keeps 0, which passes the order check only while the frames
      // before it are at 0 too.
      if (f.contains("time")) {
        if (!f["time"].is_number()) a.Fail(where + ".time", "must be a number");
        frame.time = f["time"].get<float>();
      }
      if (frame.time < 0.0f || frame.time > 1.0f) a.Fail(where + ".time", "must be in [0, 1]");
    } else {
      a.Fail(where, "must be a sprite name or {\"sprite\": name, \"time\": t}");
    }
    if (!out.empty() && frame.time < out.back().time) a.Fail(where + ".time", "must not be before the previous frame");
    out.push_back(std::move(frame));
  }
}

}  // namespace

void AnimatorParameter::Visit(Archive& a) {
  a.Required("name", name).Member("type", type).Member("default", defaultValue);
  // Bools and triggers are stored as ints too, so their default is held to 0 or 1.
  if (type != AnimatorParameterType::Int) a.Range("default", defaultValue, 0, 1);
}

void AnimatorCondition::Visit(Archive& a) {
  a.Required("parameter", parameter).Member("mode", mode).Member("threshold", threshold);
}

void AnimationEvent::Visit(Archive& a) {
  a.Required("time", time).Required("method", method);
  a.Range("time", time, 0.0f, 1.0f);
  a.Check(!method.empty(), "method", "must not be empty");
}

void AnimatorState::Visit(Archive& a) {
  a.Required("name", name).Member("length", length).Member("loop", loop).Member("speed", speed);
  ReadFrames(a, frames);
  a.Member("tint", tint).Member("events", events);
  a.Positive("length", length);
  a.Min("speed", speed, 0.0f);
  // Events may be listed in any order; those with equal times keep the order they are listed in.
  std::stable_sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
}

void AnimatorTransition::Visit(Archive& a) {
  a.Required("from", from).Required("to", to).Member("conditions", conditions).Member("exitTime", exitTime);
  // There is no upper bound, as normalised time adds up over passes: 2.5 is halfway through the
  // third.
  if (exitTime) a.Min("exitTime", *exitTime, 0.0f);
}

void AnimatorLayer::Visit(Archive& a) {
  a.Member("name", name)
      .Member("defaultState", defaultState)
      .Required("states", states)
      .Member("transitions", transitions);
  a.Check(!states.empty(), "states", "must hold at least one state");
  std::set<std::string, std::less<>> seen;
  // FindState returns the first match, so a second state of the same name could not be reached by
  // name.
  for (const auto& s : states) a.Check(seen.insert(s.name).second, "states", "names '" + s.name + "' twice");
  a.Check(defaultState.empty() || FindState(defaultState) >= 0, "defaultState", "names no state of the layer");
  for (auto& t : transitions) {
    // As a source, "Any" is the wildcard even if a state has that name.
    a.Check(t.from == "Any" || FindState(t.from) >= 0, "transitions", "come from unknown state '" + t.from + "'");
    a.Check(FindState(t.to) >= 0, "transitions", "go to unknown state '" + t.to + "'");
    t.fromIndex = t.from == "Any" ? AnimatorTransition::kAny : FindState(t.from);
    t.toIndex = FindState(t.to);
    // One exit time marks the whole layer, because passing time alone can then make a transition
    // fire.
    hasExitTimes = hasExitTimes || t.exitTime.has_value();
  }
}

int AnimatorLayer::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

// A default name that matches no state falls back to the first one, so the result is never -1.
int AnimatorLayer::defaultIndex() const { return defaultState.empty() ? 0 : std::max(FindState(defaultState), 0); }

void AnimatorController::Visit(Archive& a) {
  a.Member("parameters", parameters);
  if (a.Has("layers")) {
    a.Member("layers", layers);
    a.Check(!layers.empty(), "layers", "must hold at least one layer");
  } else {
    // The top level is itself the single layer here, so the same archive is read again for that
    // layer's members.
    layers.resize(1);
    layers[0].Visit(a);
  }
  for (auto& layer : layers) {
    for (auto& t : layer.transitions) {
      for (auto& c : t.conditions) {
        c.parameterIndex = FindParameter(c.parameter);
        a.Check(c.parameterIndex >= 0, "transitions", "use unknown parameter '" + c.parameter + "'");
      }
    }
  }
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const AnimatorController* AnimatorController::Find(std::string_view name) {
  const AnimatorController* c = nullptr;
  try {
    c = Resources::Load<AnimatorController>("Animators/" + std::string(name));
  } catch (const AssetError& e) {
    // A failed load ends here and is not also reported as a missing asset below.
    Debug::LogError(e.what());
    return nullptr;
  }
  static std::set<std::string, std::less<>> warned;
  static uint64_t generation = 0;
  // When the asset cache changes generation the reported names are forgotten, so one that is still
  // missing is reported again.
  if (generation != Resources::generation()) {
    warned.clear();
    generation = Resources::generation();
  }
  if (!c && warned.insert(std::string(name)).second) {
    Debug::LogWarning("no animator controller 'Animators/" + std::string(name) + "'");
  }
  return c;
}

}  // namespace engine
