#pragma once
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

// Vertical metrics of the font at one size, in the unit of the size: distances above and
// below the baseline and the distance from one baseline to the next.
struct FontMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineHeight = 0.0f;
};

// What a backend knows about its font. Sizes are em sizes; results share their unit.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of one line of UTF-8 text (no markup, no line breaks) and the line height.
  virtual Vector2 Measure(std::string_view text, float size, bool bold, bool italic) = 0;
  virtual FontMetrics Metrics(float size, bool bold, bool italic) = 0;
};

// Text measurement for the interface's layout. With no backend measurer installed (headless
// runs, tests) an approximation of the game's font (DejaVu Sans) answers: per character a
// fixed share of the size (space 0.318, digits 0.636, upper case 0.70, everything else 0.60;
// bold 8 % wider), ascent 0.928, descent 0.236 and line height 1.164 times the size. It is
// deterministic, so layouts in tests repeat exactly.
class TextMeasure {
 public:
  static Vector2 Measure(std::string_view text, float size, bool bold = false, bool italic = false);
  static FontMetrics Metrics(float size, bool bold = false, bool italic = false);
  // Not owned; nullptr goes back to the approximation.
  static void Install(TextMeasurer* measurer);
  static TextMeasurer& Approximation();
};

}  // namespace engine
