#include "game/base/page/BuildingPageConfirm.h"

#include "engine/ui/Text.h"

namespace Base {

void BuildingPageConfirm::Show(std::function<void()> no, std::function<void()> yes, const std::string& question,
                               const ResourceAmounts& amounts) {
  SlideIn();
  if (engine::Text* t = text.get()) t->text = question;
  no_ = std::move(no);
  yes_ = std::move(yes);
  costs.Show(amounts, false);
}

void BuildingPageConfirm::Yes() { Answer(true); }
void BuildingPageConfirm::No() { Answer(false); }

void BuildingPageConfirm::Answer(bool yes) {
  if (!IsOpen()) return;
  // One answer per question: a second press while the sheet sinks runs nothing.
  std::function<void()> then = yes ? std::move(yes_) : std::move(no_);
  yes_ = no_ = nullptr;
  SlideOut(std::move(then));
}

}  // namespace Base
