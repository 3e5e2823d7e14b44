#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// A warning sprite that comes forward while something stands in its trigger: shown and
// hidden with `disable`, else drawn above the field ("UI") and back under it ("experience").
class DangerIndicator final : public engine::Component {
 public:
  static constexpr const char* overName = "UI";
  static constexpr const char* underName = "experience";

  engine::Ref<engine::SpriteRenderer> sr;
  bool disable = false;

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Back();
};
