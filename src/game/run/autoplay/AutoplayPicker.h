#pragma once
#include <string>
#include <vector>

class UpgradeManagerUI;

// The autoplay's level-up choice, once the screen takes input. In the upgrade lines of a
// spell: the first line not at its top. Among cards: a card of a skill named in `first`
// (asset names; among several a new spell, then a talent, then a neutral pick, then more of
// an owned spell, the earliest named among equals) before anything else; then the heal when
// it is offered and the hero is below half health; otherwise the best card by kind (a new
// spell, then an owned spell's upgrade, then a talent, then a neutral pick), the leftmost
// among equals. Draws nothing from the shared random generator.
namespace AutoplayPicker {

// Picks on the shown screen; false when there is nothing to pick now.
bool Pick(UpgradeManagerUI& ui, const std::vector<std::string>& first = {});

// The card it would take (-1 for none), and whether it would heal instead.
int ChooseCard(const UpgradeManagerUI& ui, bool& heal, const std::vector<std::string>& first = {});

// The names of `names` that are neither a spell nor a talent asset (a load fault counts as
// unknown).
std::vector<std::string> UnknownSkills(const std::vector<std::string>& names);

}  // namespace AutoplayPicker
