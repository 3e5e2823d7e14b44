/*
 * Turns text into positioned lines of styled runs. LayoutText parses the tags into spans, Breaker
 * cuts those into words, spaces and newlines and fills lines greedily, and the lines are then
 * measured, stacked, truncated and aligned. Widths and heights come from TextMeasure, and the
 * epoch counter lets cached layouts notice when its answers change.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/render/TextMeasure.h"

namespace engine {

namespace {
enum class PieceKind { Word, Space, Newline };

struct Piece {
  std::string text;
  size_t span;
  PieceKind kind;
  float width;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0.0f;
};

// Tolerance for summed floats, so text that fits exactly is not broken or dropped through
// rounding.
constexpr float kSlack = 0.001f;

// Good for one Run, which moves the lines out. It holds a reference to the spans, and pieces refer
// to them by index, so they must outlive it.
class Breaker {
 public:
  // A maxWidth_ of 0 means no limit, used without wrapping and for a rectangle with no width.
  Breaker(const std::vector<StyledSpan>& spans, const TextSettings& s)
      : spans_(spans), maxWidth_(s.wrap && s.extents.x > 0.0f ? s.extents.x : 0.0f) {}

  std::vector<Line> Run(bool& splitWord) {
    const std::vector<Piece> pieces = Split();
    for (size_t i = 0; i < pieces.size();) {
      const Piece& p = pieces[i];
      if (p.kind == PieceKind::Newline) {
        EndLine();
        ++i;
        continue;
      }
      if (p.kind == PieceKind::Space) {
        // Spaces wait until the next word shows whether the line goes on. Those before a newline
        // or at the end of the text are never added, while those that open a line are kept.
        pending_.push_back(p);
        pendingWidth_ += p.width;
        ++i;
        continue;
      }
      // A word runs over every adjacent word piece, whatever their styles.
      size_t j = i;
      float w = 0.0f;
      for (; j < pieces.size() && pieces[j].kind == PieceKind::Word; ++j) w += pieces[j].width;
      // With a limit of 100, a line of 60 and a space of 5, a word of 40 makes 105 and moves to
      // the next line; one of 30 makes 95 and stays.
      if (maxWidth_ > 0.0f && !line_.pieces.empty() && line_.width + pendingWidth_ + w > maxWidth_ + kSlack) {
        EndLine();  // the spaces at a break vanish
      } else {
        for (Piece& s : pending_) Append(s);
        pending_.clear();
        pendingWidth_ = 0.0f;
      }
      // True only when the line is empty or holds just leading spaces, since otherwise the test
      // above has already broken it.
      if (maxWidth_ > 0.0f && line_.width + w > maxWidth_ + kSlack) {
        splitWord = true;
        for (size_t k = i; k < j; ++k) SplitInto(pieces[k]);
      } else {
        for (size_t k = i; k < j; ++k) Append(pieces[k]);
      }
      i = j;
    }
    // Pushed even when empty, so text ending in a newline gets a blank last line.
    lines_.push_back(std::move(line_));
    return std::move(lines_);
  }

 private:
  std::vector<Piece> Split() const {
    std::vector<Piece> out;
    for (size_t s = 0; s < spans_.size(); ++s) {
      const std::string& t = spans_[s].text;
      for (size_t i = 0; i < t.size();) {
        PieceKind kind = t[i] == '\n' ? PieceKind::Newline
                         : (t[i] == ' ' || t[i] == '\t') ? PieceKind::Space
                                                          : PieceKind::Word;
        // A newline is a piece of its own, so two in a row give a blank line. Other pieces stop at
        // the span's end, which is why one word can arrive as several pieces.
        size_t j = i + 1;
        if (kind != PieceKind::Newline) {
          while (j < t.size() && t[j] != '\n' && ((t[j] == ' ' || t[j] == '\t') == (kind == PieceKind::Space))) ++j;
        }
        std::string text = kind == PieceKind::Newline ? std::string() : t.substr(i, j - i);
        const float w = text.empty() ? 0.0f : Measure(text, s);
        out.push_back({std::move(text), s, kind, w});
        i = j;
      }
    }
    return out;
  }

  float Measure(std::string_view text, size_t span) const {
    const StyledSpan& st = spans_[span];
    return TextMeasure::Measure(text, st.fontSize, IsBold(st.style), IsItalic(st.style)).x;
  }

  void Append(const Piece& p) {
    line_.pieces.push_back(p);
    line_.width += p.width;
  }

  void EndLine() {
    lines_.push_back(std::move(line_));
    // Moving the line out leaves its width behind, so it must be reset.
    line_ = {};
    pending_.clear();
    pendingWidth_ = 0.0f;
  }

  // A word wider than a whole line breaks between characters.
  void SplitInto(const Piece& p) {
    for (size_t i = 0; i < p.text.size();) {
      const size_t start = i;
      NextCodePoint(p.text, i);
      const std::string ch = p.text.substr(start, i - start);
      const float cw = Measure(ch, p.span);
      // The width test gives a character wider than the limit a line of its own without a blank
      // one before it. With a limit of 25 and characters of 10, "abcde" becomes "ab", "cd" and
      // "e".
      if (line_.width > 0.0f && line_.width + cw > maxWidth_ + kSlack) EndLine();
      if (!line_.pieces.empty() && line_.pieces.back().span == p.span && line_.pieces.back().kind == PieceKind::Word) {
        line_.pieces.back().text += ch;
        line_.pieces.back().width += cw;
        line_.width += cw;
      } else {
        Append({ch, p.span, PieceKind::Word, cw});
      }
    }
  }

  const std::vector<StyledSpan>& spans_;
  const float maxWidth_;
  std::vector<Line> lines_;
  Line line_;
  std::vector<Piece> pending_;
  float pendingWidth_ = 0.0f;
};
}  // namespace

namespace {
FontMetrics MetricsOf(float size, FontStyle style) { return TextMeasure::Metrics(size, IsBold(style), IsItalic(style)); }

struct EpochState {
  uint64_t epoch = 1;
  Vector2 probe{-1.0f, -1.0f};
};
EpochState& Epoch() {
  static EpochState e;
  return e;
}
}  // namespace

uint64_t TextMeasureEpoch() { return Epoch().epoch; }

void RefreshTextMeasureEpoch() {
  // A measurer is installed rarely (backend start and stop); a probe tells one apart.
  const Vector2 probe{TextMeasure::Measure("Mg", 100.0f).x, TextMeasure::Metrics(100.0f).lineHeight};
  // The stored probe starts at -1, so the first check normally raises the epoch; after that, equal
  // answers leave cached layouts valid.
  if (probe != Epoch().probe) {
    Epoch().probe = probe;
    ++Epoch().epoch;
  }
}

TextLayout LayoutText(std::string_view text, const TextSettings& s) {
  TextLayout out;
  if (text.empty()) return out;
  StyledSpan base;
  base.color = s.color;
  base.fontSize = s.fontSize;
  base.style = s.fontStyle;
  const std::vector<StyledSpan> spans = ParseRichText(text, base, s.richText);
  if (spans.empty()) return out;  // nothing but tags

  std::vector<Line> lines = Breaker(spans, s).Run(out.splitWord);

  // Lines, stacked; runs are merged pieces of one span.
  std::vector<TextLayoutLine> built;
  for (Line& l : lines) {
    TextLayoutLine tl;
    tl.width = l.width;
    const FontMetrics plain = MetricsOf(s.fontSize, s.fontStyle);
    // A blank line takes its height from the base style. Other lines start at 0 and grow to their
    // tallest piece, so a line wholly in a smaller tagged size is lower.
    tl.height = l.pieces.empty() ? plain.lineHeight * s.lineSpacing : 0.0f;
    tl.ascent = l.pieces.empty() ? plain.ascent : 0.0f;
    float x = 0.0f;
    // No span has this index, so the first piece starts a run.
    size_t lastSpan = static_cast<size_t>(-1);
    for (Piece& p : l.pieces) {
      const StyledSpan& span = spans[p.span];
      const FontMetrics fm = MetricsOf(span.fontSize, span.style);
      tl.height = std::max(tl.height, fm.lineHeight * s.lineSpacing);
      tl.ascent = std::max(tl.ascent, fm.ascent);
      if (p.span == lastSpan) {
        tl.runs.back().text += p.text;
        tl.runs.back().width += p.width;
      } else {
        tl.runs.push_back({std::move(p.text), span.color, span.fontSize, span.style, x, p.width});
        lastSpan = p.span;
      }
      x += p.width;
    }
    built.push_back(std::move(tl));
  }

  // Counted before truncation; Text reads wrappedHeight for best fit and preferred height.
  out.wrappedLineCount = static_cast<int>(built.size());
  for (const TextLayoutLine& l : built) out.wrappedHeight += l.height;

  float cum = 0.0f;
  for (TextLayoutLine& l : built) {
    // Stops at the first line that does not fit, even if a later one would: three lines of 16 in a
    // height of 40 keep two, as the third would reach 48.
    if (s.truncate && cum + l.height > s.extents.y + kSlack) break;
    l.top = cum;
    cum += l.height;
    out.width = std::max(out.width, l.width);
    out.lines.push_back(std::move(l));
  }
  out.height = cum;

  // Alignment: the block vertically, each line horizontally.
  const float blockTop = (s.extents.y - out.height) * VerticalFractionFromTop(s.alignment);
  for (TextLayoutLine& l : out.lines) {
    // Text of height 40 in a rectangle of 100 moves down 30 at a fraction of 0.5; untruncated text
    // of 140 starts 20 above the top edge.
    l.top += blockTop;
    l.x = (s.extents.x - l.width) * HorizontalFraction(s.alignment);
    // Run positions were counted from the line's start; this makes them relative to the rectangle.
    for (TextLayoutRun& r : l.runs) r.x += l.x;
  }
  return out;
}

}  // namespace engine
