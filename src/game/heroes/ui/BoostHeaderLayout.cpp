/*
 * Builds a column of four boost panels at the canvas's top left, each with a shadow, a picture, a
 * darkening overlay and two labels. The parts are wired into a BoostIcon component, which later
 * fills in the pictures and texts and switches its panel on or off. A vertical layout group places
 * the panels, so the kind list in Build decides their order.
 */
#include "game/heroes/ui/BoostHeaderLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/EnumNames.h"
#include "game/heroes/ui/BoostIcon.h"
#include "game/shell/ui/ShellLayout.h"

namespace BoostHeaderLayout {

namespace {

using namespace ShellLayout;
using Kind = BoostManager::BoostType;

const engine::Vector2 kTopLeft{0.0f, 1.0f};
constexpr float kWidth = 230.0f;
constexpr float kHeight = 76.0f;
constexpr float kIconSize = 64.0f;
constexpr float kTop = -112.0f;  // under the resource header
constexpr float kSpacing = 12.0f;

void Icon(engine::Transform& column, Kind kind) {
  const std::string name = std::string(engine::EnumName(kind)) + " Boost";
  engine::Image& back = Block(name, column, kMiddle, {}, {kWidth, kHeight}, engine::Color(0.1f, 0.08f, 0.06f, 0.72f),
                              "UI/Panel");
  back.raycastTarget = false;
  // Half the icon plus a margin of 8: 64 / 2 + 8 = 40 from the anchor at the panel's left edge.
  const engine::Vector2 iconAt{kIconSize / 2 + 8.0f, 0.0f};
  engine::Image& shadow = Block("Shadow", back.transform(), {0.0f, 0.5f}, iconAt + engine::Vector2{0.0f, -3.0f},
                                {kIconSize, kIconSize}, engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
  engine::Image& icon = Block("Icon", back.transform(), {0.0f, 0.5f}, iconAt, {kIconSize, kIconSize}, engine::Color::white());
  // The used part darkens the icon from the top down.
  engine::RectTransform& used = Rect("Used", icon.transform(), {0.5f, 1.0f}, {}, {kIconSize, kIconSize});
  // With pivot and anchor both at the top middle, BoostIcon can change the height alone and the
  // top edge stays on the icon's top.
  used.SetPivot({0.5f, 1.0f});
  used.SetAnchoredPosition({});
  used.gameObject().AddComponent<engine::Image>().color = engine::Color(0.05f, 0.04f, 0.03f, 0.55f);
  engine::Text& amount = Label("Amount", back.transform(), kMiddle, {34.0f, 12.0f}, {140.0f, 44.0f}, 34, "",
                               engine::TextAnchor::MiddleLeft);
  amount.color = kGold;
  engine::Text& time = Label("Time", back.transform(), kMiddle, {34.0f, -20.0f}, {140.0f, 30.0f}, 24, "",
                             engine::TextAnchor::MiddleLeft);
  time.color = kInk;
  for (engine::Image* image : {&back, &shadow, &icon}) image->raycastTarget = false;
  used.gameObject().GetComponent<engine::Image>()->raycastTarget = false;

  // The fields must be filled before the component's Start runs, since it reads the overlay's size
  // as the fully used size and looks up the boost by type.
  auto& boost = back.gameObject().AddComponent<BoostIcon>();
  boost.type = kind;
  boost.progress = &used;
  boost.amount = &amount.gameObject();
  boost.time = &time.gameObject();
  boost.baseIcon = &icon;
  boost.shadowIcon = &shadow;  // hides itself when it starts, unless its kind has a boost
}

}  // namespace

void Build(engine::Transform& canvas) {
  // Hidden icons leave no gap: the column closes up.
  constexpr float kColumnHeight = 4 * kHeight + 3 * kSpacing;
  // The column is 4 * 76 + 3 * 12 = 340 high, so its centre lies at y = -112 - 170 = -282 and its
  // top edge at kTop.
  engine::RectTransform& column =
      Rect("Boost Icons", canvas, kTopLeft, {40.0f + kWidth / 2, kTop - kColumnHeight / 2}, {kWidth, kColumnHeight});
  auto& layout = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.spacing = kSpacing;
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  // The group only positions the panels; they keep the size that Icon gave them.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  for (Kind kind : {Kind::Power, Kind::Resource, Kind::Research, Kind::Hero}) Icon(column.transform(), kind);
}

}  // namespace BoostHeaderLayout
