// The title standing idle: one game frame with nothing to do, headless; the same frame drawn by the
// software painter into a screen-sized surface, as a window without a GPU draws it; and a window
// frame whose picture has not changed since the last one.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "bench/BenchCommon.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"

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
        // The title's panels open and their tweens end within a few seconds.
        harness->Step(300);
    }
    ~Title() {
        harness.reset();
        eng::Files::RemoveTree(data);
    }
    bool ready() const {
        const eng::Scene* scene = eng::SceneManager::GetActiveScene();
        return scene && scene->name == "Login";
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

// The window's own test of whether a frame needs drawing: the list built and compared with the
// one drawn last.
void IdleTitleFrameUnchangedTest(benchmark::State& state) {
    Title& t = TheTitle();
    if (!t.ready()) return state.SkipWithError("the title did not open");
    eng::DrawList last = eng::Renderer::BuildDrawList();
    int64_t same = 0;
    FrameShare share(state);
    for (auto _ : state) {
        t.harness->Step(1);
        const eng::DrawList& now = eng::Renderer::BuildDrawList();
        if (eng::sdl::Window::SamePicture(last, now)) ++same;
        else last = now;
    }
    state.counters["unchanged"] = static_cast<double>(same) / static_cast<double>(state.iterations());
}
BENCHMARK(IdleTitleFrameUnchangedTest)->Unit(benchmark::kMicrosecond)->Iterations(BenchIterations(600));

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter;
    {
        eng::LogCapture quiet;
        TheTitle();
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_title.reset();
    benchmark::Shutdown();
    return 0;
}
