/*
 * Maps layer names to draw ranks through one shared, ordered list. A name's rank is its index, so
 * "units" is 3 in the starting list, and the first of two equal names wins.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/log/Debug.h"

namespace engine {

namespace {
std::vector<std::string> DefaultLayers() {
  return {"Default", "på mark", "experience", "units", "över units", "UI"};
}
struct LayerState {
  std::vector<std::string> names = DefaultLayers();
  std::set<std::string, std::less<>> warned;
};
LayerState& S() {
  static LayerState s;
  return s;
}
}  // namespace

const std::vector<std::string>& SortingLayer::layers() { return S().names; }

void SortingLayer::SetLayers(std::vector<std::string> names) {
  // The lookup falls back to "Default" by calling itself, so without that entry the recursion
  // would not end.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  S().names = std::move(names);
  // Forgetting old warnings lets a name that the new list lacks be reported again.
  S().warned.clear();
}

bool SortingLayer::Exists(std::string_view name) {
  const auto& n = S().names;
  return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& n = S().names;
  auto it = std::find(n.begin(), n.end(), name);
  if (it != n.end()) return static_cast<int>(it - n.begin());
  if (S().warned.insert(std::string(name)).second) {
    Debug::LogWarning("unknown sorting layer '" + std::string(name) + "'; drawn as \"Default\"");
  }
  return GetLayerValueFromName("Default");
}

void SortingLayer::ResetToDefaults() {
  S().names = DefaultLayers();
  S().warned.clear();
}

}  // namespace engine
