#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
struct CacheHints;
}

// Position, z rotation (degrees, counter-clockwise) and scale, relative to the parent.
// World values compose through the parent chain like a 2D affine matrix (scale, then
// rotation, then translation); negative scale flips. Hierarchy changes move ownership
// of the object between its old and new parent. World values are cached and recomputed after
// a change to the transform or any of its parents: crowds read them many times a frame.
class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  Vector3 position() const;
  void SetPosition(Vector3 p);
  // World z rotation in degrees, normalised to [0, 360).
  float rotation() const;
  void SetRotation(float degrees);
  // Product of the scales up the chain.
  Vector3 lossyScale() const;

  Vector2 up() const;
  Vector2 right() const;
  void SetUp(Vector2 direction);
  void SetRight(Vector2 direction);

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector2 TransformDirection(Vector2 local) const;
  Vector2 InverseTransformDirection(Vector2 world) const;

  Transform* parent() const;
  // Moves this object under `parent` (nullptr: a root of its scene). With
  // worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view childName) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

 private:
  friend struct detail::CacheHints;
  friend class Lifecycle;

  // This transform's local-to-world map: x' = a x + b y + tx, y' = c x + d y + ty,
  // z' = tz + z sz; the summed rotation, normalised, and the product of scales.
  struct World {
    // Position and rotation first: with the stamps before them, a read that finds the map
    // current stays within one cache line most of the time.
    float tx = 0.0f, ty = 0.0f, tz = 0.0f;
    float rotation = 0.0f;
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float sz = 1.0f;
    Vector3 lossyScale{1.0f, 1.0f, 1.0f};
    bool axisAligned = true;  // b and c are zero: skipped, so infinities stay on their axis
  };
  // Worked out again when this transform changed or its parent's map is not the one it was
  // worked out from; checking walks up the parents but touches no children.
  const World& world() const;
  void MarkDirty() { dirty_ = true; }

  // What a read of a current map touches, together.
  Transform* parent_ = nullptr;  // the object's parent's, kept here for the lookups above
  mutable uint64_t stamp_ = 0;        // new each time world_ is worked out
  mutable uint64_t parentStamp_ = 0;  // the parent's stamp when it was
  mutable bool dirty_ = true;
  mutable World world_;
  Vector3 localPosition_{};
  float localRotation_ = 0.0f;
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
