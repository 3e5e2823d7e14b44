#include "game/heroes/Boost.h"

#include "engine/serial/Archive.h"

Boost::Boost(BoostManager::BoostType type, int days, int powerIndex)
    : amount(AmountFor(type, powerIndex)), powerIndex(powerIndex) {
  // Whole days in integers first, as the shop counts them.
  timeLeft = startTime = static_cast<float>(days * kSecondsPerDay);
}

float Boost::AmountFor(BoostManager::BoostType type, int powerIndex) {
  float t = static_cast<float>(powerIndex);
  switch (type) {
    case BoostManager::BoostType::Power: return 1.0f + 0.25f * (t + 1.0f);
    case BoostManager::BoostType::Resource: return 1.0f + 0.5f * (t + 1.0f);
    case BoostManager::BoostType::Research:
    case BoostManager::BoostType::Hero: break;
  }
  return t + 2.0f;
}

BoostManager::BoostType Boost::GetBoostType() const {
  using T = BoostManager::BoostType;
  if (isHero) return T::Hero;
  if (amount == AmountFor(T::Power, powerIndex)) return T::Power;
  if (amount == AmountFor(T::Resource, powerIndex)) return T::Resource;
  return T::Research;
}

void Boost::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // The amount multiplies the hero, production or research; the start time divides the
  // icon's bar; the tier picks the boost's icon.
  a.Member("amount", amount, Positive())
      .Member("timeLeft", timeLeft)
      .Member("startTime", startTime, Positive())
      .Member("powerIndex", powerIndex, Index(0, kTierCount - 1))
      .Member("isHero", isHero);
}
