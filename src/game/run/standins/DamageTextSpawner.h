#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// Stand-in for the pooled damage numbers and texts until they are built: it remembers the
// last number or text asked for and how many there were.
struct ShownDamageText {
  std::string text;
  engine::Vector3 position;
  engine::Color color;
  float size = 1.0f;
};

class DamageTextSpawner {
 public:
  using Shown = ShownDamageText;
  static inline int count = 0;
  static inline Shown last;

  static void ShowDamageText(float damage, engine::Vector3 pos, engine::Color color, float size = 1.0f);
  static void ShowDamageTextCrit(float damage, engine::Vector3 pos, float size, engine::Color color);
  static void ShowStringText(std::string_view text, engine::Vector3 pos, engine::Color color, float size);
  static void ShowText(std::string_view text, engine::Vector3 pos, engine::Color color, float size);
  static void Reset();
};
