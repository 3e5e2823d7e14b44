#pragma once
#include <cstdint>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UITypes.h"

namespace engine {

// A label, laid out in its rectangle with the font metrics of TextMeasure. Rich text tags
// are those of ParseRichText. Layout is cached and redone when any input changes (text,
// settings, rectangle size, TextMeasureEpoch), so reading it is cheap. An animator on the
// label's object tints it (a text has no sprite: animated frames are ignored).
class Text final : public Graphic, public ILayoutElement, public ISpriteAnimationTarget {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  Text();

  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
  bool supportRichText = true;
  // Best fit: the largest whole size in [min, max] at which the text fits the rectangle
  // without splitting a word (tagged sizes stay as written).
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The lines as they show in the current rectangle.
  const TextLayout& layout() const;
  int lineCount() const { return static_cast<int>(layout().lines.size()); }
  // The font size in use: fontSize, or the best fit.
  int resolvedFontSize() const;

  // Unwrapped width of the longest line, and the height when wrapped to the current width,
  // both at fontSize.
  void SetAnimatedSprite(std::string_view) override {}
  void SetAnimatedColor(Color c) override { color = c; }

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  TextSettings Settings(float size, bool wrap, bool truncate) const;
  struct Key {
    std::string text;
    int fontSize;
    FontStyle fontStyle;
    TextAnchor alignment;
    HorizontalWrapMode h;
    VerticalWrapMode v;
    float lineSpacing;
    bool rich;
    bool bestFit;
    int minSize;
    int maxSize;
    Color color;
    Vector2 extents;
    uint64_t measurer;
    bool operator==(const Key&) const = default;
  };
  Key CurrentKey() const;
  void Relayout(const Key& key) const;

  mutable Key key_{};
  mutable bool valid_ = false;
  mutable TextLayout layout_;
  mutable int resolvedSize_ = 14;
  mutable float preferredWidth_ = 0.0f;
  mutable float preferredHeight_ = 0.0f;
};

}  // namespace engine
