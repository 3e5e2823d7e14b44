/*
 * Builds the header's objects in code and joins them to the wallet. Build lays out the row of
 * counters, stores them in the view it adds to the wallet's object, and only then sets that view
 * on the wallet and shows the held amounts. The flying icons are made later, one by one, from a
 * prefab filled in by BuildFlyingIcon.
 */
#include "game/base/resources/ResourceHeaderLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/BaseCamp.h"
#include "game/base/resources/ResourceHeaderIcon.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/resources/ResourceManagerUI.h"
#include "game/base/resources/ResourcePopUp.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base::ResourceHeaderLayout {

namespace {

using namespace ShellLayout;

const engine::Vector2 kTopLeft{0.0f, 1.0f};
constexpr float kCounterWidth = 230.0f;
constexpr float kCounterHeight = 76.0f;
constexpr float kIconSize = 64.0f;
constexpr float kSpacing = 14.0f;
constexpr float kFlyingIconSize = 56.0f;

ResourceHeaderIcon& Counter(engine::Transform& bar, const std::string& name, const std::string& icon) {
  engine::Image& back = Block(name, bar, kMiddle, {}, {kCounterWidth, kCounterHeight},
                              engine::Color(0.1f, 0.08f, 0.06f, 0.72f), "UI/Panel");
  // The bar must not swallow taps meant for the field below it.
  back.raycastTarget = false;
  // The x offset is half the icon plus a margin of 8, so 32 + 8 = 40 from the panel's left anchor.
  engine::Image& picture = Block("Icon", back.transform(), {0.0f, 0.5f}, {kIconSize / 2 + 8.0f, 0.0f},
                                 {kIconSize, kIconSize}, engine::Color::white(), icon);
  picture.raycastTarget = false;
  engine::Text& amount = Label("Amount", back.transform(), kMiddle, {34.0f, 0.0f}, {140.0f, 60.0f}, 38, "0",
                               engine::TextAnchor::MiddleLeft);
  amount.color = kInk;
  engine::Text& gained = Label("Gained", back.transform(), kMiddle, {34.0f, -62.0f}, {160.0f, 44.0f}, 30, "",
                               engine::TextAnchor::MiddleLeft);
  gained.color = kInk;
  // The change label starts hidden; the counter's Fade activates it for the length of a change and
  // hides it again.
  gained.gameObject().SetActive(false);
  auto& counter = back.gameObject().AddComponent<ResourceHeaderIcon>();
  counter.amountText = &amount;
  counter.gainedAmount = &gained;
  // The counter gets the picture's rect, not the panel's, so a pulse scales the icon and leaves
  // the texts alone.
  counter.icon = &engine::RectTransform::Of(picture.gameObject());
  return counter;
}

void BuildFlyingIcon(engine::GameObject& go) {
  auto& rect = go.AddComponent<engine::RectTransform>();
  rect.SetSizeDelta({kFlyingIconSize, kFlyingIconSize});
  auto& image = go.AddComponent<engine::Image>();
  image.raycastTarget = false;
  auto& flying = go.AddComponent<ResourcePopUp>();
  flying.sr = &image;
  // The position in this list is the index a burst passes to Init: 0 to 4 for the resources in
  // enum order, then 5 for the token, which must stay equal to ResourcePopUp::kTokenSprite.
  for (int i = 0; i < kResourceCount; ++i) flying.sprites.emplace_back(BaseCamp::ResourceIcon(i));
  flying.sprites.emplace_back(BaseCamp::kTokenIcon);
}

}  // namespace

void Build(engine::Transform& canvas, ResourceManager& wallet) {
  // Static because the view keeps a plain pointer to the prefab and makes icons from it long after
  // Build has returned.
  static const engine::Prefab kFlyingIcon{"ResourcePopUp", BuildFlyingIcon};
  // Hidden counters (less than 1 held) leave no gap: the row closes up.
  constexpr float kBarWidth = 6 * kCounterWidth + 5 * kSpacing;
  // Six counters and five gaps make 1380 + 70 = 1450, so the x offset is 40 + 725 = 765.
  engine::RectTransform& bar = Rect("Resource Header", canvas, kTopLeft, {40.0f + kBarWidth / 2, -58.0f},
                                    {kBarWidth, kCounterHeight});
  auto& row = bar.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = kSpacing;
  row.childAlignment = engine::TextAnchor::MiddleLeft;
  // The group only positions the counters: they keep the size Counter gave them and are not
  // stretched over the room that hidden ones free.
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  auto& ui = wallet.gameObject().AddComponent<ResourceManagerUI>();
  for (int i = 0; i < kResourceCount; ++i) {
    const std::string name(engine::EnumName(static_cast<Resource>(i)));
    // Stored at the resource's enum index, because the view looks counters up by ResourceIndex.
    ui.resourceTexts[static_cast<size_t>(i)] = &Counter(bar.transform(), name, BaseCamp::ResourceIcon(i));
  }
  ui.coinsText = &Counter(bar.transform(), "Tokens", BaseCamp::kTokenIcon);
  // The flying icons cross everything, the header included.
  engine::RectTransform& layer = Rect("Flying Icons", canvas, kMiddle, {}, {kWidth, kHeight});
  ui.popUpPrefab = &kFlyingIcon;
  ui.popUpParent = &layer.transform();
  wallet.UI = &ui;
  // The labels were built with a placeholder "0"; this puts in the held amounts and hides each
  // counter below 1.
  ui.UpdateAllResourceText(wallet.resourceAmounts);
  // Reads the tokens through the published wallet, not through `wallet`; with none published it
  // sees 0 and hides the counter.
  ui.SetCoinAmount();
}

}  // namespace Base::ResourceHeaderLayout
