#include "game/shell/ui/BaseScriptableObject.h"

#include "engine/assets/AssetReader.h"

void BaseScriptableObject::Read(engine::AssetReader& reader) {
  reader.Require("Id", Id);
  reader.Check(!Id.empty(), "Id", "must not be empty");
}
