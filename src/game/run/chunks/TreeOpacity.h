#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// A tree on a chunk that turns half see-through while the player stands behind it.
class TreeOpacity final : public engine::Component {
 public:
  static constexpr float kSeeThrough = 160.0f / 255.0f;

  engine::Ref<engine::SpriteRenderer> sr;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
