/*
 * Reads an asset's text identifier and checks it for emptiness.
 */
#include "game/shell/ui/BaseScriptableObject.h"

#include "engine/serial/Archive.h"

void BaseScriptableObject::Visit(engine::Archive& a) {
  a.Required("Id", Id);
  a.Check(!Id.empty(), "Id", "must not be empty");
}
