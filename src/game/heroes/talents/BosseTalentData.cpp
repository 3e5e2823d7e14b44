/*
 * Creates up to three talent objects at run start, each only when one of its own talents is
 * picked.
 */
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/talents/HeroTalentCalls.h"

namespace {

class BosseTalentData final : public CharacterTalentData {
 public:
  void InitTalents() override {
    using namespace HeroTalentCalls;
    CreateTomahawk();
    if (Has(1, 1) || Has(3, 1) || Has(5, 1)) {
      CharacterTalentInitializer.CreateHolyShield(Has(1, 1), Has(3, 1), Has(5, 1));
    }
    if (Has(0, 0) || Has(2, 0) || Has(4, 0) || Has(6, 0)) {
      // The flags follow the call's order of bless, slow, ramp, explode, not the order of the
      // tiers.
      CharacterTalentInitializer.CreateConsecration(Has(4, 0), Has(2, 0), Has(0, 0), Has(6, 0));
    }
  }

 private:
  // The totem and the area talent are also steps of the count; the last tier throws two more.
  void CreateTomahawk() const {
    // Picks (0, 2), (2, 2) and (6, 2) give damage 15, amount 1 + 1 + 2 = 4 and index 2.
    float damage = Has(0, 2) ? 15.0f : 10.0f;
    int amount = (Has(0, 2) ? 1 : 0) + (Has(2, 2) ? 1 : 0) + (Has(4, 2) ? 1 : 0);
    int index = 0;
    if (Has(6, 2)) {
      amount += 2;
      index = 2;
    } else if (Has(4, 2) || Has(2, 2)) {
      index = 1;
    }
    if (Has(6, 2) || amount > 0) {
      HeroTalentCalls::CharacterTalentInitializer.CreateTomahawk(damage, Has(2, 2), Has(4, 2), amount, index);
    }
  }
};

}  // namespace

EMBER_REGISTER_TALENT_DATA(BosseTalentData)
