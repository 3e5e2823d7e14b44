/*
 * Shows the screen that follows a castle upgrade and slides its rows in one after another. Build
 * lays the screen out once and leaves it hidden. Show grants the boost and opens the screen,
 * ShowScreen fills in the castle's figures and resets the rows, and Update moves and fades them by
 * elapsed time. The close button appears only when the last row has settled, and Close hides the
 * screen for the next use.
 */
#include "game/base/CastleUpgradeAnimator.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/kinds/T_Castle.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/ui/ShellLayout.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {
using namespace ShellLayout;

// Adds one animated row. rts, groups and yPoss are parallel lists that share an index, so they
// must grow together here; y is kept as the height at which the row comes to rest.
engine::RectTransform& Row(CastleUpgradeAnimator& a, engine::Transform& parent, const std::string& name, float y) {
  engine::RectTransform& r = Rect(name, parent, kMiddle, {0.0f, y}, {900.0f, 110.0f});
  a.rts.emplace_back(&r);
  a.groups.emplace_back(&r.gameObject().AddComponent<engine::CanvasGroup>());
  a.yPoss.push_back(y);
  return r;
}

// The caption is fixed, while the value starts empty and is returned so that ShowScreen can write
// the figure on each showing.
engine::Text& Stat(CastleUpgradeAnimator& a, engine::Transform& parent, const std::string& name, float y,
                   const std::string& caption) {
  engine::RectTransform& r = Row(a, parent, name, y);
  Label("Caption", r.transform(), kMiddle, {-160.0f, 0.0f}, {560.0f, 90.0f}, 36, caption,
        engine::TextAnchor::MiddleLeft);
  engine::Text& value = Label("Value", r.transform(), kMiddle, {300.0f, 0.0f}, {260.0f, 90.0f}, 44, "");
  value.color = kGold;
  return value;
}
}  // namespace

CastleUpgradeAnimator& CastleUpgradeAnimator::Build(engine::Transform& canvas) {
  engine::Image& screen = Block("Castle Upgrade", canvas, kMiddle, {}, {kWidth, kHeight}, kShade);
  CastleUpgradeAnimator& a = screen.gameObject().AddComponent<CastleUpgradeAnimator>();
  a.all = &screen.gameObject();
  engine::Image& panel = Block("Panel", screen.transform(), kMiddle, {}, {1000.0f, 820.0f}, engine::Color::white(),
                               "UI/Panel");
  // The order of the Row calls is the order in which the rows appear.
  engine::RectTransform& title = Row(a, panel.transform(), "Title", 320.0f);
  Label("Text", title.transform(), kMiddle, {}, {900.0f, 90.0f}, 56, "Castle upgraded!").color = kGold;
  a.healthDamage = &Stat(a, panel.transform(), "Health Damage", 190.0f, "Hero damage and health");
  a.heroPoint = &Stat(a, panel.transform(), "Hero Points", 70.0f, "Hero talent points");
  a.gridAmount = &Stat(a, panel.transform(), "Grid", -50.0f, "Tiles to build on");
  engine::RectTransform& kinds = Row(a, panel.transform(), "Buildings", -200.0f);
  Label("Caption", kinds.transform(), kMiddle, {-160.0f, 0.0f}, {560.0f, 90.0f}, 36, "New buildings",
        engine::TextAnchor::MiddleLeft);
  for (int i = 0; i < 2; ++i) {
    a.levelUpBuildings.emplace_back(&Block("Icon " + std::to_string(i), kinds.transform(), kMiddle,
                                           {220.0f + 150.0f * static_cast<float>(i), 0.0f}, {120.0f, 120.0f},
                                           engine::Color::white()));
  }
  a.buildingsPanel = &kinds.gameObject();
  engine::RectTransform& hint = Row(a, panel.transform(), "Hint", -330.0f);
  Label("Text", hint.transform(), kMiddle, {}, {900.0f, 60.0f}, 30, "A day of Power boost is yours.");

  // The whole screen closes on a tap once the rows are in.
  engine::Ref<CastleUpgradeAnimator> self(&a);
  // The button is not made with Row, so it takes no part in the animation and is switched on
  // separately at the end.
  engine::Button& closer = PushButton("Click To Close", screen.transform(), kMiddle, {0.0f, -470.0f}, {320.0f, 90.0f},
                                      kGreen, "Continue", [self] {
                                        if (CastleUpgradeAnimator* s = self.get()) s->Close();
                                      });
  a.clickToClose = &closer.gameObject();
  screen.gameObject().SetActive(false);
  // Hidden screens do not wake, and the castle asks for this one before it was ever shown.
  inst = &a;
  return a;
}

// The boost is granted even when no screen exists to show it.
void CastleUpgradeAnimator::Show() {
  BoostManager::AddBoost(BoostManager::BoostType::Power, Boost(BoostManager::BoostType::Power, 1, 0));
  if (CastleUpgradeAnimator* a = inst.get()) a->ShowScreen();
}

void CastleUpgradeAnimator::ShowScreen() {
  if (engine::GameObject* s = all.get()) s->SetActive(true);
  if (engine::GameObject* c = clickToClose.get()) c->SetActive(false);
  // The groups start transparent, so rows waiting for their turn stay unseen below their places.
  for (auto& g : groups) {
    if (engine::CanvasGroup* cg = g.get()) cg->SetAlpha(0.0f);
  }
  float damage = 1.0f, health = 1.0f, points = 1.0f;
  T_Castle::GetAmount(damage, health, points, 0);
  if (engine::Text* t = healthDamage.get()) t->text = UIExtentions::ToPercent(damage, 0);
  if (engine::Text* t = heroPoint.get()) t->text = UIExtentions::ToPercent(points, 0);
  if (engine::Text* t = gridAmount.get()) t->text = std::to_string(T_Castle::GridAmount(0));

  const std::vector<const B_StaticData*> kinds = T_Castle::GetLevelUpBuildings(0);
  // Must come before the rows are collected below, which skips inactive ones: with no new
  // buildings this row takes no turn.
  if (engine::GameObject* p = buildingsPanel.get()) p->SetActive(!kinds.empty());
  // There are two icons, so a third building would not be shown, and with a single building the
  // second icon is hidden.
  for (size_t i = 0; i < levelUpBuildings.size(); ++i) {
    engine::Image* icon = levelUpBuildings[i].get();
    if (!icon) continue;
    if (i < kinds.size()) {
      icon->gameObject().SetActive(true);
      icon->sprite = kinds[i]->icon;
    } else if (i < 2) {
      icon->gameObject().SetActive(false);
    }
  }

  // Each row starts 400 below its rest height (kept from the layout, so a second Show mid-way
  // rises to the same places) and rises into place.
  active_.clear();
  // active_ holds the indices of the rows that take part. Without new buildings it is 0, 1, 2, 3,
  // 5, so the hint comes fifth and leaves no pause where the buildings row would have been.
  for (size_t i = 0; i < rts.size(); ++i) {
    engine::RectTransform* r = rts[i].get();
    if (!r || !r->gameObject().activeSelf()) continue;
    r->SetAnchoredPosition({r->anchoredPosition().x, yPoss[i] - kRowDrop});
    active_.push_back(i);
  }
  elapsed_ = 0.0f;
  animating_ = true;
}

void CastleUpgradeAnimator::Update() {
  if (!animating_) return;
  // Unscaled time keeps the rows moving even when the game's time scale is zero.
  elapsed_ += engine::Time::unscaledDeltaTime();
  for (size_t n = 0; n < active_.size(); ++n) {
    const size_t i = active_[n];
    // The delay counts turns (n), not row indices (i). The row at n = 2 starts after two delays;
    // until then the clamp holds t at 0, and afterwards at 1.
    const float t = std::clamp((elapsed_ - kRowDelay * static_cast<float>(n)) / kRowTime, 0.0f, 1.0f);
    const float e = engine::EaseValue(engine::Ease::OutCubic, t);
    if (engine::RectTransform* r = rts[i].get()) {
      // Computed from the rest height, not from the current position, so no error builds up: e =
      // 0.5 leaves the row half the drop below, and e = 1 puts it exactly in place.
      r->SetAnchoredPosition({r->anchoredPosition().x, yPoss[i] - kRowDrop * (1.0f - e)});
    }
    if (engine::CanvasGroup* g = i < groups.size() ? groups[i].get() : nullptr) g->SetAlpha(e);
  }
  // The last row starts at (count - 1) delays and needs kRowTime, so the button follows one
  // further delay after it has settled.
  if (elapsed_ >= kRowDelay * static_cast<float>(active_.size()) + kRowTime) {
    animating_ = false;
    if (engine::GameObject* c = clickToClose.get()) c->SetActive(true);
  }
}

// Only hides the screen; ShowScreen resets alpha, positions and timer the next time.
void CastleUpgradeAnimator::Close() {
  BaseAudioManager::PlayCloseSound();
  if (engine::GameObject* s = all.get()) s->SetActive(false);
}

}  // namespace Base
