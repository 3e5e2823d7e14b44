#pragma once
#include <memory>
#include <string_view>

// The behaviour of one granted set bonus. Granting creates it from the bonus's key (its asset
// name, lower-cased) and calls OnPick once; most hand themselves to their element's or
// family's effect holder, which switches the effect on for the rest of the run.
class SetBonusBase {
 public:
  virtual ~SetBonusBase() = default;
  virtual void OnPick() = 0;

  // The behaviour of a key; null for a key that names none.
  static std::unique_ptr<SetBonusBase> Create(std::string_view key);
  static bool IsKey(std::string_view key);
};

#define EMBER_SET_BONUS_CLASS(Name)            \
  class Name : public SetBonusBase {           \
   public:                                     \
    void OnPick() override;                    \
  };

EMBER_SET_BONUS_CLASS(SB_Sorcerer)
EMBER_SET_BONUS_CLASS(SB_Quasar)
EMBER_SET_BONUS_CLASS(SB_Alchemist)
EMBER_SET_BONUS_CLASS(SB_Pyromancer)
EMBER_SET_BONUS_CLASS(SB_Armageddon)
EMBER_SET_BONUS_CLASS(SB_Snowfall)
EMBER_SET_BONUS_CLASS(SB_IceSlinger)
EMBER_SET_BONUS_CLASS(SB_Santa)
EMBER_SET_BONUS_CLASS(SB_Cardinal)
EMBER_SET_BONUS_CLASS(SB_Atheist)
EMBER_SET_BONUS_CLASS(SB_Cultist)
EMBER_SET_BONUS_CLASS(SB_Zealot)
EMBER_SET_BONUS_CLASS(SB_Slayer)
EMBER_SET_BONUS_CLASS(SB_Tempest)
EMBER_SET_BONUS_CLASS(SB_Firestorm)
EMBER_SET_BONUS_CLASS(SB_Ranger)
EMBER_SET_BONUS_CLASS(SB_Archer)
EMBER_SET_BONUS_CLASS(SB_Astronomer)
EMBER_SET_BONUS_CLASS(SB_Voltarch)
EMBER_SET_BONUS_CLASS(SB_Scientist)
EMBER_SET_BONUS_CLASS(SB_Biologist)
EMBER_SET_BONUS_CLASS(SB_Doomsayer)
EMBER_SET_BONUS_CLASS(SB_Bender)
EMBER_SET_BONUS_CLASS(SB_Electrician)
EMBER_SET_BONUS_CLASS(SB_GodKing)
EMBER_SET_BONUS_CLASS(SB_Overload)
EMBER_SET_BONUS_CLASS(SB_General)
EMBER_SET_BONUS_CLASS(SB_Giant)
EMBER_SET_BONUS_CLASS(SB_MasterOfNone)

#undef EMBER_SET_BONUS_CLASS
