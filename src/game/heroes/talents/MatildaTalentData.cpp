/*
 * Hands the whole talent grid to the storm talent, then splits column 2: tiers 0 to 2 make a
 * level, tiers 4 to 6 become summon flags.
 */
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/talents/HeroTalentCalls.h"

namespace {

class MatildaTalentData final : public CharacterTalentData {
 public:
  void InitTalents() override {
    using namespace HeroTalentCalls;
    StormTalent.MildMatildaSetup(talents);
    if (int level = ChainLevel({Has(0, 2), Has(1, 2), Has(2, 2)}); level > 0) {
      CharacterTalentInitializer.CreateStormbringer(level);
    }
    SummonTalent.SetMatilda(Has(4, 2), Has(5, 2), Has(6, 2));
  }
};

}  // namespace

EMBER_REGISTER_TALENT_DATA(MatildaTalentData)
