#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named drawing layers, drawn in list order (the first lowest). Names are compared byte for
// byte, so UTF-8 names such as "på mark" are names like any other. The list starts as
// "Default", "på mark", "experience", "units", "över units", "UI".
class SortingLayer {
 public:
  static const std::vector<std::string>& layers();
  // Replaces the list; "Default" is put first when the new list lacks it.
  static void SetLayers(std::vector<std::string> names);
  static bool Exists(std::string_view name);
  // Draw rank of a layer. An unknown name logs a warning (once per name) and ranks as "Default".
  static int GetLayerValueFromName(std::string_view name);
  // Engine::Reset and tests: back to the starting list.
  static void ResetToDefaults();
};

}  // namespace engine
