#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

EMBER_REGISTER_ASSET(Sprite, "Sprite")

namespace {

// A path that stays inside the folder it is joined to.
bool SafeRelative(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.front() == '\\' || p.find(':') != std::string_view::npos) return false;
  std::filesystem::path path{std::string(p)};
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

struct SpriteCache {
  uint64_t generation = ~0ull;
  std::map<std::string, const Sprite*, std::less<>> found;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> generated;
  std::set<std::string, std::less<>> reported;
};
SpriteCache& C() {
  static SpriteCache c;
  return c;
}

uint32_t Fnv1a(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
  return h;
}

Color HueColor(float hue) {
  // HSV with fixed saturation and value: distinct, never too dark for a white letter.
  const float s = 0.55f, v = 0.85f;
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
  if (lead >= 0xF0) len = 4;
  else if (lead >= 0xE0) len = 3;
  else if (lead >= 0xC0) len = 2;
  std::string out(name.substr(0, std::min(len, name.size())));
  if (len == 1 && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

void ReportOnce(std::string_view name, LogType type, const std::string& message) {
  if (!C().reported.insert(std::string(name)).second) return;
  if (type == LogType::Error) Debug::LogError(message);
  else Debug::LogWarning(message);
}

}  // namespace

struct SpriteStandIns {
  static const Sprite& Make(std::string_view name) {
    auto& gen = C().generated;
    if (auto it = gen.find(name); it != gen.end()) return *it->second;
    auto s = std::make_unique<Sprite>();
    uint32_t h = Fnv1a(name);
    s->standIn.color = HueColor(static_cast<float>(h % 360u) / 360.0f);
    s->standIn.letter = FirstLetter(name);
    s->generated_ = true;
    s->generatedKey_ = "?" + std::string(name);
    const Sprite& ref = *s;
    gen.emplace(std::string(name), std::move(s));
    return ref;
  }
};

void StandIn::Read(AssetReader& r) {
  r.Read("shape", shape).Read("color", color).Read("outline", outline).Read("outlineWidth", outlineWidth);
  r.Read("letter", letter).Read("letterColor", letterColor);
  r.Range("outlineWidth", outlineWidth, 0.0f, 0.5f);
  r.Check(letter.size() <= 16, "letter", "must be at most 16 bytes");
}

void Sprite::Read(AssetReader& r) {
  r.Read("image", image).Read("size", size).Read("pivot", pivot).Read("standIn", standIn);
  r.Check(image.empty() || SafeRelative(image), "image", "must be a path inside the asset folder");
  r.Positive("size.x", size.x);
  r.Positive("size.y", size.y);
}

std::string Sprite::spriteName() const {
  if (generated_) return generatedKey_.substr(1);
  constexpr std::string_view prefix = "Sprites/";
  return path().starts_with(prefix) ? path().substr(prefix.size()) : path();
}

std::string Sprite::imagePath() const {
  if (image.empty()) return {};
  return (std::filesystem::path(Resources::Root()) / image).string();
}

const Sprite& Sprite::Find(std::string_view name) {
  SpriteCache& c = C();
  if (c.generation != Resources::generation()) {
    c.found.clear();
    c.generation = Resources::generation();
  }
  if (auto it = c.found.find(name); it != c.found.end()) return *it->second;

  const Sprite* sprite = nullptr;
  if (!SafeRelative(name)) {
    ReportOnce(name, LogType::Warning, "sprite name '" + std::string(name) + "' is not a plain asset name; drawn as a stand-in");
  } else {
    try {
      sprite = Resources::Load<Sprite>("Sprites/" + std::string(name));
      if (!sprite) ReportOnce(name, LogType::Warning, "no sprite asset 'Sprites/" + std::string(name) + "'; drawn as a stand-in");
    } catch (const AssetError& e) {
      ReportOnce(name, LogType::Error, std::string("sprite '") + std::string(name) + "': " + e.what());
    }
  }
  if (!sprite) sprite = &SpriteStandIns::Make(name);
  c.found.emplace(std::string(name), sprite);
  return *sprite;
}

void Sprite::ClearGenerated() {
  C().found.clear();
  C().generated.clear();
  C().reported.clear();
  C().generation = ~0ull;
}

}  // namespace engine
