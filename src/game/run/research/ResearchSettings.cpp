/*
 * Turns a text such as "spellRerolls=2,colosseum=1" into changes on a MageTowerInGameData record.
 * Apply cuts the text at commas and at the first '=' of a pair, looks the key up in the table from
 * Setters, and lets the setter found there parse and store the value. The setters write straight
 * into the record they are given, even when they then refuse the value, so Apply hands them a copy
 * and moves it into the caller's record once the whole text has been accepted.
 */
#include "game/run/research/ResearchSettings.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "game/base/MageTowerInGameData.h"

namespace ResearchSettings {

namespace {

using Setter = std::function<bool(MageTowerInGameData&, std::string_view)>;

// The whole text must be one finite number: "1.5x" stops before the end and fails, and "inf"
// parses but is refused by isfinite. from_chars ignores the locale and takes neither a leading
// space nor a '+'. `out` may already be changed when this returns false, as with "1.5x".
bool ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool ParseInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseBool(std::string_view text, bool& out) {
  if (text == "1" || text == "true") return out = true, true;
  if (text == "0" || text == "false") return out = false, true;
  return false;
}

Setter Float(float MageTowerInGameData::*member) {
  return [member](MageTowerInGameData& r, std::string_view v) { return ParseFloat(v, r.*member); };
}
Setter Int(int MageTowerInGameData::*member) {
  // The sign is tested after the store, so "-1" leaves -1 in the record passed in and returns
  // false.
  return [member](MageTowerInGameData& r, std::string_view v) { return ParseInt(v, r.*member) && r.*member >= 0; };
}
Setter Flag(bool MageTowerInGameData::*member) {
  return [member](MageTowerInGameData& r, std::string_view v) { return ParseBool(v, r.*member); };
}

const std::map<std::string, Setter, std::less<>>& Setters() {
  // Built on the first call and kept. std::less<> lets find take a string_view without making a
  // string of it.
  static const std::map<std::string, Setter, std::less<>> setters{
      {"elementRollAmount", Float(&MageTowerInGameData::elementRollAmount)},
      {"setBonusHelp", Int(&MageTowerInGameData::setBonusHelp)},
      {"doubleSetBonus", Flag(&MageTowerInGameData::doubleSetBonus)},
      {"rareRingChanceMod", Float(&MageTowerInGameData::rareRingChanceMod)},
      {"synergyBonus", Float(&MageTowerInGameData::synergyBonus)},
      {"guaranteedSynergy",
       [](MageTowerInGameData& r, std::string_view v) {
         std::vector<int> levels;
         // "5+10" gives 5, then v becomes "10" and gives 10, where no further '+' ends the loop.
         // "5+" fails, as the empty rest is no number. An empty value skips the loop and stores an
         // empty list.
         for (bool more = !v.empty(); more;) {
           const size_t plus = v.find('+');
           int level = 0;
           if (!ParseInt(v.substr(0, plus), level) || level < 1) return false;
           levels.push_back(level);
           more = plus != std::string_view::npos;
           if (more) v = v.substr(plus + 1);
         }
         r.guaranteedSynergy = std::move(levels);
         return true;
       }},
      {"startWithSynergy", Flag(&MageTowerInGameData::startWithSynergy)},
      {"spellRerolls", Int(&MageTowerInGameData::spellRerolls)},
      {"extraBossDropChance", Float(&MageTowerInGameData::extraBossDropChance)},
      {"colosseum", Flag(&MageTowerInGameData::colosseum)},
      {"heroBountyMod", Float(&MageTowerInGameData::heroBountyMod)},
  };
  return setters;
}

}  // namespace

bool Apply(MageTowerInGameData& record, std::string_view settings, std::string& error) {
  // An error in a later pair must not leave the earlier ones applied, so the work is done on a
  // copy.
  MageTowerInGameData changed = record;
  while (!settings.empty()) {
    const size_t comma = settings.find(',');
    const std::string_view pair = settings.substr(0, comma);
    // One trailing comma is accepted, since the rest is then empty and the loop ends. In
    // "a=1,,b=2" the middle pair is empty and fails for want of a '='. A key given twice keeps its
    // last value.
    settings = comma == std::string_view::npos ? std::string_view() : settings.substr(comma + 1);
    const size_t eq = pair.find('=');
    if (eq == std::string_view::npos) {
      error = "'" + std::string(pair) + "' is no key=value";
      return false;
    }
    const std::string_view key = pair.substr(0, eq), value = pair.substr(eq + 1);
    const auto it = Setters().find(key);
    if (it == Setters().end()) {
      error = "no research member '" + std::string(key) + "'";
      return false;
    }
    if (!it->second(changed, value)) {
      error = "'" + std::string(value) + "' is no value for " + std::string(key);
      return false;
    }
  }
  record = std::move(changed);
  return true;
}

}  // namespace ResearchSettings
