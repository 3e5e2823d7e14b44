#include "engine/render/Sprite.h"

#include <filesystem>

#include "engine/assets/NamedAssets.h"
#include "engine/serial/Archive.h"

namespace engine {

EMBER_REGISTER_ASSET(Sprite, "Sprite")

namespace {

Color HueColor(float hue) {
  // HSV with fixed saturation and value: distinct, never too dark for a white letter.
  const float s = 0.55f, v = 0.85f;
  // The whole part of h picks one of six colour sectors and f is the position within it. A hue of
  // 1/3 gives sector 2 with f at 0, a green of about (0.38, 0.85, 0.38).
  float h = hue * 6.0f;
  int i = static_cast<int>(h) % 6;
  float f = h - static_cast<float>(static_cast<int>(h));
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

// The first UTF-8 character of the last path segment, upper-cased when ASCII.
std::string FirstLetter(std::string_view name) {
  if (auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (name.empty()) return "?";
  size_t len = 1;
  auto lead = static_cast<unsigned char>(name[0]);
  // The lead byte tells how long the character is: "ö" starts with 0xC3, so two bytes are kept.
  // The min below covers a name cut off inside a character.
  if (lead >= 0xF0) len = 4;
  else if (lead >= 0xE0) len = 3;
  else if (lead >= 0xC0) len = 2;
  std::string out(name.substr(0, std::min(len, name.size())));
  if (len == 1 && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

}  // namespace

struct SpriteStandIns {
  static std::unique_ptr<Sprite> Make(std::string_view name) {
    auto s = std::make_unique<Sprite>();
    s->standIn.color = HueColor(static_cast<float>(StableNameHash(name) % 360u) / 360.0f);
    s->standIn.letter = FirstLetter(name);
    s->generated_ = true;
    // The "?" sets the key apart from an asset path; spriteName strips that one character again.
    s->generatedKey_ = "?" + std::string(name);
    return s;
  }
  static NamedAssets<Sprite>& All() {
    static NamedAssets<Sprite> all("Sprites", "sprite", &Make);
    return all;
  }
};

void StandIn::Visit(Archive& a) {
  a.Member("shape", shape).Member("color", color).Member("outline", outline).Member("outlineWidth", outlineWidth);
  a.Member("letter", letter).Member("letterColor", letterColor);
  a.Range("outlineWidth", outlineWidth, 0.0f, 0.5f);
  a.Check(letter.size() <= 16, "letter", "must be at most 16 bytes");
}

void Sprite::Visit(Archive& a) {
  a.Member("image", image)
      .Member("size", size)
      .Member("pivot", pivot)
      .Member("maxPixels", maxPixels)
      .Member("standIn", standIn)
      .Member("slice", slice);
  a.Range("maxPixels", maxPixels, 0, 16384);
  for (float b : slice) a.Check(b >= 0.0f, "slice", "must not be negative");
  // Left plus right is held against the width, bottom plus top against the height. Borders that
  // add up to exactly the full size still pass.
  a.Check(slice[0] + slice[2] <= size.x && slice[1] + slice[3] <= size.y, "slice", "must leave the middle of the sprite");
  a.Check(image.empty() || IsInsideFolderPath(image), "image", "must be a path inside the asset folder");
  a.Positive("size.x", size.x);
  a.Positive("size.y", size.y);
}

std::string Sprite::spriteName() const {
  if (generated_) return generatedKey_.substr(1);
  constexpr std::string_view prefix = "Sprites/";
  // "Sprites/Enemies/Skeleton" becomes "Enemies/Skeleton"; a path without the prefix is returned
  // whole.
  return path().starts_with(prefix) ? path().substr(prefix.size()) : path();
}

std::string Sprite::imagePath() const {
  if (image.empty()) return {};
  return (std::filesystem::path(Resources::Root()) / image).string();
}

const Sprite& Sprite::Find(std::string_view name) { return SpriteStandIns::All().Find(name); }

}  // namespace engine
