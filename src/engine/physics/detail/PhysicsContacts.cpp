#include <algorithm>
#include <bit>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/PhysicsSettings.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

using physics_detail::RecordOf;

// --- Box2D callbacks: bookkeeping only, no game code runs in here --------------------------

void PhysicsWorld::BeginContact(b2Contact* contact) {
  const uint32_t a = RecordOf(contact->GetFixtureA()), b = RecordOf(contact->GetFixtureB());
  // Sides that both keep quiet about each other's layers never raise an event for this
  // contact, so it needs no pair: most of a crowd's contacts are such.
  if (Listens(a, b) == 0) return;
  uint32_t pair = FindOrMakePair(a, b);
  ++pairs_[pair].contacts;
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  // Pairs of a collider that left the simulation are gone before its fixtures are.
  uint32_t pair = FindPair(RecordOf(contact->GetFixtureA()), RecordOf(contact->GetFixtureB()));
  if (pair != kNone && pairs_[pair].contacts > 0) --pairs_[pair].contacts;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) { return LayersCollide(RecordOf(a), RecordOf(b)); }

void PhysicsWorld::SetFilter(uint32_t record) {
  if (filters_.size() < colliders_.size()) filters_.resize(colliders_.size());
  filters_[record] = {static_cast<uint32_t>(colliders_[record].layer), colliders_[record].exclude};
}

bool PhysicsWorld::LayersCollide(uint32_t a, uint32_t b) const {
  const LayerFilter& fa = filters_[a];
  const LayerFilter& fb = filters_[b];
  const uint32_t bitA = 1u << fa.layer, bitB = 1u << fb.layer;
  return (PhysicsSettings::Get().collides[fa.layer] & bitB) != 0 && (fa.exclude & bitB) == 0 && (fb.exclude & bitA) == 0;
}

// --- pairs ------------------------------------------------------------------------------------

uint32_t PhysicsWorld::FindPair(uint32_t a, uint32_t b) const {
  // A collider has few pairs, except large triggers: search the shorter list.
  const std::vector<uint32_t>& la = colliders_[a].pairs;
  const std::vector<uint32_t>& lb = colliders_[b].pairs;
  const std::vector<uint32_t>& list = la.size() <= lb.size() ? la : lb;
  for (uint32_t id : list) {
    const PairRec& p = pairs_[id];
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return id;
  }
  return kNone;
}

uint32_t PhysicsWorld::FindOrMakePair(uint32_t a, uint32_t b) {
  uint32_t id = FindPair(a, b);
  if (id != kNone) return id;
  // Sides in creation order, so delivery order does not hang on Box2D's fixture order.
  if (colliders_[a].collider->GetInstanceID() > colliders_[b].collider->GetInstanceID()) std::swap(a, b);
  id = TakeSlot(pairs_, freePairs_);
  PairRec& p = pairs_[id];
  p.a = a;
  p.b = b;
  p.colliderA = colliders_[a].collider;
  p.colliderB = colliders_[b].collider;
  p.inA = static_cast<uint32_t>(colliders_[a].pairs.size());
  colliders_[a].pairs.push_back(id);
  p.inB = static_cast<uint32_t>(colliders_[b].pairs.size());
  colliders_[b].pairs.push_back(id);
  ++livePairCount_;
  p.contacts = 0;
  p.stamp = 0;
  p.own = false;
  p.entered = 0;
  p.heard = 0;
  p.listens = Listens(a, b);
  p.trigger = colliders_[a].trigger || colliders_[b].trigger;
  return id;
}

uint8_t PhysicsWorld::Listens(uint32_t a, uint32_t b) const {
  const ColliderRec& ra = colliders_[a];
  const ColliderRec& rb = colliders_[b];
  return static_cast<uint8_t>(((ra.callbackLayers >> rb.layer) & 1u) | (((rb.callbackLayers >> ra.layer) & 1u) << 1));
}

void PhysicsWorld::RemovePair(uint32_t id) {
  auto unlink = [&](uint32_t col, uint32_t pos) {
    std::vector<uint32_t>& list = colliders_[col].pairs;
    uint32_t moved = list.back();
    list[pos] = moved;
    list.pop_back();
    if (moved == id) return;
    PairRec& m = pairs_[moved];
    (m.a == col ? m.inA : m.inB) = pos;
  };
  PairRec& p = pairs_[id];
  unlink(p.a, p.inA);
  unlink(p.b, p.inB);
  --livePairCount_;
  ++p.generation;
  p.a = p.b = kNone;
  p.own = false;
  p.entered = 0;
  p.heard = 0;
  freePairs_.push_back(id);
}

PhysicsWorld::ExitEvent PhysicsWorld::MakeExit(const PairRec& p) const {
  const Collider2D* a = colliders_[p.a].collider;
  const Collider2D* b = colliders_[p.b].collider;
  return {p.trigger, p.heard, Ref<Collider2D>(const_cast<Collider2D*>(a)), Ref<Collider2D>(const_cast<Collider2D*>(b)),
          Ref<Rigidbody2D>(RigidbodyOf(*a)), Ref<Rigidbody2D>(RigidbodyOf(*b))};
}

void PhysicsWorld::EndPairsOf(uint32_t col, std::vector<ExitEvent>& exits) {
  std::vector<uint32_t>& list = colliders_[col].pairs;
  while (!list.empty()) {
    uint32_t id = list.back();
    if (pairs_[id].heard) exits.push_back(MakeExit(pairs_[id]));
    RemovePair(id);
  }
}

// --- overlaps Box2D leaves out ------------------------------------------------------------------

// Box2D makes contacts only where a dynamic body takes part. Triggers must also meet between
// kinematic and static bodies, so colliders on non-dynamic Rigidbody2Ds look for those here.
void PhysicsWorld::FindOwnOverlaps() {
  for (uint32_t id : ownPairs_) pairs_[id].own = false;
  ownPairs_.clear();
  // What the lookers meet, and of the fixtures Box2D does not pair among themselves those on
  // such layers: a collider whose layers meet none of them need not look at all, and the
  // rest (orbs lying about, mostly) are never looked at.
  const auto& collides = PhysicsSettings::Get().collides;
  const std::vector<uint32_t>& still = StillBodies();
  uint32_t wanted = 0;
  for (uint32_t bi : still) {
    if (!bodies_[bi].rigidbody) continue;
    for (uint32_t ci : bodies_[bi].colliders) wanted |= collides[static_cast<size_t>(colliders_[ci].layer)] & ~colliders_[ci].exclude;
  }
  stillFixtures_.clear();
  uint32_t present = 0;
  if (wanted != 0) {
    for (uint32_t bi : still) {
      for (uint32_t ci : bodies_[bi].colliders) {
        const uint32_t bit = 1u << colliders_[ci].layer;
        if (!(bit & wanted)) continue;
        present |= bit;
        for (b2Fixture* f : colliders_[ci].fixtures) stillFixtures_.push_back({f->GetAABB(0), bit, f});
      }
    }
  }
  // Few of them (the usual case beside a crowd): test them directly rather than walk a
  // broad phase full of dynamic bodies.
  constexpr size_t kDirect = 256;
  const bool direct = stillFixtures_.size() <= kDirect;
  for (uint32_t bi : still) {
    const BodyRec& b = bodies_[bi];
    if (!b.rigidbody) continue;
    for (uint32_t ci : b.colliders) {
      const ColliderRec& own = colliders_[ci];
      const uint32_t meets = collides[static_cast<size_t>(own.layer)] & ~own.exclude;
      if ((meets & present) == 0) continue;
      for (b2Fixture* mine : own.fixtures) {
        auto visit = [&](b2Fixture* other) {
          if (other->GetBody()->GetType() == b2_dynamicBody) return true;
          uint32_t cj = RecordOf(other);
          const ColliderRec& ri = colliders_[ci];
          const ColliderRec& rj = colliders_[cj];
          if (cj == ci || rj.body == bi) return true;
          if (!ri.trigger && !rj.trigger) return true;
          // Both sides looking: the lower record index takes the pair.
          if (bodies_[rj.body].rigidbody && cj < ci) return true;
          if (!LayersCollide(ci, cj)) return true;
          if (!b2TestOverlap(mine->GetShape(), 0, other->GetShape(), 0, b.body->GetTransform(),
                             other->GetBody()->GetTransform())) {
            return true;
          }
          uint32_t id = FindOrMakePair(ci, cj);
          if (!pairs_[id].own) {
            pairs_[id].own = true;
            ownPairs_.push_back(id);
          }
          return true;
        };
        const b2AABB& box = mine->GetAABB(0);
        if (direct) {
          // Packed boxes and layers: most of them are on layers this one does not meet.
          for (const StillShape& other : stillFixtures_) {
            if ((other.layerBit & meets) && b2TestOverlap(box, other.box)) visit(other.fixture);
          }
        } else {
          physics_detail::FixtureVisitor<decltype(visit)> query(visit);
          world_->QueryAABB(&query, box);
        }
      }
    }
  }
}

// --- events -------------------------------------------------------------------------------------

// Every pair first gets this step's event (or ends), then each collider delivers its side of
// its pairs: the hearers of one collider stay warm while it goes through them.
void PhysicsWorld::DispatchEvents() {
  ++dispatchStamp_;
  stepExits_.clear();
  const size_t words = (colliders_.size() + 63) / 64;
  sides_.assign(words, 0);
  busySides_.assign(words, 0);
  auto mark = [](std::vector<uint64_t>& bits, uint32_t col) { bits[col / 64] |= uint64_t{1} << (col % 64); };
  for (uint32_t id = 0; id < pairs_.size(); ++id) {
    PairRec& p = pairs_[id];
    if (p.a == kNone) continue;
    if (p.contacts > 0 || p.own) {
      p.stamp = dispatchStamp_;
      p.kind = p.entered == 3 ? Kind::Stay : Kind::Enter;
      mark(sides_, p.a);
      mark(sides_, p.b);
      if (p.kind == Kind::Enter) {
        colliders_[p.a].enterStamp = colliders_[p.b].enterStamp = dispatchStamp_;
        mark(busySides_, p.a);
        mark(busySides_, p.b);
      } else {
        const uint8_t kind = p.trigger ? kHearsTriggerStay : kHearsCollisionStay;
        if ((p.listens & 1) && (StayHearing(p.a) & kind)) mark(busySides_, p.a);
        if ((p.listens & 2) && (StayHearing(p.b) & kind)) mark(busySides_, p.b);
      }
      continue;
    }
    if (p.heard) stepExits_.push_back(MakeExit(p));
    RemovePair(id);
  }
  const uint64_t changes = GameObject::componentChanges();
  DeliverExits(stepExits_);
  // Only colliders with pairs have anything to hear, and callbacks make no pairs: visit
  // those, in record order, instead of every collider of a crowd. Of those, a side whose
  // pairs go on touching unheard (a crowd in a large trigger) has nothing to do either,
  // unless a callback changed some object's components meanwhile.
  for (size_t word = 0; word < sides_.size(); ++word) {
    for (uint64_t bits = sides_[word]; bits != 0; bits &= bits - 1) {
      const uint64_t bit = bits & (~bits + 1);
      if (!(busySides_[word] & bit) && GameObject::componentChanges() == changes) continue;
      DeliverSide(static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits))));
    }
  }
}

// Which kinds of Stay a collider's hearers take, from a packed cache that holds while no
// object's components change.
uint8_t PhysicsWorld::StayHearing(uint32_t col) {
  if (stayHearing_.size() < colliders_.size()) stayHearing_.resize(colliders_.size());
  StayCache& cache = stayHearing_[col];
  const uint64_t changes = GameObject::componentChanges();
  if (cache.valid && cache.seen == changes) return cache.kinds;
  uint8_t kinds = 0;
  for (Hearers& h : colliders_[col].hearers) {
    if (!h.object) continue;
    h.Refresh();
    if (h.hearsTriggerStay) kinds |= kHearsTriggerStay;
    if (h.hearsCollisionStay) kinds |= kHearsCollisionStay;
  }
  cache = {changes, kinds, true};
  return kinds;
}

void PhysicsWorld::ForgetStayHearing(uint32_t col) {
  if (col < stayHearing_.size()) stayHearing_[col].valid = false;
}

namespace {
enum class Phase { Enter, Stay, Exit };

// Every active and enabled component of `go`. An object being deactivated or destroyed hears
// nothing, whichever of its components is disabled first. Components added meanwhile are
// reached too; removal is deferred to the end of the frame, so indices stay valid.
template <typename Fn>
void ForComponents(GameObject* go, Fn&& fn) {
  if (!go || !go->activeInHierarchy()) return;
  const auto& comps = go->components();
  const Component* transform = &go->transform();  // has no physics callbacks
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (c != transform && (c->definedCallbacks() & Component::kPhysicsCallbacks) && c->isActiveAndEnabled()) {
      Lifecycle::Guard([&] { fn(*c); });
    }
  }
}

void Hear(Component& c, Phase phase, Collider2D* other) {
  switch (phase) {
    case Phase::Enter: c.OnTriggerEnter2D(other); break;
    case Phase::Stay: c.OnTriggerStay2D(other); break;
    case Phase::Exit: c.OnTriggerExit2D(other); break;
  }
}
void Hear(Component& c, Phase phase, const Collision2D& collision) {
  switch (phase) {
    case Phase::Enter: c.OnCollisionEnter2D(collision); break;
    case Phase::Stay: c.OnCollisionStay2D(collision); break;
    case Phase::Exit: c.OnCollisionExit2D(collision); break;
  }
}

void SendTrigger(GameObject* go, Phase phase, Collider2D* other) {
  ForComponents(go, [&](Component& c) { Hear(c, phase, other); });
}
void SendCollision(GameObject* go, Phase phase, const Collision2D& collision) {
  ForComponents(go, [&](Component& c) { Hear(c, phase, collision); });
}

Collision2D MakeCollision(Collider2D* self, Rigidbody2D* selfBody, Collider2D* other, Rigidbody2D* otherBody) {
  Collision2D c;
  c.collider = other;
  c.otherCollider = self;
  c.rigidbody = otherBody;
  c.otherRigidbody = selfBody;
  c.gameObject = &other->gameObject();
  c.transform = &other->transform();
  return c;
}

// The objects that hear about a collider: its own, and its body's where that differs.
GameObject* BodyObject(const Collider2D* c, const Rigidbody2D* rb) {
  return rb && &rb->gameObject() != &c->gameObject() ? &rb->gameObject() : nullptr;
}
}  // namespace

void PhysicsWorld::Hearers::Refresh() {
  // No object's components changed since the last look: spare the look at this one.
  const uint64_t changes = GameObject::componentChanges();
  if (version != UINT32_MAX && seen == changes) return;
  seen = changes;
  if (object->componentsVersion() == version) return;
  const auto& comps = object->components();
  list.clear();
  hearsTriggerStay = hearsCollisionStay = false;
  for (const auto& c : comps) {
    Component* comp = c.get();
    if (comp == &object->transform() || !(comp->definedCallbacks() & Component::kPhysicsCallbacks) ||
        dynamic_cast<Collider2D*>(comp) || dynamic_cast<Rigidbody2D*>(comp)) {
      continue;
    }
    list.push_back(comp);
    hearsTriggerStay = hearsTriggerStay || (comp->definedCallbacks() & Component::kTriggerStayCallback) != 0;
    hearsCollisionStay = hearsCollisionStay || (comp->definedCallbacks() & Component::kCollisionStayCallback) != 0;
  }
  version = object->componentsVersion();
}

void PhysicsWorld::DeliverSide(uint32_t col) {
  ColliderRec& r = colliders_[col];
  if (!r.collider || r.pairs.empty()) return;
  // Once a step: components added by a callback hear from the next step on.
  bool anyone = false, triggerStay = false, collisionStay = false;
  for (Hearers& h : r.hearers) {
    if (!h.object) continue;
    h.Refresh();
    anyone = anyone || !h.list.empty();
    triggerStay = triggerStay || h.hearsTriggerStay;
    collisionStay = collisionStay || h.hearsCollisionStay;
  }
  // Nothing begins on this side and nobody hears Stay: nothing to tell.
  if (!triggerStay && !collisionStay && r.enterStamp != dispatchStamp_) return;
  // A snapshot, since callbacks may end pairs and reorder the list. Pairs this side keeps
  // quiet about (nobody listens, or not to the other's layer) only move on from Enter, and
  // pairs that go on touching are left out where nobody hears their kind of Stay.
  sidePairs_.clear();
  for (uint32_t id : r.pairs) {
    PairRec& p = pairs_[id];
    const uint8_t bit = static_cast<uint8_t>(p.a == col ? 1 : 2);
    const bool current = p.stamp == dispatchStamp_;
    if (!anyone || !(p.listens & bit)) {
      if (current && p.kind == Kind::Enter) p.entered |= bit;
      if (!anyone && current && p.kind == Kind::Enter) p.heard |= bit;
      continue;
    }
    if (current && p.kind == Kind::Stay && !(p.trigger ? triggerStay : collisionStay)) continue;
    sidePairs_.push_back({id, p.generation});
  }
  for (size_t i = 0; i < sidePairs_.size(); ++i) {
    const SidePair sp = sidePairs_[i];
    for (int which = 0; which < 2; ++which) {
      // A callback may end the pair: its Exit has then gone out to the sides that heard
      // Enter, and the rest hear nothing.
      PairRec& p = pairs_[sp.pair];
      if (p.generation != sp.generation || p.stamp != dispatchStamp_) break;
      const uint8_t bit = static_cast<uint8_t>(p.a == col ? 1 : 2);
      if (p.kind == Kind::Enter) {
        p.entered |= bit;
        p.heard |= bit;
      }
      Deliver(col, which, sp, bit == 1 ? 0 : 1);
    }
  }
}

// One of the two objects that hear collider `col` (its own, its body's) gets its side of `p`.
void PhysicsWorld::Deliver(uint32_t col, int which, SidePair sp, int side) {
  const PairRec& p = pairs_[sp.pair];
  const ColliderRec& r = colliders_[col];
  const Hearers& h = r.hearers[which];
  if (!h.object || !h.object->activeInHierarchy()) return;
  Collider2D* self = side == 0 ? p.colliderA : p.colliderB;
  Collider2D* other = side == 0 ? p.colliderB : p.colliderA;
  const bool trigger = p.trigger;
  const Phase phase = p.kind == Kind::Enter ? Phase::Enter : Phase::Stay;
  Collision2D collision;
  if (!trigger) {
    const ColliderRec& o = colliders_[side == 0 ? p.b : p.a];
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = o.rigidbody;
    collision.otherRigidbody = r.rigidbody;
    collision.gameObject = o.hearers[0].object;
    collision.transform = o.transform;
  }
  // By index and fetched anew each time: a callback may add colliders, moving the records
  // (the list's storage stays; lists are only rebuilt at the start of a collider's turn).
  const size_t n = h.list.size();
  for (size_t k = 0; k < n; ++k) {
    // Once a callback has ended the pair, the rest of this object heard its Exit instead.
    if (pairs_[sp.pair].generation != sp.generation) return;
    Component& c = *colliders_[col].hearers[which].list[k];
    if (!c.isActiveAndEnabled()) continue;
    if (trigger) {
      Lifecycle::Guard([&] { Hear(c, phase, other); });
    } else {
      Lifecycle::Guard([&] { Hear(c, phase, collision); });
    }
  }
}

void PhysicsWorld::DeliverExits(std::vector<ExitEvent>& exits) {
  for (size_t n = 0; n < exits.size(); ++n) {
    const ExitEvent e = exits[n];
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) continue;
    Rigidbody2D* ra = e.bodyA.get();
    Rigidbody2D* rb = e.bodyB.get();
    GameObject* targets[4] = {&a->gameObject(), BodyObject(a, ra), &b->gameObject(), BodyObject(b, rb)};
    for (int i = 0; i < 4; ++i) {
      const bool sideA = i < 2;
      if (!targets[i] || (e.sides & (sideA ? 1 : 2)) == 0) continue;
      if (e.trigger) {
        SendTrigger(targets[i], Phase::Exit, sideA ? b : a);
      } else {
        Collision2D c = sideA ? MakeCollision(a, ra, b, rb) : MakeCollision(b, rb, a, ra);
        SendCollision(targets[i], Phase::Exit, c);
      }
    }
  }
}

// --- contact points ------------------------------------------------------------------------------

int PhysicsWorld::Contacts(const Collider2D& self, const Collider2D& other, std::span<ContactPoint2D> out,
                           int skip) const {
  if (self.record_ == Collider2D::kNoRecord || other.record_ == Collider2D::kNoRecord) return 0;
  const ColliderRec& rs = colliders_[self.record_];
  if (rs.body == kNone) return 0;
  const bool countOnly = out.empty();
  int seen = 0, written = 0;
  for (b2ContactEdge* e = bodies_[rs.body].body->GetContactList(); e; e = e->next) {
    b2Contact* k = e->contact;
    if (!k->IsTouching()) continue;
    uint32_t ua = RecordOf(k->GetFixtureA()), ub = RecordOf(k->GetFixtureB());
    bool selfIsA = ua == self.record_ && ub == other.record_;
    if (!selfIsA && !(ub == self.record_ && ua == other.record_)) continue;
    const int points = k->GetManifold()->pointCount;
    if (countOnly) {
      seen += points;
      continue;
    }
    b2WorldManifold wm;
    k->GetWorldManifold(&wm);
    for (int i = 0; i < points; ++i) {
      if (seen++ < skip) continue;
      if (written == static_cast<int>(out.size())) return written;
      ContactPoint2D& cp = out[static_cast<size_t>(written++)];
      cp.point = {wm.points[i].x, wm.points[i].y};
      // Box2D's normal points from fixture A to B; ours toward the receiver.
      cp.normal = selfIsA ? Vector2{-wm.normal.x, -wm.normal.y} : Vector2{wm.normal.x, wm.normal.y};
      cp.separation = wm.separations[i];
      cp.collider = const_cast<Collider2D*>(&other);
      cp.otherCollider = const_cast<Collider2D*>(&self);
    }
  }
  return countOnly ? seen : written;
}

}  // namespace engine
