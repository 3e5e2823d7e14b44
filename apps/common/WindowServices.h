#pragma once
#include <string>

#include "platform/Services.h"

namespace app {

// The system clipboard of the desktop (needs the window open).
class DesktopClipboard final : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string GetText() const override;
};

// Opens checked links with the desktop's browser.
class DesktopLinkOpener final : public platform::LinkOpener {
 protected:
  bool DoOpen(const std::string& url) override;
};

// The services of the desktop window: the local services, with the consent form and the
// rewarded ad drawn in the window for the player to answer, the desktop's clipboard and its
// link opener. Needs the window open.
platform::ServiceSet MakeWindowServices(platform::LocalServiceOptions options = {});

}  // namespace app
