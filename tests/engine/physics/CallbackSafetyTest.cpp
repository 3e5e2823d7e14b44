/*
 * Provokes the physics step from inside its own trigger callbacks, by disabling, deactivating,
 * destroying, spawning and throwing, and checks what the remaining hearers are told. Actor runs a
 * supplied lambda on Enter or Stay, while the recorders from PhysicsTestSupport.h write down what
 * was heard. The order in which components are added matters throughout, because a recorder added
 * before the Actor hears an event first and one added after it hears only what the action leaves.
 * Several tests also read the world's pair count, to see that no ended pair stays behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

// Runs the given action from its trigger callbacks.
struct Actor : Component {
  // Either may be left empty. The callbacks test them first, since calling an empty std::function
  // throws std::bad_function_call.
  std::function<void(Actor&, Collider2D*)> onEnter, onStay;
  void OnTriggerEnter2D(Collider2D* other) override {
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerStay2D(Collider2D* other) override {
    if (onStay) onStay(*this, other);
  }
};

class Engine_Physics_Callbacks : public PhysicsTest {
 protected:
  // Per object, Enter and Exit must pair up once everything has left.
  static void ExpectBalanced(const Events& events, const std::string& object) {
    // Counts by prefix, so the name of the other object does not matter. The dot after the object
    // name keeps "E1" from also matching an object called "E10".
    auto count = [&](const std::string& what) {
      int n = 0;
      for (const std::string& e : events) n += e.rfind(object + "." + what, 0) == 0 ? 1 : 0;
      return n;
    };
    EXPECT_EQ(count("TriggerEnter"), count("TriggerExit")) << object;
  }
};

// One way of ending an overlap: the action receives the Actor that heard the Enter and the
// collider on the other side.
struct ActionCase {
  const char* name;
  std::function<void(Actor&, Collider2D*)> action;
};

TEST_F(Engine_Physics_Callbacks, EnterMayEndTheOverlapItReports) {
  const ActionCase cases[] = {
      {"disable other collider", [](Actor&, Collider2D* o) { o->SetEnabled(false); }},
      {"disable own collider", [](Actor& a, Collider2D*) { a.GetComponent<Collider2D>()->SetEnabled(false); }},
      {"deactivate other object", [](Actor&, Collider2D* o) { o->gameObject().SetActive(false); }},
      {"destroy other object", [](Actor&, Collider2D* o) { Destroy(o->gameObject()); }},
      {"destroy own object", [](Actor& a, Collider2D*) { Destroy(a.gameObject()); }},
      {"disable own body", [](Actor& a, Collider2D*) { a.GetComponent<Rigidbody2D>()->SetEnabled(false); }},
  };
  for (const ActionCase& c : cases) {
    for (BodyKind other : {BodyKind::Dynamic, BodyKind::None}) {
      SCOPED_TRACE(std::string(c.name) + " against " + ToString(other));
      // Each round starts from an empty scene. The event list is a static outside the engine, so
      // it is cleared separately.
      Engine::Reset();
      PhysicsEvents().clear();
      GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true);
      t.AddComponent<Actor>().onEnter = c.action;
      GameObject& o = Ball("O", {1.0f, 0}, other, 1.0f, false);
      o.AddComponent<Actor>();
      // The action may destroy either object during Steps, which would leave the references t and
      // o dangling. The Ref handles can be tested afterwards.
      Ref<GameObject> tr(&t), orf(&o);
      // Three steps leave room for the Enter, the action it triggers and any Exit that follows.
      Steps(3);
      Events got = TakeEvents();
      // An object that was deactivated or destroyed hears nothing more, its own Exit included.
      if (tr && tr->activeInHierarchy()) ExpectBalanced(got, "T");
      if (orf && orf->activeInHierarchy()) ExpectBalanced(got, "O");
      EXPECT_EQ(PhysicsWorld::Get().pairCount(), 0);
    }
  }
}

TEST_F(Engine_Physics_Callbacks, NoEnterIsHeardAfterTheExitOfTheSamePair) {
  // The first hearer ends the overlap on Enter; the one after it must not hear that Enter
  // any more. The side that heard Enter (T) hears the Exit; O had not yet heard anything.
  GameObject& t = Make("T", {0, 0}, BodyKind::Kinematic);
  // Built with Make and Circle because Ball would add its recorder ahead of the Actor, and that
  // recorder would hear the Enter before the overlap is ended.
  Circle(t, 1.0f, true);
  t.AddComponent<Actor>().onEnter = [](Actor&, Collider2D* o) { o->SetEnabled(false); };
  t.AddComponent<EventRecorder>();
  Ball("O", {1.0f, 0}, BodyKind::None, 1.0f, false);
  Steps(2);
  EXPECT_EQ(TakeEvents(), Events{"T.TriggerExit:O"});
}

TEST_F(Engine_Physics_Callbacks, ObjectsSpawnedInACallbackJoinAtTheNextStep) {
  GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true);
  int spawned = 0;
  t.AddComponent<Actor>().onEnter = [&](Actor&, Collider2D* other) {
    // The spawned ball lies inside T, so its own Enter runs this lambda on the next step. Without
    // the name check it would spawn another ball, and spawned would pass 1.
    if (other->name() != "O") return;
    ++spawned;
    Ball("Spawn", {0.5f, 0}, BodyKind::Dynamic, 0.5f, false);
  };
  Ball("O", {1.0f, 0}, BodyKind::None, 1.0f, false);
  Steps();
  EXPECT_EQ(TakeEvents(), (Events{"T.TriggerEnter:O", "O.TriggerEnter:T"}));
  Steps();
  // Counted rather than compared as a whole list, since this step also brings other events, such
  // as the Stay between T and O.
  Events got = TakeEvents();
  EXPECT_EQ(std::count(got.begin(), got.end(), "T.TriggerEnter:Spawn"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "Spawn.TriggerEnter:T"), 1);
  EXPECT_EQ(spawned, 1);
}

TEST_F(Engine_Physics_Callbacks, AnAreaBlastMayDestroyEverythingItQueries) {
  // A bomb that, on touching anything, destroys every enemy in a circle: other pairs of the
  // same step then end mid-delivery.
  GameObject& bomb = Ball("Bomb", {0, 0}, BodyKind::Kinematic, 0.5f, true);
  bomb.AddComponent<Actor>().onEnter = [](Actor& a, Collider2D*) {
    // The radius of 3 reaches the whole ring, whose centres lie 0.6 from the bomb. Bomb and enemy
    // radii add up to 0.8, so each enemy touches the bomb from the first step. The tag check
    // leaves the bomb itself active.
    for (Collider2D* c : Physics2D::OverlapCircleAll({0, 0}, 3.0f)) {
      if (c->CompareTag("Enemy")) c->gameObject().SetActive(false);
    }
  };
  for (int i = 0; i < 8; ++i) {
    GameObject& e = Ball("E" + std::to_string(i), Vector2::FromAngle(45.0f * i) * 0.6f, BodyKind::Dynamic, 0.3f, false);
    e.SetTag("Enemy");
  }
  Steps(3);
  Events got = TakeEvents();
  // Zero Enters with zero Exits also counts as balanced, which covers an enemy switched off before
  // it heard anything.
  for (int i = 0; i < 8; ++i) ExpectBalanced(got, "E" + std::to_string(i));
  ExpectBalanced(got, "Bomb");
  EXPECT_EQ(PhysicsWorld::Get().pairCount(), 0);
}

TEST_F(Engine_Physics_Callbacks, AThrowingCallbackIsLoggedAndOthersStillHear) {
  GameObject& t = Ball("T", {0, 0}, BodyKind::Kinematic, 1.0f, true);
  auto& thrower = t.AddComponent<Actor>();
  thrower.onEnter = [](Actor&, Collider2D*) { throw std::runtime_error("boom in enter"); };
  t.AddComponent<EventRecorder>();
  Ball("O", {1.0f, 0}, BodyKind::None, 1.0f, false);
  Steps();
  // T has two recorders, one from Ball and one added after the thrower. Two identical entries show
  // that the exception stopped neither the later hearer on T nor the other side, O.
  EXPECT_EQ(TakeEvents(), (Events{"T.TriggerEnter:O", "T.TriggerEnter:O", "O.TriggerEnter:T"}));
  EXPECT_TRUE(log().Contains("boom in enter", LogType::Exception));
}

}  // namespace
}  // namespace engine::testing
