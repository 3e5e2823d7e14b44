#include <cmath>
#include <vector>

#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/CacheHints.h"
#include "engine/log/Debug.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr size_t kAhead = 6;
// Code moves longer than this stay teleports: carrying would sweep the body through
// everything between.
constexpr float kCarryReach = 1.0f;

// The walks over the bodies touch each one's record, transform and Box2D body, scattered
// over the heap: asking for those a few bodies ahead lets the loads overlap. Always inlined:
// a call to a function that only prefetches reads as free of effects and may be dropped.
template <typename Records>
[[gnu::always_inline]] inline void PrefetchBody(const Records& bodies, const std::vector<uint32_t>& live, size_t i) {
  if (i + 2 * kAhead < live.size()) __builtin_prefetch(&bodies[live[i + 2 * kAhead]]);
  if (i + kAhead < live.size()) {
    const auto& b = bodies[live[i + kAhead]];
    if (b.follow) detail::CacheHints::World(*b.follow);
    __builtin_prefetch(b.body);
    __builtin_prefetch(reinterpret_cast<const char*>(b.body) + 64);
  }
}
}  // namespace

// One fixed step: code-moved transforms into bodies, Box2D, bodies back into transforms,
// then the overlaps Box2D does not track, then every event, outside Box2D.
void PhysicsWorld::FixedStep(float dt) {
  if (!(dt > 0.0f)) return;
  {
    FrameProfile::Section section("physics sync");
    SyncBodies(dt);
    SyncColliders();
    PrepareBodies(dt);
  }
  {
    FrameProfile::Section section("Box2D step");
    world_->Step(dt, kVelocityIterations, kPositionIterations);
  }
  {
    FrameProfile::Section section("physics write-back");
    WriteBack();
  }
  {
    FrameProfile::Section section("physics own overlaps");
    FindOwnOverlaps();
  }
  FrameProfile::Section section("physics events");
  DispatchEvents();
}

void PhysicsWorld::SyncTransforms() {
  SyncBodies();
  SyncColliders();
}

// A body whose transform no longer shows what the last step wrote was moved by code. Inside a
// step (`carryStep` > 0) a short move of a body that Box2D does not push (kinematic, or a
// collider's own static body, made kinematic at its first move) becomes velocity for the step:
// the broad phase then sees the motion coming and widens the body's box along it, where a
// teleport would reinsert the box nearly every step.
void PhysicsWorld::SyncBodies(float carryStep) {
  for (size_t i = 0; i < liveBodies_.size(); ++i) {
    PrefetchBody(bodies_, liveBodies_, i);
    BodyRec& b = bodies_[liveBodies_[i]];
    // A body made since the last sync (an object enabled, or taken from a pool) is placed,
    // not carried from wherever it was made.
    const bool fresh = b.fresh;
    b.fresh = false;
    Vector3 p = b.follow->position();
    float r = b.follow->rotation();
    if (p.x == b.lastPos.x && p.y == b.lastPos.y && r == b.lastRot) continue;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r)) {
      if (!b.warnedPlacement) {
        Debug::LogError("Physics: '" + b.follow->name() + "' has a non-finite position or rotation; its body stays put");
        b.warnedPlacement = true;
      }
      continue;
    }
    const b2Vec2 to(p.x, p.y);
    const bool carriable = carryStep > 0.0f && !fresh && r == b.lastRot && !b.moveQueued && !b.frozen &&
                           (b.type == b2_kinematicBody || (!b.rigidbody && b.type == b2_staticBody));
    if (carriable && (to - b.body->GetPosition()).LengthSquared() < kCarryReach * kCarryReach) {
      if (b.type == b2_staticBody) {
        b.body->SetType(b2_kinematicBody);
        b.type = b2_kinematicBody;
      }
      b.carried = true;
      b.keepVelocity = b.body->GetLinearVelocity();
      b.body->SetLinearVelocity(b.keepVelocity + (1.0f / carryStep) * (to - b.body->GetPosition()));
      b.lastPos = {p.x, p.y};
      b.written = false;
      continue;
    }
    b.body->SetTransform(to, r * Mathf::Deg2Rad);
    b.lastPos = {p.x, p.y};
    b.lastRot = r;
    b.written = false;
  }
}

// Layers changed on the object and scales or child placements changed by code.
void PhysicsWorld::SyncColliders() {
  // Layers rarely change: look at the objects only after one did.
  const bool layersChanged = GameObject::layerChanges() != seenLayerChanges_;
  seenLayerChanges_ = GameObject::layerChanges();
  for (size_t i = 0; i < liveColliders_.size(); ++i) {
    if (i + 2 * kAhead < liveColliders_.size()) __builtin_prefetch(&colliders_[liveColliders_[i + 2 * kAhead]]);
    if (i + kAhead < liveColliders_.size()) {
      if (const Transform* t = colliders_[liveColliders_[i + kAhead]].transform) detail::CacheHints::World(*t);
    }
    ColliderRec& r = colliders_[liveColliders_[i]];
    if (r.body == kNone) continue;
    Collider2D& c = *r.collider;
    if (layersChanged && r.object->layer() != r.layer) RefilterCollider(c);
    Vector3 s = r.transform->lossyScale();
    bool rebuild = false;
    if (s.x != r.builtScale.x || s.y != r.builtScale.y) {
      rebuild = !c.SameShapes(r.builtScale, {s.x, s.y});
      if (!rebuild) r.builtScale = {s.x, s.y};
    }
    if (!rebuild && r.childOfBody) {
      // Read back through the hierarchy, the frame of a turning body rounds a little
      // differently each step: only a real move counts.
      constexpr float kTolerance = 1e-4f;
      b2Transform rel;
      RelativeFrame(r, bodies_[r.body], rel);
      rebuild = std::fabs(rel.p.x - r.builtRel.p.x) > kTolerance || std::fabs(rel.p.y - r.builtRel.p.y) > kTolerance ||
                std::fabs(rel.q.s - r.builtRel.q.s) > kTolerance || std::fabs(rel.q.c - r.builtRel.q.c) > kTolerance;
    }
    if (rebuild) RebuildCollider(c);
  }
}

// MovePosition becomes a velocity for one step; frozen axes lose their velocity.
void PhysicsWorld::PrepareBodies(float dt) {
  for (uint32_t bi : liveBodies_) {
    BodyRec& b = bodies_[bi];
    // The step about to run starts with a pass over every body: have them on hand.
    __builtin_prefetch(b.body);
    __builtin_prefetch(reinterpret_cast<const char*>(b.body) + 64);
    if (!b.rigidbody || (!b.moveQueued && !b.frozen)) continue;
    b2Body* body = b.body;
    if (b.moveQueued) {
      b.keepVelocity = body->GetLinearVelocity();
      if (b.type == b2_staticBody) {
        body->SetTransform(b.moveTarget, body->GetAngle());
      } else {
        body->SetLinearVelocity((1.0f / dt) * (b.moveTarget - body->GetPosition()));
      }
    }
    if (b.frozen) {
      b.frozenAt = body->GetPosition();
      b2Vec2 v = body->GetLinearVelocity();
      if (b.frozen & kFreezePositionX) v.x = 0.0f;
      if (b.frozen & kFreezePositionY) v.y = 0.0f;
      body->SetLinearVelocity(v);
    }
  }
}

void PhysicsWorld::WriteBack() {
  for (size_t i = 0; i < liveBodies_.size(); ++i) {
    PrefetchBody(bodies_, liveBodies_, i);
    BodyRec& b = bodies_[liveBodies_[i]];
    b2Body* body = b.body;
    if (b.carried) {
      // Carried to where code put it: the transform already says so.
      b.carried = false;
      body->SetLinearVelocity(b.keepVelocity);
      if (b.keepVelocity == b2Vec2_zero && body->GetAngularVelocity() == 0.0f) continue;
    }
    bool moved = b.moveQueued;
    if (moved) {
      b.moveQueued = false;
      if (b.type == b2_kinematicBody) body->SetTransform(b.moveTarget, body->GetAngle());
      if (b.type != b2_staticBody) body->SetLinearVelocity(b.keepVelocity);
    }
    if (b.type == b2_staticBody && !moved) continue;
    // A kinematic body that the step did not move keeps following its transform: writing
    // its old place back would undo whatever moved its parent meanwhile.
    if (b.type == b2_kinematicBody && !moved && body->GetLinearVelocity() == b2Vec2_zero &&
        body->GetAngularVelocity() == 0.0f) {
      continue;
    }
    if (b.rigidbody) {
      const uint32_t frozen = b.frozen;
      if (frozen) {
        // Contacts may still have pushed the body along a frozen axis: put it back.
        b2Vec2 p = body->GetPosition();
        b2Vec2 v = body->GetLinearVelocity();
        if (frozen & kFreezePositionX) {
          p.x = b.frozenAt.x;
          v.x = 0.0f;
        }
        if (frozen & kFreezePositionY) {
          p.y = b.frozenAt.y;
          v.y = 0.0f;
        }
        body->SetTransform(p, body->GetAngle());
        body->SetLinearVelocity(v);
      }
    }
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    // A body at rest is where its transform already is: spare the walks up the hierarchy.
    if (!moved && p == b.writtenPos && angle == b.writtenAngle && b.written) continue;
    // Most bodies never turn: their rotation is already where the last write left it.
    const bool turned = !b.written || angle != b.writtenAngle;
    b.writtenPos = p;
    b.writtenAngle = angle;
    b.written = true;
    Transform& t = *b.follow;
    t.SetPosition({p.x, p.y, t.position().z});
    if (turned) t.SetRotation(angle * Mathf::Rad2Deg);
    // Keep what the transform reports, so rounding through a parent never reads as a move.
    Vector3 after = t.position();
    b.lastPos = {after.x, after.y};
    if (turned) b.lastRot = t.rotation();
  }
}

}  // namespace engine
