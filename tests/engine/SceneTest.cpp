#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Marker : Component {
  static inline std::vector<std::string>* awakes = nullptr;
  void Awake() override {
    if (awakes) awakes->push_back(gameObject().name());
  }
};

class Engine_Scene : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Marker::awakes = &awakes;
    for (const char* name : {"Menu", "Level", "Overlay"}) {
      SceneManager::RegisterScene(name, [name](Scene&) {
        GameObject& go = GameObject::Create(std::string(name) + " root");
        go.AddComponent<Marker>();
      });
    }
  }
  void TearDown() override {
    EngineTest::TearDown();
    Marker::awakes = nullptr;
  }
  std::vector<std::string> awakes;
};

TEST_F(Engine_Scene, AsyncLoadCompletesOnALaterFrame) {
  auto op = SceneManager::LoadSceneAsync("Menu");
  bool completed = false;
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
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Engine_Scene, AdditiveLoadsAndUnloads) {
  SceneManager::LoadSceneAsync("Level");
  Step();
  std::vector<std::string> loaded;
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
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Overlay");
}

TEST_F(Engine_Scene, ObjectsMadeBeforeAnyLoadGoToAPlainScene) {
  GameObject& go = GameObject::Create("loose");
  ASSERT_NE(go.scene(), nullptr);
  EXPECT_TRUE(go.activeInHierarchy());
  EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
