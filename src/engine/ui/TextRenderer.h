#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextStyle.h"

namespace engine {

// Text in the world (a floating number over a unit): one block of rich text, unwrapped, centred
// on its transform and drawn with the world at its sorting layer and order. Its em size in
// world units is fontSize x characterSize times the transform's y scale (a flip is ignored);
// rotation is ignored, so the text always reads upright.
class TextRenderer final : public Renderer {
 public:
  std::string text;
  float fontSize = 10.0f;
  float characterSize = 0.1f;  // world units per point of fontSize at scale 1
  Color color = Color::white();
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;

  // World-space size of the block as drawn (width, height).
  Vector2 size() const;
  void Draw(DrawList& list) override;

 private:
  float EmSize() const;
};

}  // namespace engine
