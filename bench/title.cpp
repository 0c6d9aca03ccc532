// The title standing idle: one game frame with nothing to do, headless, and the same frame drawn by
// the software painter into a screen-sized surface, as a window without a GPU draws it. The title
// is never quite still (the screen edge's overlay drifts every frame), so the window draws every
// frame and its cost is the painter's.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "bench/BenchCommon.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/LoginSceneManager.h"
#include "shell/core/Grid.h"

namespace {

struct Title {
    std::string data = eng::Files::MakeTempDir("tidemark-bench-title-");
    std::unique_ptr<eng::testing::Harness> harness;
    Title() {
        eng::testing::Harness::SetGame(tidemark::RegisterGame, tidemark::kFirstScene);
        eng::testing::BootOptions o;
        o.assetsDir = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
        o.dataDir = data;
        harness = std::make_unique<eng::testing::Harness>(o);
        harness->Step(2);
        // No server here: the title opens as the entrance's answer opens it, and its panels' tweens
        // end within a few seconds.
        if (LoginSceneManager* m = Grid::loginSceneManager.get()) m->InitGame(true);
        harness->Step(300);
    }
    ~Title() {
        harness.reset();
        eng::Files::RemoveTree(data);
    }
    bool ready() const {
        const eng::Scene* scene = eng::SceneManager::GetActiveScene();
        return scene && scene->name == "Login" && harness->Find("UI/LoginBg(Clone)");
    }
};

std::unique_ptr<Title> g_title;
Title& TheTitle() {
    if (!g_title) g_title = std::make_unique<Title>();
    return *g_title;
}

void IdleTitleFrameHeadless(benchmark::State& state) {
    Title& t = TheTitle();
    if (!t.ready()) return state.SkipWithError("the title did not open");
    FrameShare share(state);
    for (auto _ : state) t.harness->Step(1);
}
BENCHMARK(IdleTitleFrameHeadless)->Unit(benchmark::kMicrosecond)->Iterations(BenchIterations(600));

// What the window's painter adds: the frame's draw list built and drawn on SDL's software
// renderer over a 640 x 1136 surface.
void IdleTitleFrameSoftwareDrawn(benchmark::State& state) {
    Title& t = TheTitle();
    if (!t.ready()) return state.SkipWithError("the title did not open");
    const eng::Vec2 screen = eng::Renderer::screenSize();
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(screen.x), static_cast<int>(screen.y), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surf ? SDL_CreateSoftwareRenderer(surf) : nullptr;
    if (!r) {
        if (surf) SDL_FreeSurface(surf);
        return state.SkipWithError("no software renderer");
    }
    {
        eng::sdl::Painter painter(r);
        const auto vp = eng::sdl::Viewport::Fit(screen, surf->w, surf->h);
        FrameShare share(state);
        for (auto _ : state) {
            t.harness->Step(1);
            painter.Draw(eng::Renderer::BuildDrawList(), vp);
            SDL_RenderPresent(r);
        }
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
}
BENCHMARK(IdleTitleFrameSoftwareDrawn)->Unit(benchmark::kMicrosecond)->Iterations(BenchIterations(120));

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter;
    {
        // The title logs its start-up; none of it is timed.
        eng::LogCapture quiet;
        TheTitle();
        benchmark::RunSpecifiedBenchmarks(&reporter);
        g_title.reset();
    }
    benchmark::Shutdown();
    return 0;
}
