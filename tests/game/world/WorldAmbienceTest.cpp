/*
 * Destroys the map's ambience before it exists, then twice once it does, and checks after one
 * frame that both the object handle and the static instance read as empty.
 */
#include "engine/core/GameObject.h"
#include "game/world/WorldAmbience.h"
#include "support/EngineTest.h"

namespace {

using World_Ambience = engine::testing::EngineTest;

TEST_F(World_Ambience, TheRunRemovesTheMapsAmbienceOnceItExists) {
  WorldAmbience::DestroyAmbience();  // none yet: nothing to do
  auto& go = engine::GameObject::Create("Ambience");
  go.AddComponent<WorldAmbience>();
  engine::Ref<engine::GameObject> handle(&go);
  ASSERT_TRUE(WorldAmbience::inst);
  WorldAmbience::DestroyAmbience();
  WorldAmbience::DestroyAmbience();
  Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(WorldAmbience::inst);
}

}  // namespace
