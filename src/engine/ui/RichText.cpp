/*
 * Splits a string into spans of uniform style by reading color, size, bold and italic tags.
 * ReadTag recognises a tag, StyleStack holds the open ones in order, and ParseRichText emits the
 * collected text whenever an applied tag changes the style. Anything that is not a known tag, or
 * that closes nothing, stays in the text as written.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {
enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
  TagKind kind;
  bool closing;
  Color color;
  float size = 0.0f;
  size_t length;
};

std::optional<float> ParseSize(std::string_view v) {
  float out = 0.0f;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole value must be a number, so "12px" is refused. Writing the test as !(out > 0) also
  // refuses NaN.
  if (ec != std::errc() || p != v.data() + v.size() || !(out > 0.0f) || out > 10000.0f) return std::nullopt;
  return out;
}

// The tag starting at text[at] (which is '<'), if it is one we know.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
  const size_t close = text.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(at + 1, close - at - 1);
  // Starts out as an opening bold tag, which is why "b" can return it untouched. The length counts
  // both brackets: 3 for "<b>".
  Tag tag{TagKind::Bold, false, {}, 0.0f, close - at + 1};
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
    if (body == "color") tag.kind = TagKind::Color;
    else if (body == "size") tag.kind = TagKind::Size;
    else if (body == "b") tag.kind = TagKind::Bold;
    else if (body == "i") tag.kind = TagKind::Italic;
    else return std::nullopt;
    return tag;
  }
  if (body == "b") return tag;
  if (body == "i") {
    tag.kind = TagKind::Italic;
    return tag;
  }
  if (body.starts_with("color=")) {
    std::string_view v = body.substr(6);
    if (!v.starts_with('#')) return std::nullopt;
    auto c = Color::FromHex(v);
    if (!c) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.color = *c;
    return tag;
  }
  if (body.starts_with("size=")) {
    auto s = ParseSize(body.substr(5));
    if (!s) return std::nullopt;
    tag.kind = TagKind::Size;
    tag.size = *s;
    return tag;
  }
  return std::nullopt;
}

struct StyleStack {
  // Held by reference, so the base span must outlive the stack.
  const StyledSpan& base;
  std::vector<Tag> open;

  StyledSpan Current() const {
    StyledSpan s;
    s.color = base.color;
    s.fontSize = base.fontSize;
    bool bold = IsBold(base.style), italic = IsItalic(base.style);
    for (const Tag& t : open) {
      switch (t.kind) {
        // Alpha is scaled by the base's, so 0.5 on a base of 0.5 gives 0.25. Nested color tags do
        // not multiply together; the innermost replaces the others.
        case TagKind::Color: s.color = t.color.WithAlpha(t.color.a * base.color.a); break;
        case TagKind::Size: s.fontSize = t.size; break;
        case TagKind::Bold: bold = true; break;
        case TagKind::Italic: italic = true; break;
      }
    }
    s.style = MakeFontStyle(bold, italic);
    return s;
  }
  // Closes the innermost open tag of that kind; false when none is open.
  bool Close(TagKind kind) {
    // Tags may close out of order: after "<b><i></b>" only the italic stays open. With nothing
    // open the loop ends at once.
    for (size_t i = open.size(); i-- > 0;) {
      if (open[i].kind == kind) {
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
};
}  // namespace

std::vector<StyledSpan> ParseRichText(std::string_view text, const StyledSpan& base, bool rich) {
  std::vector<StyledSpan> out;
  if (!rich) {
    StyledSpan s = base;
    s.text = std::string(text);
    if (!s.text.empty()) out.push_back(std::move(s));
    return out;
  }
  StyleStack stack{base, {}};
  StyledSpan current = stack.Current();
  auto flush = [&] {
    if (!current.text.empty()) out.push_back(current);
    current.text.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (auto tag = ReadTag(text, i)) {
        const bool applied = tag->closing ? stack.Close(tag->kind) : (stack.open.push_back(*tag), true);
        if (applied) {
          // Must run before the style is replaced, since the text collected so far belongs to the
          // old one.
          flush();
          const std::string pending = std::move(current.text);
          current = stack.Current();
          current.text = pending;
          i += tag->length;
          continue;
        }
      }
    }
    // A '<' that starts no applied tag is added alone and scanning resumes right after it, so in
    // "<<b>" the second bracket still opens bold.
    current.text.push_back(text[i]);
    ++i;
  }
  // Emits the last run; tags left open simply end with the text.
  flush();
  return out;
}

}  // namespace engine
