#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Archive;

// Colour and alpha along t in [0, 1]: keys in time order, linear between them, the first and
// last key held beyond the ends. A gradient without keys reads as white.
struct Gradient {
  struct Key {
    float time = 0.0f;
    Color color = Color::white();
    void Visit(Archive& a);
  };
  std::vector<Key> keys;

  Gradient() = default;
  Gradient(Color single);  // NOLINT: a plain colour is a one-key gradient
  Gradient(Color start, Color end);
  // Keys in any order; they are sorted by time.
  explicit Gradient(std::vector<Key> keys);

  Color Evaluate(float t) const;
  // {"keys": [{"time": 0, "color": "#RRGGBB"}, ...]}
  void Visit(Archive& a);
};

}  // namespace engine
