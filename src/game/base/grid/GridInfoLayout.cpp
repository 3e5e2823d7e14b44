/*
 * Builds the tile sheet in code and connects each part to the GridInfo fields that fill it later.
 * The component sits on a holder that stays active, while the panel below it carries the canvas
 * group that is shown and hidden. Texts and picture start empty and are set at each opening. The
 * panel's resting place is recorded before it is hidden at the end.
 */
#include "game/base/grid/GridInfoLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/grid/GridInfo.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base::GridInfoLayout {

namespace {

using namespace ShellLayout;

const engine::Vector2 kBottom{0.5f, 0.0f};
const engine::Color kClose(0.78f, 0.32f, 0.28f, 1.0f);
// What each of the tile's five modifiers changes, in modifier order.
constexpr const char* kCaptions[GridData::kModifiers] = {"Build speed", "Wood", "Clay", "Stone", "Iron"};

}  // namespace

GridInfo& Build(engine::Transform& canvas) {
  // The sheet's manager stays active (it must wake to be found) while its panel comes and goes.
  engine::RectTransform& holder = Rect("Tile Sheet", canvas, kMiddle, {}, {kWidth, kHeight});
  auto& sheet = holder.gameObject().AddComponent<GridInfo>();
  engine::Image& panel = Block("Panel", holder.transform(), kBottom, {0.0f, 300.0f}, {980.0f, 520.0f},
                               engine::Color::white(), "UI/Panel");
  sheet.all = &panel.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Transform& p = panel.transform();
  // The button handlers hold this reference and test it at each click, so a click after the sheet
  // is gone does nothing.
  engine::Ref<GridInfo> self(&sheet);

  engine::Text& name = Label("Name", p, kMiddle, {0.0f, 200.0f}, {700.0f, 70.0f}, 50, "");
  name.color = kGold;
  sheet.nameText = &name;
  engine::Image& picture = Block("Picture", p, kMiddle, {-290.0f, 10.0f}, {240.0f, 240.0f}, engine::Color::white());
  // The picture is only for show and must not catch pointers.
  picture.raycastTarget = false;
  sheet.sprite = &picture;
  for (int m = 0; m < GridData::kModifiers; ++m) {
    // The five rows sit at 110, 58, 6, -46 and -98: steps of 52 for labels 48 high leave a gap of
    // 4.
    const float y = 110.0f - static_cast<float>(m) * 52.0f;
    Label(std::string(kCaptions[m]) + " Caption", p, kMiddle, {20.0f, y}, {300.0f, 48.0f}, 34, kCaptions[m],
          engine::TextAnchor::MiddleLeft)
        .color = kInk;
    engine::Text& value = Label(std::string(kCaptions[m]) + " Value", p, kMiddle, {290.0f, y}, {180.0f, 48.0f}, 34, "",
                                engine::TextAnchor::MiddleRight);
    // The index is the modifier's own, so caption, value label and GridData's modifier must keep
    // the same order; a swapped entry would put a number beside the wrong caption.
    sheet.descriptions[static_cast<size_t>(m)] = &value;
  }
  engine::Button& unlock = PushButton("Unlock", p, kMiddle, {0.0f, -185.0f}, {420.0f, 100.0f}, kGreen, GridInfo::kUnlock,
                                      [self] {
                                        if (GridInfo* s = self.get()) s->Unlock();
                                      });
  sheet.button = &unlock;
  // The button's own label is kept, since the sheet switches it between the unlock and unlocked
  // texts.
  sheet.buttonText = unlock.GetComponentInChildren<engine::Text>(true);
  PushButton("Close", p, kMiddle, {420.0f, 190.0f}, {96.0f, 96.0f}, kClose, "X",
             [self] {
               // Goes through OnClickClose and not Close, so the panel animates out and the base
               // screen's UI returns when no building page is waiting.
               if (GridInfo* s = self.get()) s->OnClickClose();
             },
             44);
  // Needs the canvas group set above, since the position is read from its object; without it,
  // startPos would stay at its default and the animations would use the wrong height.
  sheet.SetStartPosition();
  panel.gameObject().SetActive(false);
  return sheet;
}

}  // namespace Base::GridInfoLayout
