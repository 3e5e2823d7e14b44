/*
 * Requests scene loads and unloads, steps the engine and checks what the scene manager, the
 * returned operation and a recorded list say before and after each step. The fixture registers
 * three small scenes whose builders make one root each, and some tests register their own. Loads
 * finish during a step, so a scene can only be read after one has run. Components report through
 * static list pointers, which must point at a live list while those components run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Marker : Component {
  // Static because the scene builders create the components themselves and hand no reference back
  // to the test. While it is null, wakes go unrecorded.
  static inline std::vector<std::string>* awakes = nullptr;
  void Awake() override {
    if (awakes) awakes->push_back(gameObject().name());
  }
};

// Writes what happens to it, in order, to a shared list.
struct Journal : Component {
  // Used without a null check, unlike Marker's list, so a test must point it at a live vector
  // before any Journal starts.
  static inline std::vector<std::string>* lines = nullptr;
  void Start() override { lines->push_back(gameObject().name() + " start"); }
  void Update() override { lines->push_back(gameObject().name() + " update"); }
};

// Waits for a load to have started, as a loading screen waits for the scene it hands over to.
struct Waiter : Component {
  // Holds a raw pointer, so the caller must keep the operation alive until the coroutine has
  // resumed.
  Routine WaitFor(const AsyncOperation* op) {
    co_await WaitUntil([op] { return op->isStarted(); });
    Journal::lines->push_back("waiter resumed");
  }
};

class Engine_Scene : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Marker::awakes = &awakes;
    for (const char* name : {"Menu", "Level", "Overlay"}) {
      // The builder runs in a later frame, when the loop variable is gone. It copies the pointer,
      // which stays valid because it points to a string literal.
      SceneManager::RegisterScene(name, [name](Scene&) {
        GameObject& go = GameObject::Create(std::string(name) + " root");
        go.AddComponent<Marker>();
      });
    }
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Cleared before the fixture's vector is destroyed, so that no Marker waking later writes to
    // it.
    Marker::awakes = nullptr;
  }
  std::vector<std::string> awakes;
};

TEST_F(Engine_Scene, AsyncLoadCompletesOnALaterFrame) {
  auto op = SceneManager::LoadSceneAsync("Menu");
  bool completed = false;
  // Attached while the load is still pending, so the callback has to come from within Step.
  op->OnCompleted([&](AsyncOperation&) { completed = true; });
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  ASSERT_TRUE(op->scene());
  EXPECT_EQ(op->scene()->name(), "Menu");
  EXPECT_EQ(SceneManager::GetActiveScene(), op->scene().get());
  EXPECT_EQ(awakes, (std::vector<std::string>{"Menu root"}));
}

TEST_F(Engine_Scene, SingleLoadUnloadsOthersButKeepsPersistentObjects) {
  SceneManager::LoadSceneAsync("Menu");
  Step();
  GameObject& keeper = GameObject::Create("keeper");
  SceneManager::DontDestroyOnLoad(keeper);
  // Turns false once its object is destroyed, which a plain reference could not show.
  Ref<GameObject> keeperRef(&keeper);
  Ref<GameObject> menuRoot(SceneManager::GetSceneByName("Menu")->GetRootGameObjects().front());
  std::vector<std::string> unloaded;
  SceneManager::sceneUnloaded().Subscribe([&](Scene& s) { unloaded.push_back(s.name()); });

  SceneManager::LoadSceneAsync("Level");
  Step();
  EXPECT_FALSE(menuRoot);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(keeperRef->scene(), &SceneManager::PersistentScene());
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Menu"}));
  // The persistent scene holds the keeper at this point, yet it is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Engine_Scene, AdditiveLoadsAndUnloads) {
  SceneManager::LoadSceneAsync("Level");
  Step();
  std::vector<std::string> loaded;
  // Subscribed after Level has loaded, so Overlay alone is recorded. The "+" shows that the mode
  // reached the handler.
  SceneManager::sceneLoaded().Subscribe([&](Scene& s, LoadSceneMode mode) {
    loaded.push_back(s.name() + (mode == LoadSceneMode::Additive ? "+" : ""));
  });
  SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(loaded, (std::vector<std::string>{"Overlay+"}));
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level") << "an additive load keeps the active scene";

  auto op = SceneManager::UnloadSceneAsync("Level");
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // Unloading the active scene passes the active role to the one that is left.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Overlay");
}

TEST_F(Engine_Scene, AnAdditiveLoadReportsStartedOnceItsObjectsHaveStartedAndBeforeTheyUpdate) {
  std::vector<std::string> lines;
  Journal::lines = &lines;
  SceneManager::RegisterScene("Camp", [](Scene&) {
    GameObject::Create("camp").AddComponent<Journal>();
    GameObject& off = GameObject::Create("asleep");
    off.AddComponent<Journal>();
    off.SetActive(false);  // an object inactive at load is not waited for
  });
  SceneManager::LoadSceneAsync("Level");
  Step();
  // Lives in Level, which the additive load below leaves in place; a single load would unload its
  // scene while it waits.
  Waiter& waiter = GameObject::Create("loader").AddComponent<Waiter>();
  Step();
  SceneManager::sceneStarted().Subscribe([&](Scene& s) { lines.push_back(s.name() + " started"); });
  auto op = SceneManager::LoadSceneAsync("Camp", LoadSceneMode::Additive);
  // The local op owns the operation through the steps that follow, which keeps the raw pointer
  // valid.
  waiter.StartCoroutine(waiter.WaitFor(op.get()));
  EXPECT_FALSE(op->isStarted());
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->isStarted());
  // All four lines come from one step and fix the order within the frame: Start, the scene's
  // event, Update, then the waiting coroutine. The object named "asleep" adds no line and does not
  // hold the event back.
  EXPECT_EQ(lines, (std::vector<std::string>{"camp start", "Camp started", "camp update", "waiter resumed"}));
  // The extra frames add more "camp update" lines, so the event is counted rather than the whole
  // list compared.
  Step(3);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Camp started"), 1) << "once per load";
  Journal::lines = nullptr;
}

TEST_F(Engine_Scene, ASceneUnloadedInTheFrameOfItsLoadNeverReportsStarted) {
  int started = 0;
  SceneManager::sceneStarted().Subscribe([&](Scene&) { ++started; });
  auto overlay = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  auto level = SceneManager::LoadSceneAsync("Level");  // single: unloads the overlay at once
  Step(2);
  // The overlay is built and then unloaded in the same frame, so it is done without ever having
  // started. Code that waits on isStarted() alone would still be waiting here.
  EXPECT_TRUE(overlay->isDone());
  EXPECT_FALSE(overlay->isStarted());
  EXPECT_TRUE(level->isStarted());
  EXPECT_EQ(started, 1);
}

// Kept across loads from its first wake on, as the debug overlay and the service managers are.
struct Keeper : Component {
  void Awake() override { SceneManager::DontDestroyOnLoad(gameObject()); }
};

TEST_F(Engine_Scene, EveryRootWakesWhenAnEarlierOneLeavesTheSceneAsItWakes) {
  SceneManager::RegisterScene("Start", [](Scene&) {
    // Comes first on purpose for this case: once it leaves, "screen" moves from position 1 to 0,
    // and a walk over the live list by index would go on to "music" and skip it.
    GameObject::Create("overlay").AddComponent<Keeper>();
    GameObject::Create("screen").AddComponent<Marker>();
    GameObject::Create("music").AddComponent<Marker>();
  });
  SceneManager::LoadSceneAsync("Start");
  Step();
  EXPECT_EQ(awakes, (std::vector<std::string>{"screen", "music"}));
  // Of the three roots made, two stay in the scene and one now belongs to the persistent scene.
  EXPECT_EQ(SceneManager::GetSceneByName("Start")->rootCount(), 2u);
  EXPECT_EQ(SceneManager::PersistentScene().rootCount(), 1u);
}

TEST_F(Engine_Scene, ObjectsMadeBeforeAnyLoadGoToAPlainScene) {
  GameObject& go = GameObject::Create("loose");
  ASSERT_NE(go.scene(), nullptr);
  EXPECT_TRUE(go.activeInHierarchy());
  // An unregistered name fails at the call itself, not in a later step through the operation.
  EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
