#pragma once

namespace engine {
class Transform;
}  // namespace engine

// The base camp's boost icons: one per boost kind in a column under the resource header,
// each shown only while its kind has an active boost.
namespace BoostHeaderLayout {

// Sprite name of a kind's icon at a tier ("Base/Boosts/Power_1").
constexpr const char* kSpriteFolder = "Base/Boosts/";

void Build(engine::Transform& canvas);

}  // namespace BoostHeaderLayout
