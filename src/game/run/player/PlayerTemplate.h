#pragma once
#include <array>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// The player's authored values: the asset "Run/Player".
class PlayerTemplateData final : public engine::Asset {
 public:
  static constexpr std::string_view kPath = "Run/Player";

  float moveSpeed = 4.5f;       // world units per in-game second at a MoveSpeed total of 1
  float colliderRadius = 0.35f;
  float mass = 1.0f;
  engine::Vector2 healthBarOffset{-0.6875f, -0.75f};  // the bars' left end below the player
  // 0 full health, 1 hit flash, 2 no health; the alpha is the strength at the screen edge.
  std::array<engine::Color, 3> vignetteColors{engine::Color(0, 0, 0, 0.25f), engine::Color(0.8f, 0.06f, 0.06f, 0.6f),
                                              engine::Color(0.54f, 0, 0, 0.5f)};
  float vignetteIntensity = 0.35f;

  void Visit(engine::Archive& a) override;
};

// The prefab "Player": the player object with every component of the run's player, its
// collider and body, the hero's sprite on the "units" layer, the bars over it and the
// death explosion. Registered by RunScenes::Register.
namespace PlayerTemplate {
inline constexpr std::string_view kPrefab = "Player";
void Register();
}  // namespace PlayerTemplate
