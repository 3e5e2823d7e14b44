/*
 * Drives two views for gained items: a chest that shakes, squashes and springs open, and a tile
 * that shows one item with border, icon and name. For a chest, Init picks the pictures of its
 * kind, and Open chains two tweens whose callbacks change the sound and the picture. For a tile,
 * Build creates the objects in code, Create fills and hides them, and Show reveals the result.
 */
#include "game/run/chests/ChestViews.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/ItemData.h"
#include "game/heroes/StaticItem.h"

namespace EndscreenComponents {

engine::RectTransform& ChestItem::Init(ItemChest::ChestType chestType) {
  type = static_cast<int>(chestType);
  // type indexes the sprite arrays here and again when the chest opens, so a kind out of range
  // falls back to 0.
  if (type < 0 || type >= kKinds) type = 0;
  if (engine::Image* f = full.get()) f->sprite = fullSprite[static_cast<size_t>(type)];
  if (engine::Image* t = top.get()) t->sprite = topSprites[static_cast<size_t>(type)];
  if (engine::GameObject* o = open.get()) o->SetActive(false);
  if (!source) source = GetComponent<engine::AudioSource>();
  return engine::RectTransform::Of(gameObject());
}

// Belongs before the opening: Open puts onOpen into the same source, after which this would play
// that clip.
void ChestItem::PlayFallSound() {
  if (engine::AudioSource* s = source.get()) s->Play();
}

// A higher i takes longer, so a row of chests opens one after another: i = 0 squashes for 1.0 s
// and i = 2 for 1.6 s, each followed by 0.15 s of springing back. The tweens are unscaled and so
// run on during a pause.
void ChestItem::Open(int i, std::function<void()> onLast) {
  const float d = 1.0f + 0.3f * static_cast<float>(i);
  engine::Tweens::ShakePosition(transform(), d, 5.0f, 20, 90.0f, false, false).SetUnscaled(true);
  engine::Transform* body = chestRt ? &chestRt->transform() : &transform();
  engine::Ref<ChestItem> self(this);
  // Read before the squash and handed to both tweens, so only the height changes.
  const float width = body->localScale().x;
  engine::Tweens::Scale(*body, engine::Vector3{width, 0.35f, 1.0f}, d)
      .SetEase(engine::Ease::InOutSine)
      .SetUnscaled(true)
      .OnComplete([self, body, width, onLast] {
        ChestItem* c = self.get();
        if (!c) return;
        if (engine::AudioSource* s = c->source.get()) {
          s->SetClip(c->onOpen);
          s->Play();
        }
        engine::Tweens::Scale(*body, engine::Vector3{width, kBodyScale, 1.0f}, 0.15f)
            .SetEase(engine::Ease::InSine)
            .SetUnscaled(true)
            .SetTarget(*c)
            .OnComplete([self, onLast] {
              ChestItem* chest = self.get();
              if (!chest) return;
              // The callback, when one is given, runs before the open picture appears.
              if (onLast) onLast();
              if (engine::GameObject* o = chest->open.get()) o->SetActive(true);
              if (engine::Image* f = chest->full.get()) f->sprite = chest->openSprites[static_cast<size_t>(chest->type)];
            });
      });
}

}  // namespace EndscreenComponents

namespace {

const engine::Color kWell(0.08f, 0.07f, 0.07f, 1.0f);

// Both anchor values are the middle, so `at` is an offset from the parent's middle.
engine::RectTransform& Part(const char* name, engine::Transform& parent, engine::Vector2 at, engine::Vector2 size) {
  return engine::RectTransform::Create(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
}

}  // namespace

EndScreenChestItem& EndScreenChestItem::Build(engine::Transform& parent) {
  engine::RectTransform& rt = Part("Ring", parent, {}, {kFrame, kFrame + kNameHeight});
  auto& tile = rt.gameObject().AddComponent<EndScreenChestItem>();
  // Moves the frame up by half the name strip, so the two fill the tile's height exactly. If the
  // frame were 100 and the strip 20, the frame would span -40 to 60 and the name -60 to -40.
  const float frameY = 0.5f * kNameHeight;
  engine::Image& border = Part("Border", rt.transform(), {0.0f, frameY}, {kFrame, kFrame}).gameObject().AddComponent<engine::Image>();
  // The tile's pictures and text take no raycasts, so a tap goes to whatever lies behind them.
  border.raycastTarget = false;
  tile.border = &border;
  // The icon sits on a dark well, so a border drawn as a block reads as a frame.
  engine::Image& well =
      Part("Well", border.transform(), {}, {kFrame - 10.0f, kFrame - 10.0f}).gameObject().AddComponent<engine::Image>();
  well.color = kWell;
  well.raycastTarget = false;
  engine::Image& icon =
      Part("Icon", border.transform(), {}, {kFrame - 20.0f, kFrame - 20.0f}).gameObject().AddComponent<engine::Image>();
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  tile.icon = &icon;
  engine::Text& name = Part("Name", rt.transform(), {0.0f, -0.5f * kFrame}, {kFrame + 60.0f, kNameHeight})
                           .gameObject()
                           .AddComponent<engine::Text>();
  name.fontSize = 20;
  name.fontStyle = engine::FontStyle::Bold;
  name.alignment = engine::TextAnchor::MiddleCenter;
  // A long name runs past its box on one line instead of wrapping.
  name.horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
  name.raycastTarget = false;
  tile.itemName = &name;
  return tile;
}

void EndScreenChestItem::Create(const Item& item) {
  gameObject().SetActive(false);
  const ItemData* look = nullptr;
  try {
    look = engine::Resources::Load<ItemData>("Items/ItemData");
  } catch (const engine::AssetError&) {
    look = nullptr;  // the tile keeps its default look
  }
  // Checked against the size of each list before use, so a tier without a colour or frame falls
  // back to the plain look.
  const size_t tier = static_cast<size_t>(item.tier);
  if (engine::Text* name = itemName.get()) {
    if (look && tier < look->colors.size()) name->color = look->colors[tier];
    const StaticItem* type = item.StaticItem();
    name->text = type ? type->name() : item.StaticId;
  }
  if (engine::Image* b = border.get()) {
    // Without a frame picture the border is a block in the tier's colour.
    const bool framed = look && tier < look->bordersOutline.size() && !look->bordersOutline[tier].empty();
    b->sprite = framed ? look->bordersOutline[tier] : std::string();
    // White leaves a frame picture in its own colours, and also serves when there is no look or no
    // colour for the tier; only the bare block is tinted.
    b->color = framed || !look || tier >= look->colors.size() ? engine::Color::white() : look->colors[tier];
  }
  if (engine::Image* i = icon.get()) i->sprite = item.GetSprite(0);
}

void EndScreenChestItem::Show() { gameObject().SetActive(true); }
