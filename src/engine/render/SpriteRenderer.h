#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// What an Animator drives on its object: the picture and tint of a sprite renderer, or of an
// interface image that implements it.
class ISpriteAnimationTarget {
 public:
  virtual ~ISpriteAnimationTarget() = default;
  virtual void SetAnimatedSprite(std::string_view spriteName) = 0;
  virtual void SetAnimatedColor(Color color) = 0;
};

// Draws one sprite at its transform: position, z rotation and scale (a negative scale flips).
class SpriteRenderer final : public Renderer, public ISpriteAnimationTarget {
 public:
  // nullptr when no sprite is set (nothing is drawn).
  const Sprite* sprite() const { return sprite_; }
  const std::string& spriteName() const { return spriteName_; }
  // By name (Sprite::Find: a name without an asset draws as a generated stand-in); an
  // empty name clears the sprite.
  void SetSprite(std::string_view name);
  void SetSprite(const Sprite* sprite);

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool on) { flipX_ = on; }
  void SetFlipY(bool on) { flipY_ = on; }

  // Draw size in world units before the transform's scale: the sprite's own size unless set.
  Vector2 size() const;
  void SetSize(Vector2 size) { size_ = size; }
  void ResetSize() { size_.reset(); }
  // World-space axis-aligned bounds of what is drawn (empty at the position without a sprite).
  Rect bounds() const;

  void Draw(DrawList& list) override;
  void SetAnimatedSprite(std::string_view spriteName) override { SetSprite(spriteName); }
  void SetAnimatedColor(Color c) override { color_ = c; }

 private:
  // The quad as drawn, in world units.
  SpriteQuad BuildQuad() const;

  const Sprite* sprite_ = nullptr;
  std::string spriteName_;
  uint64_t spriteGeneration_ = 0;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  std::optional<Vector2> size_;
};

}  // namespace engine
