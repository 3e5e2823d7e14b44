/*
 * Turns numbers into the short texts the screens show, and writes texts and pivots to interface
 * objects. The functions that make text from a float pick a unit or scale, round in float, then
 * end in one of two private formatters: IntegerText for whole numbers, DecimalText for fractions.
 * DecimalText reads the shared separator when it runs, so setting a new one leaves texts already
 * made unchanged.
 */
#include "game/shell/ui/UIExtentions.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
char g_separator = '.';

// Ties to even (the default rounding mode of the floating-point unit).
float R(float x) { return std::nearbyint(x); }

// An integral float as text, held to the 32-bit range (NaN reads as 0).
std::string IntegerText(float v) {
  // fmax drops a NaN and returns its other argument, so without this test NaN would come out as
  // -2147483648.
  if (std::isnan(v)) return "0";
  // The clamp is done in double because a float cannot hold 2147483647 exactly; infinities end at
  // the bounds.
  double d = std::fmin(std::fmax(static_cast<double>(v), -2147483648.0), 2147483647.0);
  return std::to_string(static_cast<int64_t>(d));
}

// The shortest plain decimal that reads back as `v`, with the device's separator.
std::string DecimalText(float v) {
  if (std::isnan(v) || std::isinf(v)) return IntegerText(v);
  if (v == 0.0f) v = 0.0f;  // no "-0"
  v = std::fmin(std::fmax(v, -2147483648.0f), 2147483647.0f);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string s(buf, ec == std::errc() ? end : buf);
  for (char& c : s) {
    if (c == '.') c = g_separator;
  }
  return s;
}
}  // namespace

std::string UIExtentions::NoDecimal(float n) { return IntegerText(R(n)); }

std::string UIExtentions::NoDecimalFloor(float n) { return IntegerText(std::floor(n)); }

// 0.25 becomes 2.5, rounds to the even 2 and reads "0.2"; 3.04 reads "3".
std::string UIExtentions::OneDecimal(float n) { return DecimalText(R(n * 10.0f) / 10.0f); }

std::string UIExtentions::OneDecimal(int n) { return std::to_string(n); }

std::string UIExtentions::Wordify(float n) {
  // The unit is picked before rounding, so 999.96 reads "1000" without a suffix. Negative numbers
  // all take this branch.
  if (n < 1000.0f) return OneDecimal(n);
  if (n < 1000000.0f) return OneDecimal(n / 1000.0f) + "k";
  return OneDecimal(n / 1000000.0f) + "m";
}

std::string UIExtentions::TEMPToResourceText(float n) {
  if (n < 1000.0f) return NoDecimalFloor(n);
  if (n < 1000000.0f) return OneDecimal(n / 1000.0f) + "k";
  if (n < 1000000000.0f) return OneDecimal(n / 1000000.0f) + "m";
  return OneDecimal(n / 1000000000.0f) + "b";
}

std::string UIExtentions::TEMPToResourceText(int n) {
  if (n < 1000) return std::to_string(n);
  // The limits are compared as integers, so digits the float loses above 16777216 cannot move a
  // value to another unit.
  const float f = static_cast<float>(n);
  if (n < 1000000) return OneDecimal(f / 1000.0f) + "k";
  if (n < 1000000000) return OneDecimal(f / 1000000.0f) + "m";
  return OneDecimal(f / 1000000000.0f) + "b";
}

std::string UIExtentions::ToTimeInHours(float seconds) {
  const float hours = std::floor(seconds / 3600.0f);
  if (hours >= 1.0f) return IntegerText(hours) + "h";
  return IntegerText(std::floor(seconds / 60.0f)) + "m";
}

std::string UIExtentions::ToMinutesRemaining(int minutes) {
  auto plural = [](int n, const char* unit) { return std::to_string(n) + " " + unit + (n == 1 ? "" : "s"); };
  if (minutes < 60) return plural(minutes, "minute") + " remaining...";
  return plural(minutes / 60, "hour") + ", " + plural(minutes % 60, "minute") + " remaining...";
}

std::string UIExtentions::ToPercent(float modifier, int decimals) {
  // 1.125 with one decimal: 0.125 x 100 x 10 = 125, divided back to 12.5, so "+12.5%"; with no
  // decimals 12.5 rounds to "+12%".
  const float scale = std::pow(10.0f, static_cast<float>(decimals));
  if (modifier > 1.0f) return "+" + DecimalText(R((modifier - 1.0f) * 100.0f * scale) / scale) + "%";
  if (modifier < 1.0f) return "-" + DecimalText(R((1.0f - modifier) * 100.0f * scale) / scale) + "%";
  return "+0%";
}

void UIExtentions::GetHourMinuteSecond(float t, int& hour, int& minutes, int& seconds) {
  auto whole = [](float v) {
    if (std::isnan(v)) return 0;
    // 2147483520 is the largest float below 2^31; casting a larger one to int would be undefined.
    return static_cast<int>(std::fmin(std::fmax(std::floor(v), -2147483648.0f), 2147483520.0f));
  };
  // Each part is taken from what the earlier ones leave, so the order matters: 3725 gives 1, then
  // 125 / 60 = 2, then 5.
  hour = whole(t / 3600.0f);
  minutes = whole((t - static_cast<float>(hour) * 3600.0f) / 60.0f);
  seconds = whole(t - static_cast<float>(hour) * 3600.0f - static_cast<float>(minutes) * 60.0f);
}

void UIExtentions::SetTextAll(engine::GameObject& parent, std::string_view text, int fontSize) {
  auto apply = [&](engine::Text& label) {
    label.text = std::string(text);
    if (fontSize > 0) label.fontSize = fontSize;
  };
  if (!parent.children().empty()) {
    for (engine::Text* label : parent.GetComponentsInChildren<engine::Text>(false)) apply(*label);
  } else if (auto* label = parent.GetComponent<engine::Text>()) {
    apply(*label);
  }
}

void UIExtentions::SetTextAll(engine::Transform& parent, std::string_view text, int fontSize) {
  SetTextAll(parent.gameObject(), text, fontSize);
}

namespace {
void CenterOnPivot(engine::Image& image, bool alsoY) {
  auto m = image.spriteMetrics();
  if (!m || m->pixelSize.x == 0.0f || (alsoY && m->pixelSize.y == 0.0f)) return;
  engine::RectTransform& rt = image.rectTransform();
  engine::Vector2 pivot = rt.pivot();
  // A pivot 16 pixels into a 64-pixel sprite gives 0.25. Without alsoY the rect keeps its own y
  // pivot.
  pivot.x = std::fabs(m->pivotPixels.x / m->pixelSize.x);
  if (alsoY) pivot.y = std::fabs(m->pivotPixels.y / m->pixelSize.y);
  rt.SetPivot(pivot);
  // Both coordinates are zeroed even in the x-only case, so an earlier vertical offset is lost.
  rt.SetAnchoredPosition({0.0f, 0.0f});
}
}  // namespace

void UIExtentions::CenterSpriteOnPivotX(engine::Image& image) { CenterOnPivot(image, false); }
void UIExtentions::CenterSpriteOnPivotXAndY(engine::Image& image) { CenterOnPivot(image, true); }

char UIExtentions::decimalSeparator() { return g_separator; }
void UIExtentions::SetDecimalSeparator(char separator) { g_separator = separator; }
