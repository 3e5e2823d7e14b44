#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
struct Prefab;
}  // namespace engine

namespace Base {

class B_StaticData;

// The building object every kind shares (picture, tap area, construction with its progress
// bar and dust, the floating button), plus the behaviour of the kind's class. Kinds name
// their class in their asset's `prefab`.
namespace BuildingTemplate {

using AddKind = std::function<void(engine::GameObject&)>;

// Registers a kind class: `addKind` adds its behaviour to the shared object. Registered from
// static initialisers, so the kinds' assets can be checked when they load.
bool RegisterKind(std::string kindClass, AddKind addKind);
bool IsKind(std::string_view kindClass);
// The template of `kind`'s class; throws std::out_of_range for an unregistered one.
const engine::Prefab& For(const B_StaticData& kind);
// The shared parts, on a fresh root object.
void BuildShared(engine::GameObject& root);

}  // namespace BuildingTemplate

}  // namespace Base
