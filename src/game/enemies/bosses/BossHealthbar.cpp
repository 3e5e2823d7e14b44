/*
 * Shows boss and minion health through one shared display, which Awake stores in `inst` and the
 * static calls look up. Activate shows the display with the big bar; the first minion to register
 * swaps it for the small bars, and the death of the last living one swaps it back. Bars are drawn
 * by scaling the full widths that Awake measured, so the fills must be built and linked before
 * Awake runs.
 */
#include "game/enemies/bosses/BossHealthbar.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "game/enemies/EnemyStatsWithHealthBar.h"
#include "game/shell/ui/UIExtentions.h"

namespace {

void SetText(engine::Transform* parent, std::string_view text) {
  if (parent) UIExtentions::SetTextAll(*parent, text, -1);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void BossHealthbar::Awake() {
  inst = this;
  if (engine::RectTransform* m = mask.get()) {
    x = m->sizeDelta().x;
    y = m->sizeDelta().y;
  }
  if (!minonMask.empty() && minonMask[0]) {
    mX = minonMask[0]->sizeDelta().x;
    mY = minonMask[0]->sizeDelta().y;
  }
}

void BossHealthbar::OnDestroy() {
  // Clears the shared reference only if it is still this display, so destroying an old one does
  // not drop its successor.
  if (inst.get() == this) inst.reset();
}

engine::Image* BossHealthbar::FlashBang() { return inst ? inst->flashBang.get() : nullptr; }

void BossHealthbar::Activate(float health, float maxHealth, std::string_view name) {
  BossHealthbar* b = inst.get();
  if (!b) return;
  SetActive(b->health, true);
  SetActive(b->time, false);
  SetText(b->bossName.get(), name);
  b->ActivateBigBossHealthbar(true);
  UpdateHealthBar(health, maxHealth);
}

void BossHealthbar::UpdateHealthBar(float health, float maxHealth) {
  BossHealthbar* b = inst.get();
  if (!b) return;
  // The width is the health share of the full width: 250 of 1000 health on a 420 wide fill gives
  // 105.
  if (engine::RectTransform* m = b->mask.get()) m->SetSizeDelta({health / maxHealth * b->x, b->y});
  SetText(b->healthText.get(),
          UIExtentions::TEMPToResourceText(health) + "/" + UIExtentions::TEMPToResourceText(maxHealth));
}

void BossHealthbar::ActivateMinion(EnemyStatsWithHealthBar& minion) {
  BossHealthbar* b = inst.get();
  if (!b) return;
  const int slot = static_cast<int>(b->minions.size());
  // A minion past the last bar is still registered below: SetMinionSlot draws nothing for it, but
  // it counts as alive, so the big bar waits for its death too.
  if (slot >= static_cast<int>(std::min(b->minonMask.size(), b->minonHealths.size()))) {
    engine::Debug::LogWarning("the boss display has no bar left for the minion '" + minion.gameObject().name() + "'");
  }
  // The slot is the number of minions registered so far. A death leaves this entry in place, so
  // the dead minion's bar keeps its text and the next minion gets a fresh slot.
  b->minions.emplace(minion.gameObject().GetInstanceID(), slot);
  b->minionsAlive.emplace_back(&minion);
  UpdateMinionHealthBar(minion);
  b->ActivateBigBossHealthbar(false);
}

void BossHealthbar::UpdateMinionHealthBar(EnemyStatsWithHealthBar& minion) {
  BossHealthbar* b = inst.get();
  if (!b) return;
  auto found = b->minions.find(minion.gameObject().GetInstanceID());
  if (found == b->minions.end()) return;
  const int slot = found->second;
  const float ratio = minion.health / minion.GetMaxHealth();
  if (ratio > 0.0f) {
    b->SetMinionSlot(slot, ratio, minion.HealthString());
    return;
  }
  // A minion already taken off the living list is skipped, so repeated updates at zero health do
  // not write the dead text or switch the bars again.
  auto alive = std::find(b->minionsAlive.begin(), b->minionsAlive.end(), engine::Ref<EnemyStatsWithHealthBar>(&minion));
  if (alive == b->minionsAlive.end()) return;
  b->minionsAlive.erase(alive);
  b->SetMinionSlot(slot, 0.0f, kDeadText);
  if (b->minionsAlive.empty()) b->ActivateBigBossHealthbar(true);
}

void BossHealthbar::SetMinionSlot(int slot, float ratio, std::string_view text) {
  const auto i = static_cast<size_t>(slot);
  if (i >= minonMask.size() || i >= minonHealths.size()) return;
  if (engine::RectTransform* fill = minonMask[i].get()) fill->SetSizeDelta({mX * ratio, mY});
  SetText(minonHealths[i].get(), text);
}

void BossHealthbar::ActivateBigBossHealthbar(bool active) {
  SetActive(bigHealthBar, active);
  SetActive(smallHealthBars, !active);
}

void BossHealthbar::Deactivate(bool endOfGame) {
  BossHealthbar* b = inst.get();
  if (!b) return;
  SetActive(b->health, false);
  if (!endOfGame) SetActive(b->time, true);
}
