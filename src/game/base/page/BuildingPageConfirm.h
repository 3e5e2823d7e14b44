#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/base/page/BuildingSheet.h"

namespace engine {
class Text;
}

namespace Base {

// The question before selling a building or cancelling its construction, with what comes
// back.
class BuildingPageConfirm final : public BuildingSheet {
 public:
  engine::Ref<engine::Text> text;
  CostRow costs;

  void Show(std::function<void()> no, std::function<void()> yes, const std::string& question, const ResourceAmounts& amounts);
  void Yes();
  void No();

 private:
  void Answer(bool yes);
  std::function<void()> no_, yes_;
};

}  // namespace Base
