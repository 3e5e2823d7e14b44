/*
 * Turns a sprite, a tint, flips and the transform into one quad for the draw list. The sprite is
 * held as a bare pointer together with its name and the asset generation it was set in; Draw
 * compares generations before it uses the pointer. Bounds and drawing share BuildQuad, so they
 * agree on size, pivot and rotation.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) {
  spriteName_.assign(name);  // keeps the buffer: animators change frames all the time
  sprite_ = name.empty() ? nullptr : &Sprite::Find(name);
  spriteGeneration_ = Resources::generation();
}

void SpriteRenderer::SetSprite(const Sprite* sprite) {
  sprite_ = sprite;
  spriteName_ = sprite ? sprite->spriteName() : std::string();
  spriteGeneration_ = Resources::generation();
}

Vector2 SpriteRenderer::size() const {
  if (size_) return *size_;
  return sprite_ ? sprite_->size : Vector2{};
}

SpriteQuad SpriteRenderer::BuildQuad() const {
  const Transform& t = transform();
  Vector3 scale = t.lossyScale();
  // The scale's sign is removed here and goes into the flips below; a negative scale and a set
  // flip cancel out.
  Vector2 drawn = Vector2::Scale(size(), {std::fabs(scale.x), std::fabs(scale.y)});
  float rotation = t.rotation();
  Vector2 pivot = sprite_ ? sprite_->pivot : Vector2{0.5f, 0.5f};
  // The pivot sits on the transform; a flip mirrors the picture about the pivot.
  bool fx = flipX_ != (scale.x < 0.0f), fy = flipY_ != (scale.y < 0.0f);
  // From the pivot to the quad's centre, before rotation. Pivot (0, 0) with a drawn size of 2 x 1
  // gives (1, 0.5); flipped in x it gives (-1, 0.5).
  Vector2 offset{(0.5f - pivot.x) * drawn.x * (fx ? -1.0f : 1.0f), (0.5f - pivot.y) * drawn.y * (fy ? -1.0f : 1.0f)};
  SpriteQuad q;
  q.sprite = sprite_;
  q.center = Vector2(t.position()) + offset.Rotated(rotation);
  q.size = drawn;
  q.rotation = rotation;
  q.color = color_;
  q.flipX = fx;
  q.flipY = fy;
  return q;
}

Rect SpriteRenderer::bounds() const {
  if (!sprite_) return {transform().position().x, transform().position().y, 0, 0};
  SpriteQuad q = BuildQuad();
  float c = std::fabs(std::cos(q.rotation * Mathf::Deg2Rad)), s = std::fabs(std::sin(q.rotation * Mathf::Deg2Rad));
  // Half extents of the box around the rotated quad: 2 x 1 turned by 90 degrees gives (0.5, 1).
  Vector2 half{(q.size.x * c + q.size.y * s) * 0.5f, (q.size.x * s + q.size.y * c) * 0.5f};
  return Rect::MinMax(q.center - half, q.center + half);
}

void SpriteRenderer::Draw(DrawList& list) {
  // A cleared asset cache drops the sprite objects; find the name again.
  if (sprite_ && spriteGeneration_ != Resources::generation()) SetSprite(std::string(spriteName_));
  if (!sprite_ || color_.a <= 0.0f) return;
  Submit(list, BuildQuad());
}

}  // namespace engine
