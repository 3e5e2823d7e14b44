/*
 * Checks that world position, rotation and scale follow from the local values along a chain of
 * parents, and that setting a world value solves back for the local one. Most expectations are
 * worked out by hand and compared with a small tolerance. World values are kept between reads, so
 * one test reads them, changes something higher up and reads again. The last test covers sibling
 * order and the refusal to build a parent cycle.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Engine_Transform : public testing::EngineTest {};

// Compares each component within 1e-4, since turning by 90 degrees in floating point leaves small
// remainders where the exact answer is 0.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Engine_Transform, ChildWorldPositionComposesScaleRotationTranslation) {
  struct Case {
    Vector3 parentPos;
    float parentRot;
    Vector3 parentScale;
    Vector3 childLocal;
    Vector3 expectedWorld;
  };
  // The order is scale, then rotation, then translation. In the last row (1,0,0) is scaled to
  // (2,0,0), turned 90 degrees to (0,2,0) and moved to (1,2,0). Moving before turning would give
  // (0,3,0) instead.
  const Case cases[] = {
      {{0, 0, 0}, 0, {1, 1, 1}, {1, 0, 0}, {1, 0, 0}},
      {{5, 5, 0}, 0, {1, 1, 1}, {1, 2, 0}, {6, 7, 0}},
      {{0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
      {{0, 0, 0}, 0, {-1, 1, 1}, {2, 1, 0}, {-2, 1, 0}},  // a flip mirrors the child
      {{1, 0, 0}, 90, {2, 2, 1}, {1, 0, 0}, {1, 2, 0}},
  };
  for (const auto& c : cases) {
    GameObject& parent = GameObject::Create("p");
    parent.transform().SetPosition(c.parentPos);
    parent.transform().SetRotation(c.parentRot);
    parent.transform().SetLocalScale(c.parentScale);
    GameObject& child = GameObject::Create("c", &parent.transform());
    child.transform().SetLocalPosition(c.childLocal);
    ExpectNear(child.transform().position(), c.expectedWorld);
    // An object's own world position is the origin of its own space, whatever the parent does.
    ExpectNear(child.transform().InverseTransformPoint(child.transform().position()), Vector3{});
    // The world setter must undo the parent's placement. Under the last row's parent, (9,-3,0)
    // loses the offset to become (8,-3,0), is turned back to (-3,-8,0) and halved to a local
    // (-1.5,-4,0).
    child.transform().SetPosition({9, -3, 0});
    ExpectNear(child.transform().position(), {9, -3, 0});
  }
}

TEST_F(Engine_Transform, RotationUpAndRightFollowTheParentChain) {
  GameObject& parent = GameObject::Create("p");
  GameObject& child = GameObject::Create("c", &parent.transform());
  parent.transform().SetRotation(30);
  child.transform().SetLocalRotation(60);
  // Angles add along the chain, 30 + 60 = 90. Positive angles turn counterclockwise, so up (0,1)
  // becomes (-1,0) and right (1,0) becomes (0,1).
  EXPECT_NEAR(child.transform().rotation(), 90.0f, 1e-4f);
  EXPECT_NEAR(child.transform().up().x, -1.0f, 1e-5f);
  EXPECT_NEAR(child.transform().right().y, 1.0f, 1e-5f);
  // This sets the world angle, so the parent's 30 degrees do not show in the result, and -90 reads
  // back as 270.
  child.transform().SetRotation(-90);
  EXPECT_NEAR(child.transform().rotation(), 270.0f, 1e-4f);
  // Up points along (1,0) exactly when the world angle is 270, so the rotation must not change.
  child.transform().SetUp({1, 0});
  EXPECT_NEAR(child.transform().rotation(), 270.0f, 1e-4f);
}

TEST_F(Engine_Transform, SetParentKeepsWorldPlacementOrLocalValues) {
  GameObject& a = GameObject::Create("a");
  a.transform().SetPosition({10, 0, 0});
  a.transform().SetLocalScale({2, 2, 1});
  GameObject& b = GameObject::Create("b");
  b.transform().SetPosition({12, 0, 0});
  // By default the world placement is kept and the local values are recomputed: (12 - 10) / 2 = 1.
  // The world scale stays 1 under a parent scaled by 2.
  b.transform().SetParent(&a.transform());
  ExpectNear(b.transform().position(), {12, 0, 0});
  ExpectNear(b.transform().localPosition(), {1, 0, 0});
  ExpectNear(b.transform().lossyScale(), {1, 1, 1});
  // With false the local values are kept instead, so the local position (1,0,0) becomes the world
  // position.
  b.transform().SetParent(nullptr, false);
  ExpectNear(b.transform().position(), {1, 0, 0});
  EXPECT_EQ(b.transform().parent(), nullptr);
}

// World values are kept between reads: every change above a transform, made after a read,
// must show in the next read of it and of its descendants.
TEST_F(Engine_Transform, WorldValuesFollowChangesMadeAfterARead) {
  struct Case {
    const char* change;
    // A plain function pointer suffices because the lambdas capture nothing; the objects are made
    // anew for each case and passed in.
    void (*apply)(GameObject& root, GameObject& middle, GameObject& other);
    Vector3 leafPosition;
    float leafRotation;
    Vector3 leafScale;
  };
  // The leaf sits at local (1,1,0) under an unmoved middle. Under the other parent, turned 180
  // degrees at x = -10, it becomes (-1,-1,0) and lands at (-11,-1,0). The root turned by 90
  // degrees takes it to (-1,1,0).
  const Case cases[] = {
      {"root moved", [](GameObject& r, GameObject&, GameObject&) { r.transform().SetPosition({5, 0, 0}); },
       {6, 1, 0}, 0, {1, 1, 1}},
      {"root turned", [](GameObject& r, GameObject&, GameObject&) { r.transform().SetLocalRotation(90); },
       {-1, 1, 0}, 90, {1, 1, 1}},
      {"middle scaled", [](GameObject&, GameObject& m, GameObject&) { m.transform().SetLocalScale({2, 3, 1}); },
       {2, 3, 0}, 0, {2, 3, 1}},
      {"middle moved under another parent",
       [](GameObject&, GameObject& m, GameObject& o) { m.transform().SetParent(&o.transform(), false); },
       {-11, -1, 0}, 180, {1, 1, 1}},
      {"middle taken out of the hierarchy",
       [](GameObject&, GameObject& m, GameObject&) { m.transform().SetParent(nullptr, false); }, {1, 1, 0}, 0,
       {1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", &root.transform());
    GameObject& leaf = GameObject::Create("leaf", &middle.transform());
    // A separate root with its own offset and turn, so that a move under it changes both position
    // and rotation.
    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({-10, 0, 0});
    other.transform().SetLocalRotation(180);
    leaf.transform().SetLocalPosition({1, 1, 0});
    // Read everything first, so that each value has been worked out once.
    ExpectNear(leaf.transform().position(), {1, 1, 0});
    EXPECT_NEAR(leaf.transform().rotation(), 0.0f, 1e-4f);
    ExpectNear(middle.transform().lossyScale(), {1, 1, 1});
    ExpectNear(other.transform().position(), {-10, 0, 0});
    c.apply(root, middle, other);
    ExpectNear(leaf.transform().position(), c.leafPosition);
    EXPECT_NEAR(leaf.transform().rotation(), c.leafRotation, 1e-3f);
    ExpectNear(leaf.transform().lossyScale(), c.leafScale);
    // The inverse mapping must follow the change too: the leaf's new world position has to map
    // back to its own origin.
    ExpectNear(leaf.transform().InverseTransformPoint(c.leafPosition), {});
    // The leaf's local position, mapped by the middle, must give the same point, which shows that
    // the middle's values are up to date and not just the leaf's.
    ExpectNear(middle.transform().TransformPoint({1, 1, 0}), c.leafPosition);
  }
}

TEST_F(Engine_Transform, SiblingOrderAndCycleRefusal) {
  GameObject& p = GameObject::Create("p");
  GameObject& x = GameObject::Create("x", &p.transform());
  GameObject& y = GameObject::Create("y", &p.transform());
  GameObject& z = GameObject::Create("z", &p.transform());
  // The order becomes z, x, y, so x moves from index 0 to 1. Finding a child by name does not
  // depend on the order.
  z.transform().SetAsFirstSibling();
  EXPECT_EQ(p.transform().GetChild(0), &z.transform());
  EXPECT_EQ(x.transform().GetSiblingIndex(), 1);
  EXPECT_EQ(p.transform().Find("y"), &y.transform());
  // The move would make p and x each other's ancestor, and a walk up the parents would never end.
  // It is refused with a logged error, no exception, and p keeps its null parent.
  p.transform().SetParent(&x.transform());
  EXPECT_EQ(p.transform().parent(), nullptr) << "an object cannot move under its own descendant";
  EXPECT_TRUE(log().Contains("descendant", LogType::Error));
}

}  // namespace
}  // namespace engine
