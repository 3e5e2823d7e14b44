// Each kind class the content names adds its behaviour to the shared building object.
#include "engine/core/GameObject.h"
#include "game/base/building/BuildingTemplate.h"
#include "game/base/kinds/T_BuildingOther.h"
#include "game/base/kinds/T_BuildingResource.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/kinds/T_Jewelcrafter.h"

namespace {

// Makes, for one kind class, the function that adds it as a component to a building object.
template <typename Kind>
Base::BuildingTemplate::AddKind Adds() {
  return [](engine::GameObject& go) { go.AddComponent<Kind>(); };
}

// The value itself is not needed: initialising it runs the registrations during static
// initialisation. A new kind class needs its own line here, under the name the content uses.
const bool kRegistered = [] {
  using Base::BuildingTemplate::RegisterKind;
  RegisterKind("T_Castle", Adds<Base::T_Castle>());
  RegisterKind("T_Storage", Adds<Base::T_Storage>());
  RegisterKind("T_School", Adds<Base::T_School>());
  RegisterKind("T_BuildingResource", Adds<Base::T_BuildingResource>());
  RegisterKind("T_Jewelcrafter", Adds<Base::T_Jewelcrafter>());
  return true;
}();

}  // namespace
