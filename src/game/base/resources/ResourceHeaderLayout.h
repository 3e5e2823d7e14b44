#pragma once

namespace engine {
class Transform;
}

namespace Base {

class ResourceManager;

// The header of the base screen: a counter per resource and one of the hero tokens along
// the top left of `canvas`, and the layer the flying icons of a gain cross. Joins the view
// to `wallet` (on the wallet's object) and shows what it holds.
namespace ResourceHeaderLayout {

void Build(engine::Transform& canvas, ResourceManager& wallet);

}  // namespace ResourceHeaderLayout

}  // namespace Base
