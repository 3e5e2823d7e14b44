/*
 * Wraps SDL's clipboard and link calls in std::string; the two that report failure turn SDL's zero
 * into true.
 */
#include "backend/sdl/SdlDesktop.h"

#include <SDL.h>

namespace backend::sdl {

bool SetClipboardText(const std::string& text, std::string* error) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

std::string ClipboardText() {
  char* text = SDL_GetClipboardText();  // an empty string, never null, when there is none
  if (!text) return {};
  std::string out(text);
  // SDL allocated this buffer, so SDL_free releases it once the copy is made.
  SDL_free(text);
  return out;
}

bool OpenUrl(const std::string& url, std::string* error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

}  // namespace backend::sdl
