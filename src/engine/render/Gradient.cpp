#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/assets/AssetReader.h"

namespace engine {

void Gradient::Key::Read(AssetReader& r) {
  r.Read("time", time).Read("color", color);
  r.Range("time", time, 0.0f, 1.0f);
}

Gradient::Gradient(Color single) : keys{{0.0f, single}} {}
Gradient::Gradient(Color start, Color end) : keys{{0.0f, start}, {1.0f, end}} {}
Gradient::Gradient(std::vector<Key> k) : keys(std::move(k)) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Color::white();
  if (t <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    if (t <= b.time) {
      const Key& a = keys[i - 1];
      float span = b.time - a.time;
      return span <= 0.0f ? b.color : Color::Lerp(a.color, b.color, (t - a.time) / span);
    }
  }
  return keys.back().color;
}

void Gradient::Read(AssetReader& r) {
  r.Read("keys", keys);
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace engine
