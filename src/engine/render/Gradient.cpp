/*
 * Evaluates a colour gradient by finding the two neighbouring keys around t and blending them. The
 * search relies on keys in time order, which the list constructor and Visit establish; code that
 * edits `keys` directly has to keep it.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/serial/Archive.h"

namespace engine {

void Gradient::Key::Visit(Archive& a) {
  a.Member("time", time).Member("color", color);
  a.Range("time", time, 0.0f, 1.0f);
}

Gradient::Gradient(Color single) : keys{{0.0f, single}} {}
Gradient::Gradient(Color start, Color end) : keys{{0.0f, start}, {1.0f, end}} {}
Gradient::Gradient(std::vector<Key> k) : keys(std::move(k)) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) { return x.time < y.time; });
}

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Color::white();
  if (t <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    // The first key at or after t ends the segment. With keys at 0 and 0.5, t = 0.125 blends a
    // quarter of the way.
    if (t <= b.time) {
      const Key& a = keys[i - 1];
      float span = b.time - a.time;
      return span <= 0.0f ? b.color : Color::Lerp(a.color, b.color, (t - a.time) / span);
    }
  }
  return keys.back().color;
}

void Gradient::Visit(Archive& a) {
  a.Member("keys", keys);
  std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) { return x.time < y.time; });
}

}  // namespace engine
