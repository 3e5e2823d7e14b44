#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

struct VignetteSettings {
  // The edge colour; its alpha is the strength at the very edge.
  Color color = Color(0.0f, 0.0f, 0.0f, 0.6f);
  // How far the tint reaches in from the edges: 0 none, 1 up to the centre.
  float intensity = 0.3f;
};

// A screen-edge tint over the world and under the interface, as a post-processing effect:
// the first active one in the scene is drawn.
class Vignette final : public Component {
 public:
  Vignette();
  Color color() const { return settings_.color; }
  void SetColor(Color c) { settings_.color = c; }
  float intensity() const { return settings_.intensity; }
  // Clamped to [0, 1].
  void SetIntensity(float v);
  const VignetteSettings& settings() const { return settings_; }

  // The settings of the first active and enabled vignette, or nullptr.
  static const VignetteSettings* Active();
  // The triangles of a vignette over a screen of that size.
  static Mesh BuildMesh(const VignetteSettings& settings, int width, int height);

 private:
  VignetteSettings settings_;
};

}  // namespace engine
