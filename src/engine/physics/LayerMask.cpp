/*
 * Translates between layer names and layer bits over the name table in PhysicsSettings. Both
 * GetMask forms go through NameToLayer, so a rename affects later lookups while masks already
 * built keep their bits.
 */
#include "engine/physics/LayerMask.h"

#include "engine/log/Debug.h"
#include "engine/physics/detail/PhysicsSettings.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = PhysicsSettings::Get().layerNames;
  for (int i = 0; i < kLayerCount; ++i) {
    // If two layers carry the same name, the lower index wins.
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return PhysicsSettings::Get().layerNames[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // Names on layers 0 and 3 give 1 | 8 = 9; a repeated name sets its bit again to no effect.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::GetMask(std::span<const std::string> names) {
  uint32_t mask = 0;
  for (const std::string& n : names) {
    int layer = NameToLayer(n);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogError("LayerMask::SetLayerName: layer " + std::to_string(layer) + " is outside 0-31");
    return;
  }
  PhysicsSettings::Get().layerNames[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() {
  auto& names = PhysicsSettings::Get().layerNames;
  names.fill(std::string());
  names[0] = "Default";
}

}  // namespace engine
