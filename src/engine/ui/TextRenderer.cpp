/*
 * Lays out a block of world text and submits its visible runs as TextRun commands. size() and
 * Draw() build their layout from the same settings and em size, so the measured block matches the
 * drawn one. Neither keeps the layout, so each call to size(), and each Draw() with something to
 * show, repeats the work.
 */
#include "engine/ui/TextRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {
TextSettings Settings(const TextRenderer& t, float em) {
  TextSettings s;
  s.fontSize = em;
  s.fontStyle = t.fontStyle;
  s.color = t.color;
  s.alignment = TextAnchor::MiddleCenter;
  s.richText = t.richText;
  s.wrap = false;
  s.truncate = false;
  return s;  // zero extents: the block centres on the origin
}
}  // namespace

// With the default sizes and a y scale of -2 this is 10 * 0.1 * 2 = 2 world units.
float TextRenderer::EmSize() const { return fontSize * characterSize * std::fabs(transform().lossyScale().y); }

Vector2 TextRenderer::size() const {
  TextLayout layout = LayoutText(text, Settings(*this, EmSize()));
  return {layout.width, layout.height};
}

void TextRenderer::Draw(DrawList& list) {
  const float em = EmSize();
  if (text.empty() || em <= 0.0f || color.a <= 0.0f) return;
  const Vector3 at = transform().position();
  for (const TextLayoutLine& line : LayoutText(text, Settings(*this, em)).lines) {
    // Layout depths run down from the block's top; world y runs up.
    const float baseline = at.y - (line.top + line.ascent);
    for (const TextLayoutRun& run : line.runs) {
      // Runs carry their own colour, so alpha is tested here again.
      if (run.text.empty() || run.color.a <= 0.0f) continue;
      TextRun out;
      out.text = run.text;
      out.position = {at.x + run.x, baseline};
      out.size = run.fontSize;
      out.color = run.color;
      out.bold = IsBold(run.style);
      out.italic = IsItalic(run.style);
      Submit(list, std::move(out));
    }
  }
}

}  // namespace engine
