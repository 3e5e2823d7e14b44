#pragma once
// Backend-internal: pictures of sprites that have no image.
#include <SDL.h>

#include "engine/render/Sprite.h"

namespace backend::sdl {

class SdlFonts;

// The stand-in of a sprite drawn into a new RGBA surface of w x h pixels (the caller frees
// it): the shape filled over its outline, mirrored as asked, and the letter centred and
// always readable (a hero facing left still shows its letter the right way round). nullptr
// if SDL cannot make one.
SDL_Surface* DrawStandIn(const engine::StandIn& standIn, int w, int h, SdlFonts& fonts, bool flipX = false,
                         bool flipY = false);

}  // namespace backend::sdl
