#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextStyle.h"

namespace engine {

// A piece of text in one style.
struct StyledSpan {
  std::string text;
  Color color;
  float fontSize = 14.0f;
  FontStyle style = FontStyle::Normal;
  bool operator==(const StyledSpan&) const = default;
};

// Splits text into spans of one style. With `rich`, the tags <color=#RRGGBB> (or
// #RRGGBBAA), <size=N>, <b> and <i> and their closing forms change the style until they
// close (or the text ends); a tag colour's alpha is multiplied by the base colour's, so
// fading the text fades tagged parts too. Anything else that looks like a tag, and a closing
// tag with nothing to close, stays as text. Without `rich` the text is one span.
std::vector<StyledSpan> ParseRichText(std::string_view text, const StyledSpan& base, bool rich);

}  // namespace engine
