/*
 * Drives game objects through creation, activation, frames and destruction, and checks which
 * component callbacks run and in what order. Recorder components append to one shared list,
 * AddRecorder attaches and labels them, and the tests compare that list, or part of it, with the
 * expected sequence. Time moves only when a test calls Step or StepSeconds, so a frame's length
 * decides whether it reaches a fixed step of 0.02 s. Tests that care only about later calls empty
 * the list after their set-up. The last tests cover component lookup, registered names, messages
 * and prefab copies.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Shared by all recorders and outlives a single test, so the fixture has to empty it or entries of
// an earlier test would break the comparisons.
std::vector<std::string> g_calls;

// Records every life-cycle call as "<label>.<Callback>".
struct Recorder : Component {
  // Read at the moment of each call, so a new label changes only the entries that follow.
  std::string label = "r";
  void Awake() override { g_calls.push_back(label + ".Awake"); }
  void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
  void Start() override { g_calls.push_back(label + ".Start"); }
  void Update() override { g_calls.push_back(label + ".Update"); }
  void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
  void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// On an inactive object the label is in place before the first callback, so the list shows
// "x.Awake". On an active one Awake and OnEnable have already run inside AddComponent, which is
// why such tests clear the list or look only at later entries.
Recorder& AddRecorder(GameObject& go, std::string label) {
  // The label is set after AddComponent, so Awake/OnEnable of an active object record "r".
  auto& r = go.AddComponent<Recorder>();
  r.label = std::move(label);
  return r;
}

class Engine_Lifecycle : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the next frame and
// comes right before the first Update.
TEST_F(Engine_Lifecycle, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
  GameObject& go = GameObject::Create("a");
  go.AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  g_calls.clear();
  Step(1, 0.01);  // shorter than a fixed step: no FixedUpdate this frame
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Engine_Lifecycle, ObjectCreatedInactiveWakesOnFirstActivation) {
  GameObject& go = GameObject::Create("a");
  go.SetActive(false);
  AddRecorder(go, "x");
  // A whole frame passes without even Awake, because the object was inactive when the component
  // was added.
  Step();
  EXPECT_TRUE(g_calls.empty());
  go.SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnEnable"}))
      << "Awake runs once; enable/disable on every change";
}

TEST_F(Engine_Lifecycle, DisabledComponentWakesButDoesNotEnableOrUpdate) {
  GameObject& go = GameObject::Create("a");
  go.SetActive(false);
  Recorder& r = AddRecorder(go, "x");
  // Disabled before Awake has had a chance to run, so the activation below yields Awake alone.
  r.SetEnabled(false);
  go.SetActive(true);
  Step(1, 0.005);  // frames shorter than the fixed step: no FixedUpdate
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Awake"}));
  // Start was held back with OnEnable: it depends on the component being enabled, not just on the
  // object being active.
  r.SetEnabled(true);
  Step(1, 0.005);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"}));
}

TEST_F(Engine_Lifecycle, ParentDeactivationDisablesChildrenAndReactivationRestoresThem) {
  GameObject& parent = GameObject::Create("p");
  GameObject& child = GameObject::Create("c", &parent.transform());
  AddRecorder(child, "c");
  g_calls.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
  // The recorder is already disabled through the parent, so this adds no second OnDisable. It does
  // keep the child off when the parent returns, and the list stays at one entry.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(g_calls.size(), 1u) << "a child inactive itself stays disabled";
  child.SetActive(true);
  EXPECT_EQ(g_calls.back(), "c.OnEnable");
}

TEST_F(Engine_Lifecycle, UpdatesPauseWhileInactiveAndResumeWithoutAnotherStart) {
  GameObject& go = GameObject::Create("a");
  AddRecorder(go, "x");
  Step(1, 0.005);
  go.SetActive(false);
  g_calls.clear();
  // Fixed time keeps adding up while the object is inactive: the earlier frame and these two make
  // 0.015 s, and the frame after reactivation reaches 0.02 s.
  Step(2, 0.005);
  EXPECT_EQ(g_calls, (std::vector<std::string>{}));
  go.SetActive(true);
  // Drops the OnEnable of the reactivation, so the comparison below shows that no second Start
  // comes.
  g_calls.clear();
  Step(1, 0.005);  // the fourth short frame completes a fixed step
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x.FixedUpdate", "x.Update", "x.LateUpdate"}));
}

TEST_F(Engine_Lifecycle, UpdatesRunInCreationOrderAcrossObjects) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  // The order follows the adding of components, not of objects: b gets "1" and "3" with a's "2"
  // between them, although a was created first.
  AddRecorder(b, "1");
  AddRecorder(a, "2");
  AddRecorder(b, "3");
  g_calls.clear();
  Step(1, 0.01);
  std::vector<std::string> updates;
  for (auto& c : g_calls) {
    // The dot matters: without it "1.FixedUpdate" and "1.LateUpdate" would match too.
    if (c.ends_with(".Update")) updates.push_back(c);
  }
  EXPECT_EQ(updates, (std::vector<std::string>{"1.Update", "2.Update", "3.Update"}));
}

TEST_F(Engine_Lifecycle, FixedUpdateRunsOncePerFixedStepOfScaledTime) {
  GameObject& go = GameObject::Create("a");
  AddRecorder(go, "f");
  auto fixedCount = [] {
    int n = 0;
    for (auto& c : g_calls) n += c == "f.FixedUpdate" ? 1 : 0;
    return n;
  };
  // Each 0.1 s frame holds five fixed steps, so ten frames give 50 calls.
  Step(10, 0.1);  // 1 s of frames, fixed step 0.02
  EXPECT_EQ(fixedCount(), 50);
  g_calls.clear();
  Time::SetTimeScale(0.0f);
  Step(10, 0.1);
  EXPECT_EQ(fixedCount(), 0) << "no physics steps while paused";
}

struct Thrower : Component {
  void Update() override { throw std::runtime_error("boom in update"); }
};

TEST_F(Engine_Lifecycle, ExceptionInOneUpdateIsLoggedAndOthersStillRun) {
  GameObject& go = GameObject::Create("a");
  go.AddComponent<Thrower>();
  // Added after the thrower, so its Update comes later in the same frame and would be lost if the
  // exception ended the loop.
  AddRecorder(go, "after");
  Step(1, 0.01);
  EXPECT_TRUE(log().Contains("boom in update", LogType::Exception));
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "after.Update"), g_calls.end());
  Step(1, 0.01);
  // One exception per frame over two frames: throwing does not switch the component off.
  EXPECT_EQ(log().Count(LogType::Exception), 2) << "the frame loop keeps going";
}

TEST_F(Engine_Lifecycle, DestroyIsDeferredIdempotentAndTakesChildren) {
  GameObject& parent = GameObject::Create("p");
  GameObject& child = GameObject::Create("c", &parent.transform());
  AddRecorder(parent, "p");
  AddRecorder(child, "c");
  Ref<GameObject> childRef(&child);
  g_calls.clear();
  Destroy(parent);
  // The repeated call and the one for the child must add no callbacks, since the parent's
  // destruction already covers both.
  Destroy(parent);
  Destroy(child);
  EXPECT_TRUE(g_calls.empty()) << "nothing happens before the end of the frame";
  // Only the last four entries are compared, because the objects can still receive ordinary frame
  // callbacks before the frame ends.
  Step(1, 0.01);
  // Disable callbacks for the whole tree first, then destroy callbacks, parents before children.
  std::vector<std::string> tail(g_calls.end() - 4, g_calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(childRef);
}

TEST_F(Engine_Lifecycle, DelayedDestroyWaitsScaledSeconds) {
  GameObject& go = GameObject::Create("a");
  Ref<GameObject> ref(&go);
  Destroy(go, 0.5f);
  // 0.4 s falls short of the 0.5 s delay and the next 0.2 s brings the total to 0.6 s, which
  // leaves room for frame rounding on both sides.
  StepSeconds(0.4);
  EXPECT_TRUE(ref);
  StepSeconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(Engine_Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject& go = GameObject::Create("a");
  Recorder& r = AddRecorder(go, "x");
  Destroy(r);
  // Removing a component is deferred like removing an object, so a frame must pass before the
  // lookup returns null.
  Step();
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_NE(go.GetComponent<Transform>(), nullptr);
}

TEST_F(Engine_Lifecycle, ObjectNeverActiveGetsNoDestroyCallback) {
  GameObject& go = GameObject::Create("a");
  go.SetActive(false);
  AddRecorder(go, "x");
  // Works without a frame step. Awake has not run for this recorder, so no OnDestroy is due
  // either.
  DestroyImmediate(&go);
  EXPECT_TRUE(g_calls.empty());
}

// Does not derive from Component, so GetComponent<Health> has to find a component through an
// unrelated base class.
struct Health {
  virtual ~Health() = default;
  virtual int hp() const = 0;
};
struct Body : Component, Health {
  int hp() const override { return 7; }
};

TEST_F(Engine_Lifecycle, GetComponentFindsInterfacesParentsAndInactiveChildren) {
  GameObject& root = GameObject::Create("root");
  GameObject& mid = GameObject::Create("mid", &root.transform());
  GameObject& leaf = GameObject::Create("leaf", &mid.transform());
  root.AddComponent<Body>();
  leaf.AddComponent<Body>();
  ASSERT_NE(leaf.GetComponent<Health>(), nullptr);
  EXPECT_EQ(leaf.GetComponent<Health>()->hp(), 7);
  // mid has no Body of its own, so the search climbs to root.
  EXPECT_EQ(mid.GetComponentInParent<Body>(), root.GetComponent<Body>());
  leaf.SetActive(false);
  // The search includes root itself. With leaf inactive only root's Body counts, and passing true
  // brings leaf's back for a total of two.
  EXPECT_EQ(root.GetComponentsInChildren<Body>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Body>(true).size(), 2u);
  EXPECT_EQ(mid.GetComponentInChildren<Body>(), nullptr);
  EXPECT_EQ(mid.GetComponentInChildren<Body>(true), leaf.GetComponent<Body>());
  Ref<Health> health = Ref<Health>::Cast(root.GetComponent<Body>());
  EXPECT_TRUE(health);
  EXPECT_EQ(health->hp(), 7);
}

// The handler is defined in Awake, so "Ping" is answered only once the component has woken.
struct Named : Component {
  int messages = 0;
  void Awake() override { DefineMessage("Ping", [this] { ++messages; }); }
};
EMBER_REGISTER_COMPONENT(Named, "Named")

TEST_F(Engine_Lifecycle, ComponentsByRegisteredNameAndMessages) {
  GameObject& go = GameObject::Create("a");
  // The object is active, so Awake runs inside this call and "Ping" is defined before the first
  // message.
  Component& c = go.AddComponent("Named");
  EXPECT_NE(dynamic_cast<Named*>(&c), nullptr);
  EXPECT_TRUE(go.SendMessage("Ping"));
  EXPECT_FALSE(go.SendMessage("Pong"));
  EXPECT_EQ(go.GetComponent<Named>()->messages, 1);
  // An unknown name throws when adding but gives null when looking up.
  EXPECT_THROW(go.AddComponent("NoSuchClass"), UnknownClass);
  EXPECT_EQ(go.GetComponent("Named"), &c);
  EXPECT_EQ(go.GetComponent("NoSuchClass"), nullptr);
  GameObject& other = GameObject::Create("b");
  other.AddComponent<Body>();
  EXPECT_EQ(other.GetComponent("Named"), nullptr) << "another class is not found by the name";
  other.AddComponent<Named>();
  EXPECT_NE(other.GetComponent("Named"), nullptr) << "a component added as a type is found by its name";
}

struct NamedStepper : Component {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};
EMBER_REGISTER_COMPONENT(NamedStepper, "NamedStepper")

// Made by name, a component still skips the frame phases its class lacks, and runs the one it has.
TEST_F(Engine_Lifecycle, ComponentsByNameKnowTheirCallbacks) {
  GameObject& go = GameObject::Create("a");
  // Named overrides only Awake, which is not counted among the callbacks reported here.
  EXPECT_EQ(go.AddComponent("Named").definedCallbacks(), 0);
  auto& stepper = dynamic_cast<NamedStepper&>(go.AddComponent("NamedStepper"));
  EXPECT_EQ(stepper.definedCallbacks(), Component::kFixedUpdateCallback);
  // Covers several fixed steps of 0.02 s while the check needs just one, so rounding cannot decide
  // the result.
  StepSeconds(0.1);
  EXPECT_GT(stepper.steps, 0);
}

struct NeedsSibling : Component {
  bool sawSibling = false;
  void Awake() override { sawSibling = GetComponent<Body>() != nullptr; }
};

TEST_F(Engine_Lifecycle, PrefabCopyWakesOnlyAfterItsBuilderFinished) {
  Prefab prefab{"Unit", [](GameObject& root) {
                  // Added before Body: if Awake ran inside this call, sawSibling would stay false.
                  // It is true only when waking waits for the whole builder.
                  root.AddComponent<NeedsSibling>();
                  root.AddComponent<Body>();
                  GameObject::Create("Child", &root.transform());
                }};
  GameObject& copy = Instantiate(prefab, Vector3{3, 4, 0}, 90.0f);
  EXPECT_EQ(copy.name(), "Unit");
  EXPECT_TRUE(copy.GetComponent<NeedsSibling>()->sawSibling);
  EXPECT_EQ(copy.transform().position(), (Vector3{3, 4, 0}));
  EXPECT_FLOAT_EQ(copy.transform().rotation(), 90.0f);
  EXPECT_EQ(copy.transform().childCount(), 1);
  EXPECT_TRUE(copy.activeInHierarchy());
}

// A copy made ahead waits inactive with nothing run; its first activation gives the calls a
// fresh copy gets when it is made.
TEST_F(Engine_Lifecycle, AnInactiveCopyStartsItsLifeAtItsFirstActivation) {
  // The builder labels each recorder before anything wakes, so the entries read "root.Awake" and
  // not "r.Awake".
  Prefab prefab{"Unit", [](GameObject& root) {
                  AddRecorder(root, "root");
                  AddRecorder(GameObject::Create("Child", &root.transform()), "child");
                }};
  GameObject& holder = GameObject::Create("Holder");
  GameObject& copy = InstantiateInactive(prefab, &holder.transform());
  Step(1, 0.01);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  copy.SetActive(true);
  // Each object gets Awake and OnEnable together, parent first. It is not all Awakes followed by
  // all OnEnables.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  g_calls.clear();
  Step(1, 0.01);
  // Guards the two index reads below. The two 0.01 s frames add up to a fixed step, so other
  // entries may follow, but both Starts come first.
  ASSERT_GE(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[0], "root.Start");
  EXPECT_EQ(g_calls[1], "child.Start");
}

}  // namespace
}  // namespace engine
