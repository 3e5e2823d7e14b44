#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers (GameObject::layer) by name. Names are start-up configuration: they
// survive Engine::Reset. Layer 0 is "Default"; the others are unnamed until set.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = -1;

  // -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or an index outside 0-31.
  static std::string LayerToName(int layer);
  // The bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static int GetMask(std::span<const std::string> names);

  // Names `layer` (0-31); an empty name clears it. Logs an error for an index out of range.
  static void SetLayerName(int layer, std::string name);
  // Every name back to the defaults.
  static void ResetNames();
};

}  // namespace engine
