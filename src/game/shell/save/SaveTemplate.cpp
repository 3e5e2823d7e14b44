#include "game/shell/save/SaveTemplate.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"

EMBER_REGISTER_ASSET(SaveTemplate, "SaveTemplate")

void SaveTemplate::Read(engine::AssetReader& reader) {
  // The members are the record's; it is checked when a beta build starts from it.
  for (const auto& [member, value] : reader.json().items()) {
    nlohmann::json copy;
    reader.Read(member, copy);
    record[member] = savejson::Json::parse(copy.dump());
  }
}
