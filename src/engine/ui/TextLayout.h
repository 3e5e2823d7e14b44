#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/UITypes.h"

namespace engine {

struct TextSettings {
  float fontSize = 14.0f;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  // Break lines at spaces (and inside words too long for a line) to fit `extents.x`.
  bool wrap = true;
  // Drop the lines that do not fit entirely in `extents.y`.
  bool truncate = true;
  float lineSpacing = 1.0f;
  Vector2 extents;
};

// One run of a line in one style. `x` is measured from the rectangle's left edge.
struct TextLayoutRun {
  std::string text;
  Color color;
  float fontSize = 0.0f;
  FontStyle style = FontStyle::Normal;
  float x = 0.0f;
  float width = 0.0f;
};

// `top` is measured downwards from the rectangle's top edge; the baseline lies `ascent`
// below it.
struct TextLayoutLine {
  std::vector<TextLayoutRun> runs;
  float x = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float ascent = 0.0f;
};

struct TextLayout {
  std::vector<TextLayoutLine> lines;
  // Of the lines kept (the widest line; the stacked heights).
  float width = 0.0f;
  float height = 0.0f;
  // Before truncation.
  int wrappedLineCount = 0;
  float wrappedHeight = 0.0f;
  // A word had to be split because it was wider than the line.
  bool splitWord = false;
};

// Lays `text` out with the font metrics of TextMeasure (the backend's font, or its
// approximation).
TextLayout LayoutText(std::string_view text, const TextSettings& settings);

// Changes when the measurer in use answers differently from before; cached layouts compare
// it. The frame loop checks once per frame, before drawing (Canvas::ForceUpdateCanvases
// checks at once).
uint64_t TextMeasureEpoch();
void RefreshTextMeasureEpoch();

}  // namespace engine
