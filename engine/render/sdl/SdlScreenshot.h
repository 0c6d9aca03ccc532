#pragma once
// Offscreen drawing: SDL's software renderer on a plain surface, so screenshots need no display
// (SDL_VIDEODRIVER=dummy, CI) and look the same as the window at scale 1.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Surface;

namespace eng::sdl {

// The list drawn on a new 32-bit ARGB surface of the virtual screen's size; the caller frees it
// with SDL_FreeSurface. Null (with `error`) when SDL cannot make one.
SDL_Surface* RenderToSurface(const DrawList& list, Vec2 screen, std::string* error = nullptr);

// Writes the surface as a PNG through a temp file next to `path`, so a failed write leaves no
// half file. `path` must end in .png.
bool SavePng(SDL_Surface* surface, const std::string& path, std::string* error = nullptr);

// Builds the frame's draw list now and saves it.
bool Screenshot(const std::string& path, std::string* error = nullptr);

}  // namespace eng::sdl
