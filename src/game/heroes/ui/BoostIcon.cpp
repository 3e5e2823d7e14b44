/*
 * Shows the active boost of one kind and follows changes through the manager's update event. Start
 * subscribes and stores the bar's full size; each Refresh then copies the active boost, switches
 * the object on or off and redraws from that copy. OnDestroy ends the subscription.
 */
#include "game/heroes/ui/BoostIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/UIExtentions.h"

std::string BoostIcon::AmountText(BoostManager::BoostType type, const Boost& boost) {
  if (type == BoostManager::BoostType::Research) return UIExtentions::NoDecimal(boost.amount) + "x";
  // The stored amount is a multiplier: 1.25 gives (1.25 - 1) * 100 = 25.
  return UIExtentions::NoDecimal((boost.amount - 1.0f) * 100.0f) + "%";
}

// With 30 left of 120 the share is 1 - 0.25 = 0.75; a boost without a positive start time counts
// as spent, which also avoids dividing by zero.
float BoostIcon::UsedShare(const Boost& boost) {
  if (!(boost.startTime > 0)) return 1.0f;
  // A boost extended past its start time, or a damaged one, still draws inside its frame.
  return std::clamp(1.0f - boost.timeLeft / boost.startTime, 0.0f, 1.0f);
}

void BoostIcon::Start() {
  engine::Ref<BoostIcon> self(this);
  token_ = BoostManager::OnBoostsUpdate().Subscribe([self] {
    if (BoostIcon* icon = self.get()) icon->Refresh();
  });
  // Stored before the first Refresh, which overwrites the bar's size and scales from these values.
  if (progress) {
    startWidth_ = progress->sizeDelta().x;
    startHeight_ = progress->sizeDelta().y;
  }
  Refresh();
}

void BoostIcon::OnDestroy() { BoostManager::OnBoostsUpdate().Unsubscribe(token_); }

void BoostIcon::Refresh() {
  const Boost* active = BoostManager::GetCurrentActiveBoost(type);
  currentBoost = active ? std::optional<Boost>(*active) : std::nullopt;
  // A hidden icon stays subscribed, so a later update can show it again.
  gameObject().SetActive(currentBoost.has_value());
  if (!currentBoost) return;
  if (progress) progress->SetSizeDelta({startWidth_, startHeight_ * UsedShare(*currentBoost)});
  if (amount) UIExtentions::SetTextAll(*amount, AmountText(type, *currentBoost), -1);
  if (time) UIExtentions::SetTextAll(*time, UIExtentions::ToTimeInHours(currentBoost->timeLeft), -1);
  const std::string sprite = BoostManager::GetBoostSprite(*currentBoost);
  if (baseIcon) baseIcon->sprite = sprite;
  if (shadowIcon) shadowIcon->sprite = sprite;
}
