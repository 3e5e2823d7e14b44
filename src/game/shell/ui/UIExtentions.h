#pragma once
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The number-to-text helpers of every screen, and two small interface helpers. Rounding is
// to the nearest integer with ties to the even neighbour (2.5 -> 2, 3.5 -> 4); the scaling
// steps (x 10, / 1000 ...) are done in float, as the texts are defined on float values.
// Decimal texts use the fewest digits (2.5, 3, 0.3) and the device's decimal separator.
// Values whose scaled form leaves the 32-bit integer range give the nearest in-range text.
class UIExtentions {
 public:
  static std::string NoDecimal(float n);
  static std::string NoDecimalFloor(float n);
  static std::string OneDecimal(float n);
  // The tenths step of an integer divides as integers, so the text is the integer itself.
  static std::string OneDecimal(int n);
  // Below 1000 one decimal; then "k" for thousands, else "m" (no step beyond).
  static std::string Wordify(float n);
  // Below 1000 the whole number rounded down; then one decimal with "k", "m" or "b".
  static std::string TEMPToResourceText(float n);
  static std::string TEMPToResourceText(int n);
  // Whole hours with "h", or whole minutes with "m" under an hour.
  static std::string ToTimeInHours(float seconds);
  // A construction's time left: "1 minute remaining...", "2 hours, 5 minutes remaining...".
  static std::string ToMinutesRemaining(int minutes);
  // A multiplier as a signed percent change: 1.25 -> "+25%", 0.9 -> "-10%", 1 -> "+0%".
  static std::string ToPercent(float modifier, int decimals);
  static void GetHourMinuteSecond(float t, int& hour, int& minutes, int& seconds);

  // With children: `text` on every label of `parent` and its active descendants; without:
  // on the label of `parent` alone. fontSize > 0 also sets the size (-1 leaves it).
  static void SetTextAll(engine::GameObject& parent, std::string_view text, int fontSize);
  static void SetTextAll(engine::Transform& parent, std::string_view text, int fontSize);
  // Puts the image's pivot where its sprite's pivot is (x, or x and y) and the image at the
  // anchors, so the sprite sits centred on its own pivot. An image without a known sprite
  // is left as it is.
  static void CenterSpriteOnPivotX(engine::Image& image);
  static void CenterSpriteOnPivotXAndY(engine::Image& image);

  // The device's decimal separator ('.' until the platform says otherwise).
  static char decimalSeparator();
  static void SetDecimalSeparator(char separator);
};
