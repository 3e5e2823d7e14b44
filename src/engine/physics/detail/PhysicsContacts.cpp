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

void PhysicsWorld::EndPairsOf(uint32_t col, Events& exits) {
  std::vector<uint32_t>& list = colliders_[col].pairs;
  while (!list.empty()) {
    uint32_t id = list.back();
    if (pairs_[id].heard) exits.push_back(MakeEvent(Phase::Exit, id, pairs_[id].heard));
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

uint8_t PhysicsWorld::CallbacksOf(uint32_t col) const {
  const ColliderRec& r = colliders_[col];
  return r.object->componentCallbacks() | (r.bodyObject ? r.bodyObject->componentCallbacks() : 0);
}

PhysicsWorld::ContactEvent PhysicsWorld::MakeEvent(Phase phase, uint32_t id, uint8_t sides) const {
  const PairRec& p = pairs_[id];
  const ColliderRec& a = colliders_[p.a];
  const ColliderRec& b = colliders_[p.b];
  return {phase, p.trigger, sides, id, p.generation, Ref<Collider2D>(a.collider), Ref<Collider2D>(b.collider),
          Ref<Rigidbody2D>(a.rigidbody), Ref<Rigidbody2D>(b.rigidbody)};
}

// The step's events in one list, delivered in its order: first the Exits of the pairs that
// ended, in pair order, then collider by collider (in record order) the Enters and Stays of
// its pairs as they stand at its turn, so the hearers of one collider go through theirs
// together. A side gets an Enter or Stay only where it listens to the other's layer and its
// objects define a callback of that kind; which sides those are is settled before any is
// delivered, so a component added by a callback hears from the next step on.
void PhysicsWorld::DispatchEvents() {
  Events& events = stepEvents_;
  events.clear();
  eventSides_.assign((colliders_.size() + 63) / 64, 0);
  for (uint32_t id = 0; id < pairs_.size(); ++id) {
    PairRec& p = pairs_[id];
    if (p.a == kNone) continue;
    if (p.contacts == 0 && !p.own) {
      if (p.heard) events.push_back(MakeEvent(Phase::Exit, id, p.heard));
      RemovePair(id);
      continue;
    }
    p.staying = p.entered == 3;
    const uint8_t needs = !p.staying ? Component::kPhysicsCallbacks
                          : p.trigger ? Component::kTriggerStayCallback
                                      : Component::kCollisionStayCallback;
    p.pending = 0;
    for (uint8_t bit = 1; bit <= 2; bit = static_cast<uint8_t>(bit << 1)) {
      const uint32_t col = bit == 1 ? p.a : p.b;
      if ((p.listens & bit) && (CallbacksOf(col) & needs)) {
        p.pending |= bit;
        eventSides_[col / 64] |= uint64_t{1} << (col % 64);
      } else if (!p.staying) {
        // Nobody on this side hears it; the side is past Enter all the same.
        p.entered |= bit;
        p.heard |= p.listens & bit;
      }
    }
  }
  Deliver(events, 0);
  // Callbacks make no pairs, so only the colliders marked above have anything to hear. A
  // callback may end pairs of colliders yet to come, which reorders their lists.
  for (size_t word = 0; word < eventSides_.size(); ++word) {
    for (uint64_t bits = eventSides_[word]; bits != 0; bits &= bits - 1) {
      const uint32_t col = static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
      const size_t from = events.size();
      for (uint32_t id : colliders_[col].pairs) {
        const PairRec& p = pairs_[id];
        const uint8_t bit = p.a == col ? 1 : 2;
        if (p.pending & bit) events.push_back(MakeEvent(p.staying ? Phase::Stay : Phase::Enter, id, bit));
      }
      Deliver(events, from);
    }
  }
}

void PhysicsWorld::Deliver(const Events& events, size_t from) {
  // By index: callbacks add nothing to a list being delivered (the Exits of a change that one
  // makes go out from a scratch list of their own).
  for (size_t i = from; i < events.size(); ++i) Deliver(events[i]);
}

void PhysicsWorld::Hear(Component& c, Phase phase, Collider2D* other) {
  switch (phase) {
    case Phase::Enter: c.OnTriggerEnter2D(other); break;
    case Phase::Stay: c.OnTriggerStay2D(other); break;
    case Phase::Exit: c.OnTriggerExit2D(other); break;
  }
}

void PhysicsWorld::Hear(Component& c, Phase phase, const Collision2D& collision) {
  switch (phase) {
    case Phase::Enter: c.OnCollisionEnter2D(collision); break;
    case Phase::Stay: c.OnCollisionStay2D(collision); break;
    case Phase::Exit: c.OnCollisionExit2D(collision); break;
  }
}

// Each side the event names hears it: the collider's object, then its body's object where
// that is another one. On each, every active and enabled component that defines a callback of
// the event's kind, in component order; an object that is inactive (being deactivated or
// destroyed) hears nothing.
void PhysicsWorld::Deliver(const ContactEvent& e) {
  Collider2D* a = e.a.get();
  Collider2D* b = e.b.get();
  if (!a || !b) return;
  // A callback may end the pair of an Enter or Stay: its Exit has then gone out to the sides
  // that took Enter, and the rest hear nothing more of it.
  auto current = [&] { return e.phase == Phase::Exit || pairs_[e.pair].generation == e.generation; };
  const uint8_t needs = e.phase != Phase::Stay ? Component::kPhysicsCallbacks
                        : e.trigger           ? Component::kTriggerStayCallback
                                              : Component::kCollisionStayCallback;
  for (uint8_t bit = 1; bit <= 2; bit = static_cast<uint8_t>(bit << 1)) {
    if (!(e.sides & bit)) continue;
    if (!current()) return;
    if (e.phase == Phase::Enter) {
      PairRec& p = pairs_[e.pair];
      p.entered |= bit;
      p.heard |= bit;
    }
    Collider2D* self = bit == 1 ? a : b;
    Collider2D* other = bit == 1 ? b : a;
    Rigidbody2D* selfBody = (bit == 1 ? e.bodyA : e.bodyB).get();
    Rigidbody2D* otherBody = (bit == 1 ? e.bodyB : e.bodyA).get();
    Collision2D collision;
    if (!e.trigger) {
      collision.collider = other;
      collision.otherCollider = self;
      collision.rigidbody = otherBody;
      collision.otherRigidbody = selfBody;
      collision.gameObject = &other->gameObject();
      collision.transform = &other->transform();
    }
    GameObject* objects[2] = {&self->gameObject(), nullptr};
    if (selfBody && &selfBody->gameObject() != objects[0]) objects[1] = &selfBody->gameObject();
    for (GameObject* go : objects) {
      if (!go || !go->activeInHierarchy() || !(go->componentCallbacks() & needs)) continue;
      // By index and fetched anew: a callback may add components (they hear the next event).
      const auto& comps = go->components();
      const size_t n = comps.size();
      for (size_t k = 0; k < n && k < comps.size(); ++k) {
        // Once a callback has ended the pair, the rest of this object heard its Exit instead.
        if (!current()) return;
        Component& c = *comps[k];
        if (!(c.definedCallbacks() & needs) || !c.isActiveAndEnabled()) continue;
        if (e.trigger) {
          Lifecycle::Guard([&] { Hear(c, e.phase, other); });
        } else {
          Lifecycle::Guard([&] { Hear(c, e.phase, collision); });
        }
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
