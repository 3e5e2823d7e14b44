#pragma once
// Backend-internal: pictures of sprites that have no image.
#include <SDL.h>

#include "engine/render/Sprite.h"

namespace backend::sdl {

class SdlFonts;

// The stand-in of a sprite drawn into a new RGBA surface of w x h pixels (the caller frees
// it): the shape filled over its outline, the letter centred. nullptr if SDL cannot make one.
SDL_Surface* DrawStandIn(const engine::StandIn& standIn, int w, int h, SdlFonts& fonts);

}  // namespace backend::sdl
