#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/base/page/BuildingPageManagerUI.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Base {

class BuildingPageManager;
class BuildingSheet;
struct CostRow;

// The building page of the base screen on `canvas`, with its sections and sheets: hidden
// until a building is tapped.
namespace BuildingPageLayout {

BuildingPageManager& Build(engine::Transform& canvas);

// Pieces the page and its sheets share.
inline const engine::Color kClose(0.78f, 0.32f, 0.28f, 1.0f);
inline const engine::Color kAdPurple(0.70f, 0.52f, 0.88f, 1.0f);
inline constexpr const char* kAdPicture = "Base/Page/Ad";
template <typename T>
engine::Ref<T> RefTo(T& t) {
  return engine::Ref<T>(&t);
}
// Four price slots (icon and amount) side by side, centred on `at`, `step` apart.
void BuildCostRow(CostRow& row, engine::Transform& parent, engine::Vector2 at, float step);
// The red "X" in a panel's corner.
engine::Button& CloseButton(engine::Transform& parent, engine::Vector2 at, std::function<void()> onClick);
// A sheet's panel of `size` in the middle of `root`, its title on top.
engine::Image& SheetPanel(engine::Transform& root, const std::string& name, const std::string& title, engine::Vector2 size);
// Gives the sheet its panel's canvas group, lets it rest where it was built and hides it.
void FinishSheet(BuildingSheet& sheet);
// A section's dark well in the page's section area, registered with the view as `type`'s.
engine::GameObject& SectionRoot(BuildingPageManagerUI& view, BuildingPageManagerUI::PanelType type, engine::Transform& parent,
                                const std::string& name);
// The sheets over the page, under `root`.
void BuildSheets(BuildingPageManager& page, engine::Transform& root);

}  // namespace BuildingPageLayout

}  // namespace Base
