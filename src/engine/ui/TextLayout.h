#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeasurer.h"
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
struct TextRun {
  std::string text;
  Color color;
  float fontSize = 0.0f;
  FontStyle style = FontStyle::Normal;
  float x = 0.0f;
  float width = 0.0f;
};

// `top` is measured downwards from the rectangle's top edge.
struct TextLine {
  std::vector<TextRun> runs;
  float x = 0.0f;
  float top = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct TextLayout {
  std::vector<TextLine> lines;
  // Of the lines kept (the widest line; the stacked heights).
  float width = 0.0f;
  float height = 0.0f;
  // Before truncation.
  int wrappedLineCount = 0;
  float wrappedHeight = 0.0f;
  // A word had to be split because it was wider than the line.
  bool splitWord = false;
};

TextLayout LayoutText(std::string_view text, const TextSettings& settings, const ITextMeasurer& measurer);

}  // namespace engine
