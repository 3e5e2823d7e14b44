/*
 * Keeps the name of the spell last shown, emptied at every run start.
 */
#include "game/run/standins/SpellInfoScreen.h"

#include "game/run/startup/RunReset.h"
#include "game/skills/SpellSkill.h"

void SpellInfoScreen::Show(const SpellSkill& spell) { shown = spell.name(); }

EMBER_RUN_RESET([] { SpellInfoScreen::shown.clear(); })
