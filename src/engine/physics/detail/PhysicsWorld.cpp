#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/detail/PhysicsSettings.h"

namespace engine {

namespace {
b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

template <typename T>
void EraseValue(std::vector<T>& v, T value) {
  auto it = std::find(v.begin(), v.end(), value);
  if (it != v.end()) v.erase(it);
}

// Removes the element at `pos` of a dense live list by moving the last one there.
template <typename Recs>
void SwapRemoveLive(std::vector<uint32_t>& live, Recs& recs, uint32_t pos) {
  uint32_t moved = live.back();
  live[pos] = moved;
  recs[moved].live = pos;
  live.pop_back();
}
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components torn down with the statics must still find it.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() {
  MakeRecordsAhead();
  MakeWorld();
  Engine::AddSystem(this);
}

void PhysicsWorld::MakeWorld() {
  Vector2 g = PhysicsSettings::Get().gravity;
  world_ = std::make_unique<b2World>(b2Vec2(g.x, g.y));
  // Sleeping bodies skip contact updates, which would hold back Enter events for triggers
  // placed on them; the game's crowds never rest anyway.
  world_->SetAllowSleeping(false);
  // Discrete contacts: nothing in the game moves far enough in one step to pass through a
  // collider, and the time-of-impact pass rescans every contact for each impact it finds,
  // which in a packed crowd costs as much as the rest of the step.
  world_->SetContinuousPhysics(false);
  world_->SetContactListener(this);
  world_->SetContactFilter(this);
}

void PhysicsWorld::Reset() {
  // Scenes are gone by now, so every component has left; forget any that did not.
  for (uint32_t ci : liveColliders_) colliders_[ci].collider->record_ = Collider2D::kNoRecord;
  for (uint32_t bi : liveBodies_) {
    if (Rigidbody2D* rb = bodies_[bi].rigidbody) rb->body_ = Rigidbody2D::kNoBody;
  }
  world_.reset();
  ClearRecords();
  std::fill(bodyPtrs_.begin(), bodyPtrs_.end(), nullptr);
  freeBodies_.clear();
  liveBodies_.clear();
  stillBodies_.clear();
  stillOrder_ = true;
  freeColliders_.clear();
  liveColliders_.clear();
  pairs_.clear();
  freePairs_.clear();
  livePairCount_ = 0;
  ownPairs_.clear();
  stepEvents_.clear();
  MakeWorld();
}

void PhysicsWorld::MakeRecordsAhead() {
  bodies_.resize(kRecordsAhead);
  for (BodyRec& b : bodies_) b.colliders.reserve(2);
  bodyPtrs_.resize(kRecordsAhead);
  freeBodies_.reserve(kRecordsAhead);
  liveBodies_.reserve(kRecordsAhead);
  stillBodies_.reserve(kRecordsAhead);
  colliders_.resize(kRecordsAhead);
  for (ColliderRec& r : colliders_) {
    r.fixtures.reserve(2);
    r.pairs.reserve(kPairsReserved);
  }
  filters_.resize(kRecordsAhead);
  freeColliders_.reserve(kRecordsAhead);
  liveColliders_.reserve(kRecordsAhead);
  eventSides_.reserve((kRecordsAhead + 63) / 64);
  pairs_.reserve(2 * kRecordsAhead);
  freePairs_.reserve(2 * kRecordsAhead);
}

void PhysicsWorld::ClearRecords() {
  for (size_t i = 0; i < bodiesMade_; ++i) {
    std::vector<uint32_t> room = std::move(bodies_[i].colliders);
    room.clear();
    bodies_[i] = BodyRec{};
    bodies_[i].colliders = std::move(room);
  }
  for (size_t i = 0; i < collidersMade_; ++i) {
    ColliderRec& r = colliders_[i];
    std::vector<b2Fixture*> fixtures = std::move(r.fixtures);
    std::vector<uint32_t> pairs = std::move(r.pairs);
    fixtures.clear();
    pairs.clear();
    r = ColliderRec{};
    r.fixtures = std::move(fixtures);
    r.pairs = std::move(pairs);
  }
  bodiesMade_ = collidersMade_ = 0;
}

void PhysicsWorld::SetGravity(Vector2 g) { world_->SetGravity(b2Vec2(g.x, g.y)); }

// --- records -------------------------------------------------------------------------------

uint32_t PhysicsWorld::NewBody(Transform& follow, Rigidbody2D* rb, b2BodyType type) {
  const uint32_t index = TakeSlot(bodies_, freeBodies_, bodiesMade_);
  BodyRec& b = bodies_[index];
  Vector3 p = follow.position();
  float r = follow.rotation();
  bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(r);
  b2BodyDef def;
  def.type = type;
  if (finite) {
    def.position.Set(p.x, p.y);
    def.angle = r * Mathf::Deg2Rad;
  }
  def.userData.pointer = index;
  b.body = world_->CreateBody(&def);
  if (bodyPtrs_.size() < bodies_.size()) bodyPtrs_.resize(bodies_.size());
  bodyPtrs_[index] = b.body;
  b.follow = &follow;
  b.rigidbody = rb;
  b.type = type;
  b.frozen = rb ? rb->constraints() & kFreezePosition : 0;
  b.written = false;
  b.lastPos = {p.x, p.y};
  b.lastRot = r;
  b.colliders.clear();
  b.moveQueued = false;
  b.carried = false;
  b.fresh = true;
  b.warnedPlacement = false;
  b.live = static_cast<uint32_t>(liveBodies_.size());
  liveBodies_.push_back(index);
  b.still = false;
  TrackStill(index);
  return index;
}

void PhysicsWorld::TrackStill(uint32_t index) {
  BodyRec& b = bodies_[index];
  const bool still = b.live != kNone && b.type != b2_dynamicBody;
  if (still == b.still) return;
  b.still = still;
  if (still) {
    stillBodies_.push_back(index);
    // A body that joins the live list goes to its end, and so to the end of this one.
    if (b.live + 1 != liveBodies_.size()) stillOrder_ = false;
  } else {
    stillBodies_.erase(std::find(stillBodies_.begin(), stillBodies_.end(), index));
  }
}

const std::vector<uint32_t>& PhysicsWorld::StillBodies() {
  if (!stillOrder_) {
    std::sort(stillBodies_.begin(), stillBodies_.end(), [&](uint32_t x, uint32_t y) { return bodies_[x].live < bodies_[y].live; });
    stillOrder_ = true;
  }
  return stillBodies_;
}

void PhysicsWorld::FreeBody(uint32_t index) {
  BodyRec& b = bodies_[index];
  world_->DestroyBody(b.body);
  b.body = nullptr;
  bodyPtrs_[index] = nullptr;
  b.follow = nullptr;
  b.rigidbody = nullptr;
  b.colliders.clear();
  SwapRemoveLive(liveBodies_, bodies_, b.live);
  b.live = kNone;
  TrackStill(index);
  stillOrder_ = false;  // the swap moved the last live body
  freeBodies_.push_back(index);
}

uint32_t PhysicsWorld::NewColliderRec(Collider2D& c) {
  const uint32_t index = TakeSlot(colliders_, freeColliders_, collidersMade_);
  ColliderRec& r = colliders_[index];
  r.collider = &c;
  r.object = &c.gameObject();
  r.bodyObject = nullptr;
  r.transform = &c.transform();
  r.rigidbody = nullptr;
  r.owner.reset();
  r.body = kNone;
  r.fixtures.clear();
  r.pairs.clear();
  // Room for a crowded collider's pairs up front: growing it would allocate mid-step.
  if (r.pairs.capacity() < kPairsReserved) r.pairs.reserve(kPairsReserved);
  r.trigger = c.isTrigger();
  r.layer = c.gameObject().layer();
  r.exclude = static_cast<uint32_t>(c.excludeLayers());
  r.callbackLayers = static_cast<uint32_t>(c.callbackLayers());
  SetFilter(index);
  r.stamp = 0;
  r.live = static_cast<uint32_t>(liveColliders_.size());
  liveColliders_.push_back(index);
  c.record_ = index;
  return index;
}

void PhysicsWorld::FreeColliderRec(uint32_t index) {
  ColliderRec& r = colliders_[index];
  r.collider->record_ = Collider2D::kNoRecord;
  r.collider = nullptr;
  r.owner.reset();
  SwapRemoveLive(liveColliders_, colliders_, r.live);
  r.live = kNone;
  freeColliders_.push_back(index);
}

Rigidbody2D* PhysicsWorld::FindOwner(const Collider2D& c) const {
  for (const GameObject* g = &c.gameObject(); g; g = g->parent()) {
    if (auto* rb = g->GetComponent<Rigidbody2D>()) return rb;
  }
  return nullptr;
}

// --- attach and detach -----------------------------------------------------------------------

void PhysicsWorld::Attach(uint32_t col) {
  ColliderRec& r = colliders_[col];
  if (Rigidbody2D* owner = r.owner.get()) {
    if (owner->body_ == Rigidbody2D::kNoBody) return;  // parked until its body is enabled
    r.body = owner->body_;
  } else {
    r.body = NewBody(r.collider->transform(), nullptr, b2_staticBody);
  }
  bodies_[r.body].colliders.push_back(col);
  Rigidbody2D* rb = bodies_[r.body].rigidbody;
  r.rigidbody = rb;
  r.bodyObject = rb && &rb->gameObject() != r.object ? &rb->gameObject() : nullptr;
  // The object may have changed layers while its collider was out of the simulation, when
  // the per-step check passes it by.
  if (r.object->layer() != r.layer) {
    r.layer = r.object->layer();
    SetFilter(col);
  }
  BuildFixtures(col);
  ApplyMass(r.body);
}

void PhysicsWorld::Detach(uint32_t col, Events& exits) {
  EndPairsOf(col, exits);
  DestroyFixtures(col);
  ColliderRec& r = colliders_[col];
  if (r.body == kNone) return;
  uint32_t body = r.body;
  r.body = kNone;
  r.rigidbody = nullptr;
  EraseValue(bodies_[body].colliders, col);
  if (bodies_[body].rigidbody) {
    ApplyMass(body);
  } else {
    FreeBody(body);
  }
}

void PhysicsWorld::BuildFixtures(uint32_t col) {
  ColliderRec& r = colliders_[col];
  BodyRec& b = bodies_[r.body];
  Collider2D& c = *r.collider;
  b2Transform rel;
  rel.SetIdentity();
  r.childOfBody = b.follow != &c.transform();
  if (r.childOfBody) RelativeFrame(r, b, rel);
  r.builtRel = rel;
  Vector3 s = c.transform().lossyScale();
  r.builtScale = {s.x, s.y};
  buildShapes_.Reset(rel, r.trigger);
  c.BuildShapes({s.x, s.y}, buildShapes_);
  for (size_t i = 0; i < buildShapes_.size(); ++i) {
    b2FixtureDef def;
    def.shape = &buildShapes_[i];
    def.isSensor = r.trigger;
    // Triggers carry no mass; solids share the body's mass by area (see ApplyMass).
    def.density = r.trigger ? 0.0f : 1.0f;
    def.friction = 0.4f;
    def.userData.pointer = col;
    r.fixtures.push_back(b.body->CreateFixture(&def));
  }
}

void PhysicsWorld::DestroyFixtures(uint32_t col) {
  ColliderRec& r = colliders_[col];
  if (r.body != kNone) {
    b2Body* body = bodies_[r.body].body;
    for (b2Fixture* f : r.fixtures) body->DestroyFixture(f);
  }
  r.fixtures.clear();
}

void PhysicsWorld::RelativeFrame(const ColliderRec& c, const BodyRec& b, b2Transform& rel) const {
  Vector3 cp = c.collider->transform().position();
  Vector3 bp = b.follow->position();
  float br = b.follow->rotation();
  Vector2 d = Vector2{cp.x - bp.x, cp.y - bp.y}.Rotated(-br);
  rel.Set(b2Vec2(d.x, d.y), (c.collider->transform().rotation() - br) * Mathf::Deg2Rad);
}

void PhysicsWorld::ApplyMass(uint32_t index) {
  BodyRec& b = bodies_[index];
  Rigidbody2D* rb = b.rigidbody;
  if (!rb || b.body->GetType() != b2_dynamicBody) return;
  // The explicit mass, placed and spread like the solid shapes (unit density) would be.
  b2MassData sum{0.0f, b2Vec2_zero, 0.0f};
  for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2MassData md;
    f->GetShape()->ComputeMass(&md, 1.0f);
    sum.mass += md.mass;
    sum.center += md.mass * md.center;
    sum.I += md.I;
  }
  b2MassData out;
  out.mass = rb->mass_;
  if (sum.mass > b2_epsilon) {
    out.center = (1.0f / sum.mass) * sum.center;
    out.I = sum.I * (rb->mass_ / sum.mass);
  } else {
    // No solid area: a disc of half a unit.
    out.center = b2Vec2_zero;
    out.I = 0.125f * rb->mass_;
  }
  b.body->SetMassData(&out);
}

void PhysicsWorld::SnapshotBody(Rigidbody2D& rb, const b2Body& body) const {
  b2Vec2 v = body.GetLinearVelocity();
  rb.velocity_ = {v.x, v.y};
  rb.angularVelocity_ = body.GetAngularVelocity() * Mathf::Rad2Deg;
}

// --- components ------------------------------------------------------------------------------

PhysicsWorld::Events& PhysicsWorld::ScratchEvents() {
  if (scratchDepth_ == scratch_.size()) scratch_.emplace_back();
  Events& v = scratch_[scratchDepth_++];
  v.clear();
  return v;
}

void PhysicsWorld::ReleaseScratch() { --scratchDepth_; }

void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c.record_ != Collider2D::kNoRecord) return;
  uint32_t col = NewColliderRec(c);
  colliders_[col].owner = FindOwner(c);
  Attach(col);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  if (c.record_ == Collider2D::kNoRecord) return;
  Events& exits = ScratchEvents();
  uint32_t col = c.record_;
  Detach(col, exits);
  FreeColliderRec(col);
  Deliver(exits, 0);
  ReleaseScratch();
}

void PhysicsWorld::RebuildCollider(Collider2D& c) {
  if (c.record_ == Collider2D::kNoRecord) return;
  uint32_t col = c.record_;
  if (colliders_[col].body == kNone) return;
  // Pairs stay: contacts the new shapes still make carry on without Exit and Enter.
  DestroyFixtures(col);
  BuildFixtures(col);
  ApplyMass(colliders_[col].body);
}

void PhysicsWorld::RefilterCollider(Collider2D& c) {
  if (c.record_ == Collider2D::kNoRecord) return;
  ColliderRec& r = colliders_[c.record_];
  r.exclude = static_cast<uint32_t>(c.excludeLayers());
  r.layer = c.gameObject().layer();
  r.callbackLayers = static_cast<uint32_t>(c.callbackLayers());
  SetFilter(c.record_);
  for (b2Fixture* f : r.fixtures) f->Refilter();
}

void PhysicsWorld::RefilterAll() {
  for (uint32_t ci : liveColliders_) {
    for (b2Fixture* f : colliders_[ci].fixtures) f->Refilter();
  }
}

void PhysicsWorld::ReattachCollider(Collider2D& c) {
  if (c.record_ == Collider2D::kNoRecord) return;
  Events& exits = ScratchEvents();
  uint32_t col = c.record_;
  Detach(col, exits);
  colliders_[col].trigger = c.isTrigger();
  colliders_[col].owner = FindOwner(c);
  Attach(col);
  Deliver(exits, 0);
  ReleaseScratch();
}

void PhysicsWorld::ForgetCollider(Collider2D& c) {
  if (c.record_ == Collider2D::kNoRecord) return;
  Events& unheard = ScratchEvents();
  Detach(c.record_, unheard);
  FreeColliderRec(c.record_);
  ReleaseScratch();
}

void PhysicsWorld::ForgetBody(Rigidbody2D& rb) {
  if (rb.body_ != Rigidbody2D::kNoBody) {
    Events& unheard = ScratchEvents();
    uint32_t index = rb.body_;
    while (!bodies_[index].colliders.empty()) Detach(bodies_[index].colliders.back(), unheard);
    FreeBody(index);
    rb.body_ = Rigidbody2D::kNoBody;
    ReleaseScratch();
  }
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  if (rb.body_ != Rigidbody2D::kNoBody) return;
  uint32_t index = NewBody(rb.transform(), &rb, ToBox2D(rb.bodyType_));
  rb.body_ = index;
  ApplyBodySettings(rb);
  b2Body* body = bodies_[index].body;
  body->SetLinearVelocity(b2Vec2(rb.velocity_.x, rb.velocity_.y));
  body->SetAngularVelocity(rb.angularVelocity_ * Mathf::Deg2Rad);

  // Take over the colliders below that belong to this body: parked ones, and static ones
  // made before the body was added.
  Events& exits = ScratchEvents();
  // A pooled object's body comes back often: its colliders are listed in a kept list (no game
  // code runs in the loop, so the list is never needed twice at once).
  rb.gameObject().GetComponentsInChildren(bodyColliders_);
  for (Collider2D* c : bodyColliders_) {
    if (c->record_ == Collider2D::kNoRecord || FindOwner(*c) != &rb) continue;
    uint32_t col = c->record_;
    if (colliders_[col].body == index) continue;  // already here
    Detach(col, exits);
    colliders_[col].owner = &rb;
    Attach(col);
  }
  ApplyMass(index);
  Deliver(exits, 0);
  ReleaseScratch();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  if (rb.body_ == Rigidbody2D::kNoBody) return;
  uint32_t index = rb.body_;
  SnapshotBody(rb, *bodies_[index].body);
  Events& exits = ScratchEvents();
  // The colliders stay parked on this body until it is enabled again or destroyed.
  while (!bodies_[index].colliders.empty()) Detach(bodies_[index].colliders.back(), exits);
  FreeBody(index);
  rb.body_ = Rigidbody2D::kNoBody;
  Deliver(exits, 0);
  ReleaseScratch();
}

void PhysicsWorld::BodyDestroyed(Rigidbody2D& rb) {
  RemoveBody(rb);
  // Colliders parked on it move to the next body up, or become static.
  Events& exits = ScratchEvents();
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true)) {
    if (c->record_ == Collider2D::kNoRecord || colliders_[c->record_].owner != &rb) continue;
    colliders_[c->record_].owner = FindOwner(*c);
    Attach(c->record_);
  }
  Deliver(exits, 0);
  ReleaseScratch();
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D& rb) {
  b2Body* body = BodyOf(rb);
  if (!body) return;
  b2BodyType type = ToBox2D(rb.bodyType_);
  if (body->GetType() != type) body->SetType(type);
  BodyRec& rec = bodies_[rb.body_];
  rec.type = type;
  TrackStill(rb.body_);
  rec.frozen = rb.constraints_ & kFreezePosition;
  body->SetLinearDamping(rb.drag_);
  body->SetAngularDamping(rb.angularDrag_);
  body->SetGravityScale(rb.gravityScale_);
  body->SetFixedRotation((rb.constraints_ & kFreezeRotation) != 0);
  ApplyMass(rb.body_);
}

void PhysicsWorld::QueueMove(Rigidbody2D& rb, Vector2 target) {
  if (rb.body_ == Rigidbody2D::kNoBody) return;
  BodyRec& b = bodies_[rb.body_];
  b.moveQueued = true;
  b.moveTarget.Set(target.x, target.y);
}

b2Body* PhysicsWorld::BodyOf(const Rigidbody2D& rb) const {
  return rb.body_ == Rigidbody2D::kNoBody ? nullptr : bodyPtrs_[rb.body_];
}

Rigidbody2D* PhysicsWorld::RigidbodyOf(const Collider2D& c) const {
  if (c.record_ == Collider2D::kNoRecord) return nullptr;
  const ColliderRec& r = colliders_[c.record_];
  return r.body == kNone ? nullptr : bodies_[r.body].rigidbody;
}

bool PhysicsWorld::ColliderSimulated(const Collider2D& c) const {
  return c.record_ != Collider2D::kNoRecord && colliders_[c.record_].body != kNone;
}

}  // namespace engine
