/*
 * Builds the row for one ring in code, then fills or empties it. Create makes the button, the
 * border with its well and icon, and the text lines, and leaves the row empty through SetToNone.
 * SetData stores the ring and the click action and draws from the ring and the look asset, which
 * Look loads at most once per row. A press reaches OnClick, which runs the action only while the
 * row holds a ring.
 */
#include "game/heroes/ui/InventorySlot.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/ItemData.h"
#include "game/heroes/ItemStatTypes.h"
#include "game/shell/ui/UIExtentions.h"

namespace {

using engine::Color;
using engine::Vector2;

const Color kRowColor(0.13f, 0.10f, 0.09f, 0.95f);
const Color kEmptyBorder(0.30f, 0.27f, 0.25f, 1.0f);
const Color kWell(0.08f, 0.07f, 0.07f, 1.0f);
const Color kStatColor(0.90f, 0.87f, 0.80f, 1.0f);

// Long text runs past its box instead of wrapping, and the line ignores the pointer, so a press on
// it still reaches the row's button.
engine::Text& Line(const char* name, engine::Transform& parent, Vector2 at, Vector2 size, int fontSize, bool bold) {
  engine::Text& t =
      engine::RectTransform::Create(name, parent, {0.0f, 0.5f}, {0.0f, 0.5f}, at, size).gameObject().AddComponent<engine::Text>();
  t.fontSize = fontSize;
  t.fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  t.alignment = engine::TextAnchor::MiddleLeft;
  t.horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
  t.raycastTarget = false;
  return t;
}

}  // namespace

InventorySlot& InventorySlot::Create(engine::Transform& parent, Vector2 size) {
  engine::RectTransform& rt = engine::RectTransform::Create("Inventory Slot", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
  engine::GameObject& go = rt.gameObject();
  // Narrowing comes before the size is read, because every part below is laid out from w and h.
  NarrowToMaxWidth(rt);
  const float w = rt.sizeDelta().x;
  const float h = rt.sizeDelta().y;
  engine::Image& back = go.AddComponent<engine::Image>();
  back.color = kRowColor;
  InventorySlot& slot = go.AddComponent<InventorySlot>();
  // The listener holds a Ref instead of a bare pointer, so a press after the row is gone does
  // nothing.
  engine::Ref<InventorySlot> self(&slot);
  go.AddComponent<engine::Button>().onClick.AddListener([self] {
    if (InventorySlot* s = self.get()) s->OnClick();
  });

  // At the default 640 by 100 the frame is 88, the well 80 and the icon 72, which leaves 4 units
  // of border visible around the well.
  const float frame = h - 12.0f;
  engine::GameObject& borderGo =
      engine::RectTransform::Create("Border", go.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {6.0f, 0.0f}, {frame, frame})
          .gameObject();
  slot.border = &borderGo.AddComponent<engine::Image>();
  slot.border->raycastTarget = false;
  // The icon sits on a dark well, so a border drawn as a block reads as a frame.
  engine::Image& well = engine::RectTransform::Create("Well", borderGo.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                      {frame - 8.0f, frame - 8.0f})
                            .gameObject()
                            .AddComponent<engine::Image>();
  well.color = kWell;
  well.raycastTarget = false;
  engine::GameObject& iconGo = engine::RectTransform::Create("Icon", borderGo.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                             {}, {frame - 16.0f, frame - 16.0f})
                                   .gameObject();
  slot.icon = &iconGo.AddComponent<engine::Image>();
  slot.icon->raycastTarget = false;
  slot.icon->preserveAspect = true;

  const float textX = frame + 22.0f;
  // At the default size the text starts at 88 + 22 = 110 and is 640 - 110 - 12 = 518 wide.
  const float textW = w - textX - 12.0f;
  slot.itemName = &Line("Name", go.transform(), {textX, h * 0.2f}, {textW, h * 0.4f}, static_cast<int>(h * 0.28f), true);
  // The stat lines share the text width side by side: at the default size they start at x = 110
  // and x = 369.
  for (size_t i = 0; i < slot.stats.size(); ++i) {
    const float x = textX + static_cast<float>(i) * textW * 0.5f;
    slot.stats[i] = &Line("Stat", go.transform(), {x, -h * 0.22f}, {textW * 0.5f, h * 0.34f},
                          static_cast<int>(h * 0.22f), false);
    slot.stats[i]->color = kStatColor;
  }
  // Comes last because it clears the row through the refs set above and gives the border its empty
  // look.
  slot.SetToNone();
  return slot;
}

void InventorySlot::NarrowToMaxWidth(engine::RectTransform& rt) {
  const float width = rt.rect().width;
  if (width <= kMaxWidth) return;
  // A width of 1400 has 200 too much, so each side moves in by 100 and the row keeps its centre.
  const float half = 0.5f * (width - kMaxWidth);
  rt.SetOffsetMin(rt.offsetMin() + Vector2{half, 0.0f});
  rt.SetOffsetMax(rt.offsetMax() - Vector2{half, 0.0f});
}

const ItemData* InventorySlot::Look() {
  if (!looked_) {
    // Set before the load, so a missing asset is tried once per row and not again on every fill.
    looked_ = true;
    if (!data) {
      try {
        data = engine::Resources::Load<ItemData>("Items/ItemData");
      } catch (const engine::AssetError&) {
        data = nullptr;  // plain colours; the asset's own load error is already logged
      }
    }
  }
  return data;
}

std::string InventorySlot::ToPercent(float value) { return UIExtentions::OneDecimal(value * 100.0f) + "%"; }

void InventorySlot::SetData(const Item& ring, std::function<void(const Item&)> click) {
  currentItem = ring;
  onClick = std::move(click);
  const ItemData* look = Look();
  // A negative tier becomes SIZE_MAX, which fails both range checks below, so such a ring gets no
  // tier colour and no frame picture.
  const size_t tier = ring.tier >= 0 ? static_cast<size_t>(ring.tier) : SIZE_MAX;
  const bool hasColor = look && tier < look->colors.size();
  if (engine::Text* name = itemName.get()) {
    name->text = ring.GetName();
    if (hasColor) name->color = look->colors[tier];
  }
  if (engine::Image* i = icon.get()) {
    i->sprite = ring.GetSprite(0);
    // SetToNone switches the icon object off, so filling the row has to switch it on again.
    i->gameObject().SetActive(true);
  }
  if (engine::Image* b = border.get()) {
    // Without a frame picture the border is a block in the tier's colour.
    const bool framed = look && tier < look->borders.size() && !look->borders[tier].empty();
    b->sprite = framed ? look->borders[tier] : std::string();
    // A frame picture is drawn untinted in white; without one the block takes the tier's colour,
    // or white if the tier has none.
    b->color = framed || !hasColor ? Color::white() : look->colors[tier];
  }
  // Both results are indexed by stat line, so each must hold at least as many entries as `stats`.
  const auto values = ring.GetStats();
  const auto types = ring.GetStatTypes();
  for (size_t i = 0; i < stats.size(); ++i) {
    engine::Text* line = stats[i].get();
    if (!line) continue;
    // TOTAL stands for "no stat" here and blanks the line; a value of 0.125 reads "+12.5%"
    // followed by the stat's name.
    line->text = types[i] == ItemStatTypes::TOTAL
                     ? std::string()
                     : "+" + ToPercent(values[i]) + "   " + std::string(NameConverter::GetItemStatTypeName(types[i]));
  }
}

void InventorySlot::SetToNone() {
  // The click action stays stored, but OnClick ignores it while there is no ring.
  currentItem.reset();
  if (engine::Text* name = itemName.get()) name->text.clear();
  if (engine::Image* i = icon.get()) i->gameObject().SetActive(false);
  if (engine::Image* b = border.get()) {
    const ItemData* look = Look();
    b->sprite = look ? look->noBorder : std::string();
    // The empty-border picture keeps its own colours; without one the border is a plain block in
    // kEmptyBorder.
    b->color = b->sprite.empty() ? kEmptyBorder : Color::white();
  }
  for (auto& line : stats) {
    if (engine::Text* t = line.get()) t->text.clear();
  }
}

void InventorySlot::OnClick() {
  if (onClick && currentItem) onClick(*currentItem);
}
