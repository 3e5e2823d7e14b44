#pragma once

class BaseField;

namespace engine {
class Transform;
}

namespace Base {

class GridManager;

// The base camp's field as its scene lays it out: a tile per place of `field`, centred on
// the castle's tile, with its terrain, band and tap area; the tiles a new base starts with
// are unlocked, the others not yet reachable.
namespace FieldLayout {

GridManager& Build(const BaseField& field, engine::Transform* parent = nullptr);

}  // namespace FieldLayout

}  // namespace Base
