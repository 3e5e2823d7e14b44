#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace Base {

class BuildingPageManager;
class BuildingPageManagerUI;

// The building page's research parts: the research building's section, the mage tower's
// section with its progress bar and boost button, and the research boost sheet.
namespace ResearchPageLayout {

void BuildSections(BuildingPageManagerUI& view, engine::Transform& page);
void BuildBoostSheet(BuildingPageManager& page, engine::Transform& root);

}  // namespace ResearchPageLayout

}  // namespace Base
