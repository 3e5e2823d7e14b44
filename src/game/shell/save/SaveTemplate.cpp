#include "game/shell/save/SaveTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(SaveTemplate, "SaveTemplate")

void SaveTemplate::Visit(engine::Archive& a) {
  // The members are the record's; it is checked when a beta build starts from it.
  if (!a.reading()) return;
  const engine::Json& members = a.node();
  for (auto it = members.begin(); it != members.end(); ++it) a.Member(it.key(), record[it.key()]);
}
