/*
 * Local values are the stored truth here, and world values are a cache derived from them on
 * demand. Local setters only raise a flag. A world read goes through world(), which climbs to the
 * root and rebuilds whatever is stale on the way back down. World-space setters convert their
 * argument into the parent's space and end in the local setters. Sibling order and parenting work
 * on the owning child lists, reached through GameObject and Lifecycle.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// fmod keeps the sign of its input, so negatives need one more turn: -450 becomes -90, then 270.
float NormaliseDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d;
}
Vector2 RotateVec(Vector2 v, float degrees) { return degrees == 0.0f ? v : v.Rotated(degrees); }
// A scale of zero has no inverse. Answering 0 keeps infinities and NaN out of the local values
// computed from it.
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }
}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

namespace {
// Shared by all transforms, so no two rebuilds get the same stamp, and a different parent cannot
// match a remembered stamp by chance. The first stamp given is 1; 0 means never worked out.
uint64_t g_worldStamp = 0;
}

const Transform::World& Transform::world() const {
  static const World kIdentity;
  // Must come before the stamp check: this call refreshes the parent and renews its stamp if
  // anything above it changed. Checked the other way round, a moved grandparent would go
  // unnoticed.
  const World& pw = parent_ ? parent_->world() : kIdentity;
  if (!dirty_ && (!parent_ || parentStamp_ == parent_->stamp_)) return world_;
  // The local map: scale, then rotation.
  float cs = 1.0f, sn = 0.0f;
  if (localRotation_ != 0.0f) {
    const float r = localRotation_ * Mathf::Deg2Rad;
    cs = std::cos(r);
    sn = std::sin(r);
  }
  // The zeros are written out instead of multiplied, because zero times an infinite scale would be
  // NaN.
  const bool localAligned = sn == 0.0f;
  const float la = cs * localScale_.x, lb = localAligned ? 0.0f : -sn * localScale_.y;
  const float lc = localAligned ? 0.0f : sn * localScale_.x, ld = cs * localScale_.y;
  const Vector3 lp = localPosition_;
  World w;
  if (pw.axisAligned) {
    w.a = pw.a * la;
    w.b = pw.a * lb;
    w.c = pw.d * lc;
    w.d = pw.d * ld;
    w.tx = pw.a * lp.x + pw.tx;
    w.ty = pw.d * lp.y + pw.ty;
  } else {
    // Full 2x2 product, parent times local. Under an unscaled parent turned 90 degrees (a=0, b=-1,
    // c=1, d=0), a local position of (2, 0) adds (0, 2) to the parent's translation.
    w.a = pw.a * la + pw.b * lc;
    w.b = pw.a * lb + pw.b * ld;
    w.c = pw.c * la + pw.d * lc;
    w.d = pw.c * lb + pw.d * ld;
    w.tx = pw.a * lp.x + pw.b * lp.y + pw.tx;
    w.ty = pw.c * lp.x + pw.d * lp.y + pw.ty;
  }
  w.axisAligned = pw.axisAligned && localAligned;
  w.tz = pw.tz + lp.z * pw.sz;
  w.sz = pw.sz * localScale_.z;
  // Angles are summed, not read back from the matrix, so a flip by negative scale does not alter
  // them: 350 + 20 gives 10.
  w.rotation = NormaliseDegrees(pw.rotation + localRotation_);
  w.lossyScale = Vector3::Scale(pw.lossyScale, localScale_);
  world_ = w;
  if (parent_) parentStamp_ = parent_->stamp_;
  stamp_ = ++g_worldStamp;
  dirty_ = false;
  return world_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const World& w = world();
  if (w.axisAligned) return {w.a * local.x + w.tx, w.d * local.y + w.ty, w.tz + local.z * w.sz};
  return {w.a * local.x + w.b * local.y + w.tx, w.c * local.x + w.d * local.y + w.ty, w.tz + local.z * w.sz};
}

// Undoes each level from the root down, in the reverse order of world(): translation, rotation,
// scale. With position (10, 0), rotation 90 and scale 2, world (10, 4) becomes (0, 4), then (4,
// 0), then (2, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vector2 d = RotateVec({inParent.x - localPosition_.x, inParent.y - localPosition_.y}, -localRotation_);
  return {SafeDiv(d.x, localScale_.x), SafeDiv(d.y, localScale_.y),
          SafeDiv(inParent.z - localPosition_.z, localScale_.z)};
}

// Directions only turn: scale and flips are ignored, so the length stays.
Vector2 Transform::TransformDirection(Vector2 local) const { return RotateVec(local, rotation()); }
Vector2 Transform::InverseTransformDirection(Vector2 world) const { return RotateVec(world, -rotation()); }

Vector3 Transform::position() const {
  const World& w = world();
  return {w.tx, w.ty, w.tz};
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const { return world().rotation; }

void Transform::SetRotation(float degrees) {
  Transform* p = parent();
  SetLocalRotation(degrees - (p ? p->rotation() : 0.0f));
}

Vector3 Transform::lossyScale() const { return world().lossyScale; }

Vector2 Transform::up() const { return Vector2::up().Rotated(rotation()); }
Vector2 Transform::right() const { return Vector2::right().Rotated(rotation()); }
void Transform::SetUp(Vector2 d) {
  // Up lies 90 degrees ahead of right, hence the offset: direction (1, 0) gives -90. A zero vector
  // has no angle and leaves the rotation as it is.
  if (d.sqrMagnitude() > 0.0f) SetRotation(std::atan2(d.y, d.x) * Mathf::Rad2Deg - 90.0f);
}
void Transform::SetRight(Vector2 d) {
  if (d.sqrMagnitude() > 0.0f) SetRotation(std::atan2(d.y, d.x) * Mathf::Rad2Deg);
}

Transform* Transform::parent() const { return parent_; }

Transform* Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return t;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children_.size()); }

Transform* Transform::GetChild(int index) const {
  const auto& kids = gameObject().children_;
  if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
  return &kids[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view childName) const {
  for (const auto& child : gameObject().children_) {
    if (child->name() == childName) return &child->transform();
  }
  return nullptr;
}

// The walk starts at this transform, so it counts as its own child. SetParent relies on that to
// refuse a transform as its own parent.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject& go = gameObject();
  auto* list = Lifecycle::OwnerList(go);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].get() == &go) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject& go = gameObject();
  auto* list = Lifecycle::OwnerList(go);
  if (!list || list->empty()) return;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  // The owning pointer is moved out first, so erase drops an empty entry and not the object.
  // Moving A to 2 in A B C D leaves B C D, then B C A D.
  auto owned = std::move((*list)[static_cast<size_t>(from)]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
  GameObject& go = gameObject();
  auto* list = Lifecycle::OwnerList(go);
  if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0)->SetParent(nullptr);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& go = gameObject();
  if (newParent == parent()) return;
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("SetParent: '" + go.name() + "' cannot become a child of its own descendant");
    return;
  }
  // Read before Reparent, since afterwards these would be composed with the new parent.
  Vector3 worldPos = position();
  float worldRot = rotation();
  Vector3 worldScale = lossyScale();

  Lifecycle::Reparent(go, newParent ? &newParent->gameObject() : nullptr);

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    // Divides out the new parent's scale: a world scale of 6 under a parent of 2 is stored as 3.
    SetLocalScale({SafeDiv(worldScale.x, parentScale.x), SafeDiv(worldScale.y, parentScale.y),
                   SafeDiv(worldScale.z, parentScale.z)});
  }
  Lifecycle::Refresh(go);
}

}  // namespace engine
