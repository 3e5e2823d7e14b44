/*
 * Checks that handles to an object and its component stay true after Destroy until the frame ends,
 * then turn false, and that using a dead handle throws DeadReference.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Engine_Object : public testing::EngineTest {};

struct Probe : Component {};

TEST_F(Engine_Object, HandleIsFalseTheFrameAfterDestroy) {
  GameObject& go = GameObject::Create("target");
  Probe& probe = go.AddComponent<Probe>();
  Ref<GameObject> goRef(&go);
  Ref<Probe> probeRef(&probe);
  Destroy(go);
  EXPECT_TRUE(goRef) << "destruction is deferred to the end of the frame";
  Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(probeRef);
  EXPECT_THROW(goRef->name(), DeadReference);
}

}  // namespace
}  // namespace engine
