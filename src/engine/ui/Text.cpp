/*
 * Caches a label's layout behind a key made of its inputs. The getters go through layout(), which
 * compares the current key with the stored one and calls Relayout on a difference; that fills the
 * lines, the resolved size and both preferred sizes together.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }

TextSettings Text::Settings(float size, bool wrap, bool truncate) const {
  TextSettings s;
  s.fontSize = size;
  s.fontStyle = fontStyle;
  s.color = color;
  s.alignment = alignment;
  s.richText = supportRichText;
  s.wrap = wrap;
  s.truncate = truncate;
  s.lineSpacing = lineSpacing;
  s.extents = rectTransform().rect().size();
  return s;
}

// A new setting that affects layout must be added here and to Key in the same order, or changing
// it leaves the old layout in place.
Text::Key Text::CurrentKey() const {
  return {text,       fontSize,       fontStyle,        alignment,         horizontalOverflow,
          verticalOverflow,           lineSpacing,      supportRichText,   resizeTextForBestFit,
          resizeTextMinSize,          resizeTextMaxSize, color,            rectTransform().rect().size(),
          TextMeasureEpoch()};
}

void Text::Relayout(const Key& key) const {
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  const bool truncate = verticalOverflow == VerticalWrapMode::Truncate;
  int size = fontSize;
  if (resizeTextForBestFit) {
    // Fitting only gets harder as the size grows, so the largest fit is found by halving.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    int hi = std::max(lo, resizeTextMaxSize);
    size = lo;
    auto fits = [&](int s) {
      // Truncation is off so that the width covers all lines, not just those that fit.
      TextSettings st = Settings(static_cast<float>(s), wrap, false);
      TextLayout l = LayoutText(text, st);
      return !l.splitWord && l.wrappedHeight <= st.extents.y + 0.001f && l.width <= st.extents.x + 0.001f;
    };
    // With sizes 10 to 40 and 18 the largest fit, it tries 25, 17, 21, 19 and 18. If nothing fits,
    // size stays at the minimum.
    while (lo <= hi) {
      const int mid = lo + (hi - lo) / 2;
      if (fits(mid)) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  resolvedSize_ = size;
  layout_ = LayoutText(text, Settings(static_cast<float>(size), wrap, truncate));
  // Both preferred sizes use fontSize, so best fit does not feed back into them.
  preferredWidth_ = LayoutText(text, Settings(static_cast<float>(fontSize), false, false)).width;
  preferredHeight_ = LayoutText(text, Settings(static_cast<float>(fontSize), wrap, false)).wrappedHeight;
  key_ = key;
  valid_ = true;
}

const TextLayout& Text::layout() const {
  Key key = CurrentKey();
  if (!valid_ || !(key == key_)) Relayout(key);
  return layout_;
}

int Text::resolvedFontSize() const {
  // Called for its side effect of refreshing resolvedSize_.
  layout();
  return resolvedSize_;
}

float Text::preferredWidth() const {
  layout();
  return preferredWidth_;
}

float Text::preferredHeight() const {
  layout();
  return preferredHeight_;
}

}  // namespace engine
