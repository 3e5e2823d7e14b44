#pragma once

namespace engine {
struct Prefab;
class Transform;
}  // namespace engine

namespace Base {

class BuildingShop;
class BuildingShopUI;

// How the building shop looks: its ghost over the field, its folders with their tabs on the
// base screen, and the kind's info sheet.
namespace BuildingShopLayout {

// The ghost a drag carries.
const engine::Prefab& Ghost();
// The tabs, folders and info sheet on `canvas`, joined to `shop`.
BuildingShopUI& Build(engine::Transform& canvas, BuildingShop& shop);

}  // namespace BuildingShopLayout

}  // namespace Base
