#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Random directions and eased blends. Every blend clamps t to [0, 1] and returns
// a x (1 - w) + b x w for its weight w.
class NewMath {
 public:
  // x and y each a float draw in [-radius, radius], normalised; zero when shorter than 1e-5
  // (always for radius 0). Diagonals are favoured over a uniform angle.
  static engine::Vector2 RandomDirectionNormalized(float radius);

  static engine::Vector2 Vector2Lerp(engine::Vector2 a, engine::Vector2 b, float t);
  // w = 3t^2 - 2t^3.
  static engine::Vector2 Vector2SmoothStep(engine::Vector2 a, engine::Vector2 b, float t);
  static engine::Vector3 Vector3SmoothStep(engine::Vector3 a, engine::Vector3 b, float t);
  // Ease-in: w = t^2, or (t^2)^degree.
  static engine::Vector2 Vector2Cubed(engine::Vector2 a, engine::Vector2 b, float t);
  static engine::Vector2 Vector2Cubed(engine::Vector2 a, engine::Vector2 b, float t, float degree);
  static float Cubed(float a, float b, float t, float degree);
  // Ease-out: w = 1 - (1 - t)^2, or (1 - (1 - t)^2)^(1 / degree).
  static engine::Vector2 Vector2InverseCube(engine::Vector2 a, engine::Vector2 b, float t);
  static engine::Vector2 Vector2InverseCube(engine::Vector2 a, engine::Vector2 b, float t, float degree);
  static float InverseCube(float a, float b, float t, float degree);
};
