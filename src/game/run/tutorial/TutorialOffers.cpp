/*
 * Reads the tutorial's four offers, checks each for its card count and for unnamed cards, and
 * turns an offer into a plain list of skills.
 */
#include "game/run/tutorial/TutorialOffers.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(TutorialOffers, "TutorialOffers")

void TutorialOffers::Visit(engine::Archive& a) {
  a.Required("one", one).Required("two", two).Required("three", three).Required("four", four);
  for (const auto& [name, offer] : {std::pair{"one", &one}, {"two", &two}, {"three", &three}, {"four", &four}}) {
    a.Check(offer->size() == kCards, name, "must list " + std::to_string(kCards) + " skills");
    for (const auto& card : *offer) a.Check(!card.empty(), name, "must name a skill on every card");
  }
}

SkillList TutorialOffers::Cards(const std::vector<engine::AssetRef<BaseSkill>>& offer) {
  SkillList cards;
  for (const auto& card : offer) {
    // A card that resolves to no skill is left out, so the cards after it move down one index.
    if (const BaseSkill* skill = card.get()) cards.push_back(skill);
  }
  return cards;
}
