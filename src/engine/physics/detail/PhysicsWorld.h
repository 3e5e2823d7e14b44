#pragma once
// Engine-internal: the one Box2D world behind the physics components. Only files in
// src/engine/physics/ include this.
#include <box2d/box2d.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ShapeSet.h"

namespace engine {

class Transform;

// Records live in slot vectors so that Box2D user data and the components can name them
// by index; every per-step walk goes over dense lists of live indices.
class PhysicsWorld final : public EngineSystem, b2ContactListener, b2ContactFilter {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;
  static constexpr size_t kPairsReserved = 16;
  // Body and collider records made with the world, with room in their lists, so that a crowd
  // coming in mid-run takes slots instead of growing them.
  static constexpr size_t kRecordsAhead = 4096;

  // The world; made (and added to the frame loop) on first use, never destroyed.
  static PhysicsWorld& Get();

  int order() const override { return -100; }
  void FixedStep(float dt) override;
  void Reset() override;

  // --- components ------------------------------------------------------------------------
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  void RebuildCollider(Collider2D& c);
  void RefilterCollider(Collider2D& c);
  // Leaves the simulation and enters it again: every overlap ends, the new ones start.
  void ReattachCollider(Collider2D& c);
  // Teardown without OnDisable (process exit): no events, no hierarchy walks.
  void ForgetCollider(Collider2D& c);
  void ForgetBody(Rigidbody2D& rb);
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void BodyDestroyed(Rigidbody2D& rb);
  void ApplyBodySettings(Rigidbody2D& rb);
  void ApplyMass(uint32_t body);
  void QueueMove(Rigidbody2D& rb, Vector2 target);

  b2Body* BodyOf(const Rigidbody2D& rb) const;
  Rigidbody2D* RigidbodyOf(const Collider2D& c) const;
  bool ColliderSimulated(const Collider2D& c) const;

  // --- steps and settings -----------------------------------------------------------------
  void SyncTransforms();
  void RefilterAll();
  void SetGravity(Vector2 g);

  // --- queries (PhysicsQueries.cpp) -----------------------------------------------------
  struct QueryMask {
    int layers = -1;
    bool triggers = true;
    const Collider2D* exclude = nullptr;  // and everything on its body
  };
  // Calls `sink` for each collider overlapping `shapes` at `xf`; `sink` returns false to stop.
  template <typename Sink>
  void Overlap(const ShapeSet& shapes, const b2Transform& xf, const QueryMask& mask, Sink&& sink);
  template <typename Sink>
  void OverlapPoint(Vector2 p, const QueryMask& mask, Sink&& sink);
  // Calls `sink(fixture, collider, layer)` for each fixture whose shape overlaps the circle
  // (OverlapRegion): one call per fixture, in the broad phase's order.
  template <typename Sink>
  void GatherCircle(Vector2 center, float radius, const QueryMask& mask, Sink&& sink);
  // A collider's layer as queries see it.
  int QueryLayer(uint32_t record) const;
  // Physics2D::OverlapsCircle.
  bool OverlapsCircle(const Collider2D& c, Vector2 center, float radius) const;
  // Calls `sink(collider, point, normal, fraction)` for each fixture the segment p1-p2 hits;
  // `sink` returns what b2RayCastCallback::ReportFixture would (-1 skip, 0 stop, f clip, 1 go on).
  template <typename Sink>
  void RayCast(b2Vec2 p1, b2Vec2 p2, const QueryMask& mask, Sink&& sink);
  // The shapes of `c` in world space; false when it has none.
  bool WorldShapes(const Collider2D& c, ShapeSet& out, b2Transform& xf) const;
  b2World& world() { return *world_; }

  // --- contacts of a collision pair (Collision2D) ------------------------------------------
  int Contacts(const Collider2D& self, const Collider2D& other, std::span<ContactPoint2D> out, int skip) const;

  // --- introspection for tests ------------------------------------------------------------
  int bodyCount() const { return world_ ? world_->GetBodyCount() : 0; }
  int pairCount() const { return livePairCount_; }

 private:
  struct BodyRec {
    b2Body* body = nullptr;
    Transform* follow = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: the own static body of one collider
    Vector2 lastPos;
    float lastRot = 0.0f;
    std::vector<uint32_t> colliders;
    uint32_t live = kNone;
    b2BodyType type = b2_staticBody;  // the body's Box2D type, kept here for the per-step walks
    uint32_t frozen = 0;   // the rigidbody's frozen position axes
    // Where the last write-back put the transform (valid while `written`).
    bool written = false;
    b2Vec2 writtenPos{0.0f, 0.0f};
    float writtenAngle = 0.0f;
    bool moveQueued = false;
    bool carried = false;  // moved by velocity this step, to where code put it
    bool fresh = true;     // made since the last sync of transforms into bodies
    b2Vec2 moveTarget{0.0f, 0.0f};
    b2Vec2 keepVelocity{0.0f, 0.0f};
    b2Vec2 frozenAt{0.0f, 0.0f};
    bool warnedPlacement = false;
    bool still = false;  // listed in stillBodies_
  };
  struct ColliderRec {
    // What every step's check of scales and layers reads, together at the front.
    Collider2D* collider = nullptr;
    Transform* transform = nullptr;
    uint32_t body = kNone;  // attached body record; kNone while parked
    int layer = 0;
    Vector2 builtScale;
    b2Transform builtRel;  // collider frame in body space (child colliders)
    bool childOfBody = false;
    bool trigger = false;
    Ref<Rigidbody2D> owner;  // the body it belongs to, maybe disabled (then parked)
    GameObject* object = nullptr;
    GameObject* bodyObject = nullptr;  // its body's, where that is another object
    Rigidbody2D* rigidbody = nullptr;  // of the attached body, null for a static collider
    std::vector<b2Fixture*> fixtures;
    std::vector<uint32_t> pairs;
    uint32_t exclude = 0;
    uint32_t callbackLayers = ~0u;
    uint32_t stamp = 0;  // last query that reported it
    uint32_t live = kNone;
  };
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct PairRec {
    uint32_t a = kNone, b = kNone;  // collider records; kNone: a free slot
    Collider2D* colliderA = nullptr;  // theirs, kept here to spare a lookup per event
    Collider2D* colliderB = nullptr;
    uint32_t inA = 0, inB = 0;      // positions in their pair lists
    uint32_t generation = 0;
    uint32_t contacts = 0;  // touching Box2D contacts between their fixtures
    bool own = false;       // found by the engine's own query this step
    uint8_t entered = 0;    // sides (1: a, 2: b) past Enter, whether they heard it or not
    uint8_t heard = 0;      // sides that took Enter (their callback layers took the other's) and not yet Exit
    uint8_t listens = 0;    // sides whose callback layers took the other's layer when it began
    uint8_t pending = 0;    // sides with an event in the step's array, while it is gathered
    bool staying = false;   // past Enter on both sides when the step's events were gathered
    bool trigger = false;
  };
  // One event for the sides it names (1: a, 2: b; a first). Its parties are named by handles,
  // as an Exit may outlive their records; an Enter or Stay also names its pair, and is stale
  // once a callback has ended that pair (the Exit then went out instead).
  struct ContactEvent {
    Phase phase;
    bool trigger;
    uint8_t sides;
    uint32_t pair = kNone;
    uint32_t generation = 0;
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;
  };
  using Events = std::vector<ContactEvent>;

  PhysicsWorld();
  void MakeWorld();
  // A free slot of `slots`, reused or new.
  template <typename T>
  static uint32_t TakeSlot(std::vector<T>& slots, std::vector<uint32_t>& free) {
    if (!free.empty()) {
      uint32_t index = free.back();
      free.pop_back();
      return index;
    }
    slots.emplace_back();
    return static_cast<uint32_t>(slots.size() - 1);
  }
  // The same for slots made ahead: the first `made` are in use or free, the rest wait untouched,
  // so records are numbered as they would be without the stock.
  template <typename T>
  static uint32_t TakeSlot(std::vector<T>& slots, std::vector<uint32_t>& free, size_t& made) {
    if (!free.empty()) return TakeSlot(slots, free);
    if (made == slots.size()) slots.emplace_back();
    return static_cast<uint32_t>(made++);
  }
  void MakeRecordsAhead();
  // Every record back to as made, keeping its lists' room.
  void ClearRecords();

  // Records (PhysicsWorld.cpp).
  uint32_t NewBody(Transform& follow, Rigidbody2D* rb, b2BodyType type);
  void FreeBody(uint32_t index);
  uint32_t NewColliderRec(Collider2D& c);
  void FreeColliderRec(uint32_t index);
  Rigidbody2D* FindOwner(const Collider2D& c) const;
  void Attach(uint32_t col);
  void Detach(uint32_t col, Events& exits);
  void BuildFixtures(uint32_t col);
  void DestroyFixtures(uint32_t col);
  // Where a child collider's object sits in its body's frame.
  void RelativeFrame(const ColliderRec& c, const BodyRec& b, b2Transform& rel) const;
  void SnapshotBody(Rigidbody2D& rb, const b2Body& body) const;

  // Steps (PhysicsStep.cpp).
  void SyncBodies(float carryStep = 0.0f);
  void SyncColliders();
  void PrepareBodies(float dt);
  void WriteBack();

  // Pairs and events (PhysicsContacts.cpp).
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  // By collider record, from the packed layer filters.
  bool LayersCollide(uint32_t a, uint32_t b) const;
  uint32_t FindPair(uint32_t a, uint32_t b) const;
  uint32_t FindOrMakePair(uint32_t a, uint32_t b);
  uint8_t Listens(uint32_t a, uint32_t b) const;
  void RemovePair(uint32_t pair);
  void EndPairsOf(uint32_t col, Events& exits);
  ContactEvent MakeEvent(Phase phase, uint32_t pair, uint8_t sides) const;
  // The callbacks the objects that hear collider `col` define.
  uint8_t CallbacksOf(uint32_t col) const;
  void FindOwnOverlaps();
  // The step's events: the ended pairs' Exits, then each collider's Enters and Stays.
  void DispatchEvents();
  void Deliver(const Events& events, size_t from);
  void Deliver(const ContactEvent& e);
  static void Hear(Component& c, Phase phase, Collider2D* other);
  static void Hear(Component& c, Phase phase, const Collision2D& collision);
  Events& ScratchEvents();
  void ReleaseScratch();

  std::unique_ptr<b2World> world_;
  std::vector<BodyRec> bodies_;
  // Each record's Box2D body, packed apart: games set velocities on every body every step.
  std::vector<b2Body*> bodyPtrs_;
  std::vector<uint32_t> freeBodies_, liveBodies_;
  size_t bodiesMade_ = 0;  // records of bodies_ handed out at least once
  // The live bodies that are not dynamic (Box2D pairs none of them among themselves), which
  // the own-overlap search walks, kept in the live list's order; `stillOrder_` false once the
  // live list was reordered.
  std::vector<uint32_t> stillBodies_;
  bool stillOrder_ = true;
  void TrackStill(uint32_t body);
  const std::vector<uint32_t>& StillBodies();
  std::vector<ColliderRec> colliders_;
  // Each collider's layer and excluded layers, by record, packed apart from the records: the
  // contact filter reads them for every new pair in a crowd.
  struct LayerFilter {
    uint32_t layer = 0;
    uint32_t exclude = 0;
  };
  std::vector<LayerFilter> filters_;
  void SetFilter(uint32_t record);
  std::vector<uint32_t> freeColliders_, liveColliders_;
  size_t collidersMade_ = 0;
  std::vector<PairRec> pairs_;
  std::vector<uint32_t> freePairs_, ownPairs_;
  int livePairCount_ = 0;
  // A bit per collider record: with an event in the step being gathered.
  std::vector<uint64_t> eventSides_;
  Events stepEvents_;
  // Exit lists by nesting depth: a callback may disable a collider while others are delivered.
  std::deque<Events> scratch_;  // deque: growing keeps references
  size_t scratchDepth_ = 0;
  ShapeSet buildShapes_;
  uint32_t queryStamp_ = 0;
  uint64_t seenLayerChanges_ = 0;  // GameObject::layerChanges() at the last check
  struct StillShape {
    b2AABB box;
    uint32_t layerBit;
    b2Fixture* fixture;
  };
  std::vector<StillShape> stillFixtures_;  // FindOwnOverlaps' scratch
  std::vector<Collider2D*> bodyColliders_;  // AddBody's scratch
};

}  // namespace engine

#include "engine/physics/detail/PhysicsQueries.inl"
