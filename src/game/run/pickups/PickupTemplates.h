#pragma once
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

// A field pickup's authored look and reach: the assets "Run/Pickups/<prefab>".
class PickupTemplateData final : public engine::Asset {
 public:
  std::string sprite;
  float radius = 0.5f;  // of its trigger
  std::string sortingLayer = "experience";

  void Visit(engine::Archive& a) override;
};

// The prefabs "Experience" (the orb), "Magnet" and "WallChicken": a trigger on its layer
// ("Experience", "PickUp"), the sprite, and a tutorial arrow shown only in the tutorial.
// Registered by RunScenes::Register.
namespace PickupTemplates {
inline constexpr std::string_view kExperience = "Experience";
inline constexpr std::string_view kMagnet = "Magnet";
inline constexpr std::string_view kWallChicken = "WallChicken";
void Register();
}  // namespace PickupTemplates
