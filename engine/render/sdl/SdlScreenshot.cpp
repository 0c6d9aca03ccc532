/*
 * Draws a list into memory and writes it as a PNG. Screenshot chains the steps: build the list,
 * render it with a temporary software renderer and painter, save the surface, free it. Each step
 * reports failure through its return value and, if given, the error string.
 */
#include "engine/render/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/sdl/SdlPainter.h"

namespace eng::sdl {

// The size is rounded to whole pixels and must lie within 1..16384 on both sides, checked before
// anything is allocated.
SDL_Surface* RenderToSurface(const DrawList& list, Vec2 screen, std::string* error) {
    int w = static_cast<int>(std::lround(screen.x)), h = static_cast<int>(std::lround(screen.y));
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        if (error) *error = "screen size " + std::to_string(w) + "x" + std::to_string(h) + " cannot be drawn";
        return nullptr;
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) {
        if (error) *error = std::string("no surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    if (!r) {
        if (error) *error = std::string("no software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surf);
        return nullptr;
    }
    {
        // The inner block ends the painter before the renderer, since its textures belong to that
        // renderer. The present call completes queued drawing, so the surface holds the picture
        // before it is returned.
        Painter p(r);
        p.Draw(list, Viewport::Fit(screen, w, h));
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    return surf;
}

bool SavePng(SDL_Surface* surface, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    if (!surface) return fail("nothing to save");
    // Five characters are the minimum because ".png" alone has no name in front; the comparison is
    // case-sensitive.
    if (path.size() < 5 || path.compare(path.size() - 4, 4, ".png") != 0)
        return fail("screenshot file \"" + path + "\" must end in .png");
    // The process id keeps two processes saving to the same path from sharing a temp file.
    std::string tmp = path + ".tmp" + std::to_string(getpid());
    if (IMG_SavePNG(surface, tmp.c_str()) != 0) {
        Files::Remove(tmp);
        return fail("cannot write " + path + ": " + IMG_GetError());
    }
    std::string why;
    if (!Files::Rename(tmp, path, &why)) {
        Files::Remove(tmp);
        return fail(why);
    }
    return true;
}

bool Screenshot(const std::string& path, std::string* error) {
    const DrawList& list = Renderer::BuildDrawList();
    SDL_Surface* s = RenderToSurface(list, Renderer::screenSize(), error);
    if (!s) return false;
    // The surface is freed whether or not saving worked; error then already holds the reason.
    bool ok = SavePng(s, path, error);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng::sdl
