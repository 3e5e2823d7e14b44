/*
 * Keeps one process-wide record of the player's input, which the Driver functions write and the
 * query functions read. Keys and buttons store a level plus two edges, while fingers store a phase
 * and the movement gathered so far. Whatever arrives between two EndFrame calls counts as one
 * frame; EndFrame then clears the edges and moves the phases on. The first access to the record
 * registers the system through which the engine calls EndFrame and Reset. Key axes are smoothed
 * when GetAxis is asked, not per frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr float kAxisSpeed = 3.0f;   // units per real second, towards the target and back
constexpr float kStickDeadZone = 0.19f;

// held is the current level; down and up are edges that last until EndFrame. A press and release
// within one frame leaves both edges set with held false, so a quick tap is still seen.
struct Button {
  bool held = false;
  bool down = false;  // pressed since the last frame ended
  bool up = false;
};

// Ties the backend's finger number, used to match events, to the small fingerId that callers see.
struct FingerTouch {
  int64_t device = 0;
  Touch touch;
  bool endPending = false;  // lifted in the frame it began: ends next frame
  bool cancelPending = false;
};

struct InputState {
  std::array<Button, static_cast<size_t>(KeyCode::Count)> keys{};
  std::array<Button, 3> mouse{};
  Vector2 mousePosition;
  Vector2 mouseDelta;  // this frame
  Vector2 wheel;
  std::vector<FingerTouch> fingers;
  Vector2 stick;
  Vector2 smoothed;  // the key part of GetAxis
  double lastAxisTime = 0.0;
  // False until the first GetAxis, so that query starts the clock instead of measuring from time
  // zero.
  bool axisClock = false;
  // Axis names already reported: each unknown name warns once until Reset.
  std::set<std::string, std::less<>> warned;
  bool installed = false;
};
InputState& S();

class InputSystem final : public EngineSystem {
 public:
  int order() const override { return 1000; }  // after everything else has read the frame's input
  void EndFrame() override { Input::Driver::EndFrame(); }
  void Reset() override { Input::Driver::Reset(); }
};

InputState& S() {
  static InputState s;
  if (!s.installed) {
    // Set before AddSystem, so that a nested call to S() during registration would not register a
    // second time.
    s.installed = true;
    static InputSystem system;
    Engine::AddSystem(&system);
  }
  return s;
}

Button& Key(KeyCode k) {
  static Button none;
  auto i = static_cast<size_t>(k);
  // None and out-of-range codes share a dummy button that is wiped on each such lookup, so a press
  // written to it is never read back.
  return i < S().keys.size() && k != KeyCode::None ? S().keys[i] : (none = Button{});
}

// Opposite directions held together cancel to 0, and two keys for the same direction count once.
float KeyAxis(KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
  float v = 0.0f;
  if (Key(negA).held || Key(negB).held) v -= 1.0f;
  if (Key(posA).held || Key(posB).held) v += 1.0f;
  return v;
}

// -1 unknown, 0 horizontal, 1 vertical.
int AxisIndex(std::string_view axis) {
  if (axis == "Horizontal") return 0;
  if (axis == "Vertical") return 1;
  if (S().warned.insert(std::string(axis)).second) Debug::LogWarning("unknown input axis '" + std::string(axis) + "'");
  return -1;
}

Vector2 KeyAxes() {
  return {KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
          KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W)};
}

float Ease(float current, float target, float step) {
  // A reversal starts from 0 instead of gliding back through it: from 0.6 towards -1 with a step
  // of 0.05 the result is -0.05. Letting go has target 0 and eases down from 0.6 to 0.55.
  if (target != 0.0f && current != 0.0f && (target > 0.0f) != (current > 0.0f)) current = 0.0f;
  return Mathf::MoveTowards(current, target, step);
}

// The key part of the axes eases by real time since the last query.
void StepAxes() {
  InputState& s = S();
  double now = Time::unscaledTimeAsDouble();
  // On the first query, or when time has gone backwards, the clock restarts and this step has
  // length 0.
  if (!s.axisClock || now < s.lastAxisTime) {
    s.axisClock = true;
    s.lastAxisTime = now;
  }
  // The cap limits one step to 3 * 1/3 = 1 unit, however long nobody asked. A second query at the
  // same time value has dt 0, so asking for both axes in turn does not ease twice.
  float dt = static_cast<float>(std::min(now - s.lastAxisTime, 1.0 / 3.0));
  s.lastAxisTime = now;
  Vector2 target = KeyAxes();
  s.smoothed = {Ease(s.smoothed.x, target.x, kAxisSpeed * dt), Ease(s.smoothed.y, target.y, kAxisSpeed * dt)};
}

// Compares sizes but returns the signed value. A tie goes to the first argument, which the axis
// queries use for the keys.
float Larger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

FingerTouch* FindFinger(int64_t device) {
  for (auto& f : S().fingers) {
    if (f.device == device) return &f;
  }
  return nullptr;
}

// The lowest number not in use: with fingers 0 and 2 down, the next one gets 1.
int FreeFingerId() {
  for (int id = 0;; ++id) {
    bool used = std::any_of(S().fingers.begin(), S().fingers.end(), [&](const FingerTouch& f) { return f.touch.fingerId == id; });
    if (!used) return id;
  }
}

bool MouseTouch(Touch& out) {
  const InputState& s = S();
  const Button& left = s.mouse[0];
  // left.up keeps the touch alive for the frame of the release, when held is already false;
  // without it Ended would never show. Any real finger hides the mouse.
  if (!s.fingers.empty() || !(left.held || left.up || left.down)) return false;
  out.fingerId = 0;
  out.position = s.mousePosition;
  out.deltaPosition = s.mouseDelta;
  if (left.down) out.phase = TouchPhase::Began;
  else if (left.up) out.phase = TouchPhase::Ended;
  else out.phase = s.mouseDelta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
  return true;
}

// Edges come only from a change of level, so a repeated key-down event sets no new down, and
// releasing something that is not held sets no up.
void Press(Button& b, bool down) {
  if (down && !b.held) b.down = true;
  if (!down && b.held) b.up = true;
  b.held = down;
}

}  // namespace

float Input::GetAxisRaw(std::string_view axis) {
  int i = AxisIndex(axis);
  if (i < 0) return 0.0f;
  Vector2 k = KeyAxes();
  return i == 0 ? Larger(k.x, S().stick.x) : Larger(k.y, S().stick.y);
}

float Input::GetAxis(std::string_view axis) {
  int i = AxisIndex(axis);
  if (i < 0) return 0.0f;
  StepAxes();
  const InputState& s = S();
  return i == 0 ? Larger(s.smoothed.x, s.stick.x) : Larger(s.smoothed.y, s.stick.y);
}

bool Input::GetKey(KeyCode key) { return Key(key).held; }
bool Input::GetKeyDown(KeyCode key) { return Key(key).down; }
bool Input::GetKeyUp(KeyCode key) { return Key(key).up; }
bool Input::anyKey() {
  return std::any_of(S().keys.begin(), S().keys.end(), [](const Button& b) { return b.held; }) ||
         std::any_of(S().mouse.begin(), S().mouse.end(), [](const Button& b) { return b.held; });
}
bool Input::anyKeyDown() {
  return std::any_of(S().keys.begin(), S().keys.end(), [](const Button& b) { return b.down; }) ||
         std::any_of(S().mouse.begin(), S().mouse.end(), [](const Button& b) { return b.down; });
}

// The range test comes first and short-circuits, so a bad index reads false and never reaches the
// array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouse[b].held; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouse[b].down; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouse[b].up; }
Vector2 Input::mousePosition() { return S().mousePosition; }
Vector2 Input::mouseScrollDelta() { return S().wheel; }

int Input::touchCount() {
  if (!S().fingers.empty()) return static_cast<int>(S().fingers.size());
  Touch t;
  return MouseTouch(t) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
  const auto& f = S().fingers;
  if (!f.empty()) {
    if (index < 0 || index >= static_cast<int>(f.size())) throw std::out_of_range("touch index " + std::to_string(index));
    return f[static_cast<size_t>(index)].touch;
  }
  Touch t;
  if (index != 0 || !MouseTouch(t)) throw std::out_of_range("touch index " + std::to_string(index));
  return t;
}

float Input::pinchDelta() {
  // The mouse stands in for one touch at most, so only real fingers get past this test.
  if (touchCount() != 2) return 0.0f;
  const Touch a = GetTouch(0);
  const Touch b = GetTouch(1);
  for (const Touch& t : {a, b}) {
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return 0.0f;
  }
  // Subtracting each delta gives last frame's positions. With x at 300 after +20 and 100 after
  // -10, the distance went from 170 to 200, so the result is 30.
  const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
  return (a.position - b.position).magnitude() - before;
}

void Input::Driver::KeyDown(KeyCode key) { Press(Key(key), true); }
void Input::Driver::KeyUp(KeyCode key) { Press(Key(key), false); }

void Input::Driver::MouseButton(int button, bool down) {
  if (button >= 0 && button < 3) Press(S().mouse[button], down);
}

void Input::Driver::MouseMove(Vector2 position) {
  InputState& s = S();
  // Several moves in a frame add up, and the difference must be taken before the position is
  // overwritten: 10 to 15 to 12 gives 2.
  s.mouseDelta += position - s.mousePosition;
  s.mousePosition = position;
}

void Input::Driver::Wheel(Vector2 delta) { S().wheel += delta; }

void Input::Driver::TouchDown(int64_t device, Vector2 position) {
  // A repeated down for a known finger only updates its position; its fingerId, phase and delta
  // stay.
  if (FingerTouch* f = FindFinger(device)) {
    f->touch.position = position;
    return;
  }
  FingerTouch f;
  f.device = device;
  f.touch.fingerId = FreeFingerId();
  f.touch.position = position;
  f.touch.phase = TouchPhase::Began;
  S().fingers.push_back(f);
}

void Input::Driver::TouchMove(int64_t device, Vector2 position) {
  FingerTouch* f = FindFinger(device);
  if (!f) return;
  f->touch.deltaPosition += position - f->touch.position;
  f->touch.position = position;
  // Only Stationary changes here. A finger that moves in its first frame still reports Began, with
  // the movement in its delta.
  if (f->touch.phase == TouchPhase::Stationary) f->touch.phase = TouchPhase::Moved;
}

void Input::Driver::TouchUp(int64_t device, Vector2 position, bool canceled) {
  FingerTouch* f = FindFinger(device);
  if (!f) return;
  f->touch.deltaPosition += position - f->touch.position;
  f->touch.position = position;
  if (f->touch.phase == TouchPhase::Began) {
    // Keep the Began for this frame; the end shows next frame.
    f->endPending = true;
    f->cancelPending = canceled;
  } else {
    f->touch.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  }
}

void Input::Driver::GamepadStick(Vector2 v) {
  auto dead = [](float x) {
    x = Mathf::Clamp(x, -1.0f, 1.0f);
    if (std::fabs(x) < kStickDeadZone) return 0.0f;
    // Rescaled so the value rises from 0 at the dead zone's edge to 1 at full tilt, without a
    // jump: 0.595 gives 0.405 / 0.81 = 0.5.
    return (x - Mathf::Sign(x) * kStickDeadZone) / (1.0f - kStickDeadZone);
  };
  S().stick = {dead(v.x), dead(v.y)};
}

// Goes through Press, so whatever was held shows an up edge this frame and the rest shows nothing.
// The smoothed axes are left to ease back to 0.
void Input::Driver::ReleaseAll() {
  InputState& s = S();
  for (auto& k : s.keys) Press(k, false);
  for (auto& m : s.mouse) Press(m, false);
  for (auto& f : s.fingers) {
    if (f.touch.phase == TouchPhase::Began) f.endPending = f.cancelPending = true;
    else f.touch.phase = TouchPhase::Canceled;
  }
  s.stick = {};
}

void Input::Driver::EndFrame() {
  InputState& s = S();
  for (auto& k : s.keys) k.down = k.up = false;
  for (auto& m : s.mouse) m.down = m.up = false;
  s.mouseDelta = {};
  s.wheel = {};
  // Runs before the loop below, so a finger that the loop turns to Ended stays readable for a
  // whole frame. A tap within one frame reads Began, then Ended in the next, and is removed at the
  // end of that one.
  std::erase_if(s.fingers, [](const FingerTouch& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (auto& f : s.fingers) {
    f.touch.deltaPosition = {};
    if (f.endPending) {
      f.touch.phase = f.cancelPending ? TouchPhase::Canceled : TouchPhase::Ended;
      f.endPending = false;
    } else {
      f.touch.phase = TouchPhase::Stationary;
    }
  }
}

void Input::Driver::Reset() {
  InputState& s = S();
  bool installed = s.installed;
  s = InputState{};
  // The system stays registered with the engine across a reset; losing the flag would make the
  // next S() add it again.
  s.installed = installed;
}

}  // namespace engine
