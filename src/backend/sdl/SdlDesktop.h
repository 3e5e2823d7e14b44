#pragma once
// The desktop's clipboard and web links, for the executables' platform services. SDL's
// video subsystem must be running (an open window).
#include <string>

namespace backend::sdl {

// False with SDL's reason in `error` when the clipboard cannot take the text.
bool SetClipboardText(const std::string& text, std::string* error = nullptr);
// The clipboard's text; empty when it holds none.
std::string ClipboardText();

// Hands the link to the desktop's opener (the browser); false with the reason in `error`.
// The caller checks the link first: this opens whatever it is given.
bool OpenUrl(const std::string& url, std::string* error = nullptr);

}  // namespace backend::sdl
