#pragma once
#include <string>
#include <string_view>

class MageTowerInGameData;

// Research records set by name, as the executables' --research option takes them:
// "synergyBonus=0.05,elementRollAmount=1.2,startWithSynergy=1". Flags take 0 or 1 (also true
// or false); guaranteedSynergy takes levels joined by '+' ("5+10").
namespace ResearchSettings {

// Sets every named member; false with the reason in `error` on an unknown name or a value its
// member cannot take, the record then left as it was.
bool Apply(MageTowerInGameData& record, std::string_view settings, std::string& error);

}  // namespace ResearchSettings
