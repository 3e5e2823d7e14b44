#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

// An orthographic 2D camera looking down -z from its transform's position (its rotation is
// ignored). It shows `orthographicSize` world units above and below its centre and
// `orthographicSize * aspect` to each side, over the whole screen (Screen::width/height,
// virtual when headless).
//
// Points: screen points are pixels from the bottom-left corner; viewport points are
// fractions of the screen ((0, 0) bottom-left, (1, 1) top-right). In every conversion z
// passes through as the distance in front of the camera: world z = camera z + point z.
class Camera final : public Component {
 public:
  Camera();

  float orthographicSize() const { return orthographicSize_; }
  // Sizes at or below zero are taken as 0.01.
  void SetOrthographicSize(float size);
  // Width over height: the screen's, unless set.
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspectOverride_ = 0.0f; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The world rectangle in view.
  Rect WorldBounds() const;

  // The first active camera tagged "MainCamera", else the first active camera, else nullptr.
  static Camera* main();
  static std::vector<Camera*> allCameras();

 private:
  float orthographicSize_ = 5.0f;
  float aspectOverride_ = 0.0f;
  Color backgroundColor_ = Color(0.19f, 0.30f, 0.47f, 1.0f);
};

}  // namespace engine
