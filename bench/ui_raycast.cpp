// Event-system raycast over a screen of about 500 UI nodes: ten stacked panels, each with a laid-out
// list of 24 labelled buttons. A raycast brings layout up to date first, so this is the cost of one
// pointer event in a frame where the UI changed.
#include <string>

#include "bench/BenchCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

using namespace eng;

namespace {

// Builds the panels back to back under one canvas and returns the number of nodes made: 1 + 10 *
// (3 + 24 * 2) = 511.
int BuildScreen() {
    int nodes = 1;
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    for (int p = 0; p < 10; ++p) {
        GameObject* panel = GameObject::CreateUI("Panel" + std::to_string(p), root);
        panel->rectTransform()->sizeDelta = {560, 900};
        // Each panel sits 4 units right of and 4 below the one before, so the last is off by 36
        // each way. Against 560 x 900 that is little, and all ten still overlap.
        panel->rectTransform()->anchoredPosition = {static_cast<float>(p * 4), static_cast<float>(-p * 4)};
        panel->AddComponent<Image>();
        panel->AddComponent<CanvasGroup>();
        GameObject* list = GameObject::CreateUI("List", panel);
        list->rectTransform()->sizeDelta = {500, 800};
        list->AddComponent<Image>();
        list->AddComponent<RectMask2D>();
        GameObject* content = GameObject::CreateUI("Content", list);
        RectTransform* crt = content->rectTransform();
        // The content spans the list's width and hangs from its top edge. With the pivot at the
        // top too, added height grows downwards and the first row stays in place.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        crt->pivot = {0.5f, 1};
        crt->sizeDelta = {0, 0};
        auto* group = content->AddComponent<VerticalLayoutGroup>();
        // Rows keep their own height of 60. The fitter then sizes the content to 24 * 60 + 23 * 4
        // = 1532, well over the list's 800, so the lower rows lie outside the mask.
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        group->spacing = 4;
        content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        auto* scroll = list->AddComponent<ScrollRect>();
        scroll->content = crt;
        scroll->horizontal = false;
        nodes += 3;
        for (int r = 0; r < 24; ++r) {
            GameObject* row = GameObject::CreateUI("Row" + std::to_string(r), content);
            row->rectTransform()->sizeDelta = {0, 60};
            row->AddComponent<Image>();
            row->AddComponent<Button>();
            GameObject* label = GameObject::CreateUI("Label", row);
            label->rectTransform()->anchorMin = {0, 0};
            label->rectTransform()->anchorMax = {1, 1};
            label->rectTransform()->sizeDelta = {0, 0};
            auto* text = label->AddComponent<Text>();
            text->SetText("货物 " + std::to_string(r) + " <color=#FFCC00>x" + std::to_string(r * 10) + "</color>");
            // The label covers its whole row, so as a target it would add a second hit on top of
            // the row's image.
            text->raycastTarget = false;
            nodes += 2;
        }
    }
    return nodes;
}

void RaycastOver500Nodes(benchmark::State& state) {
    Engine::Shutdown();
    // Set before the screen is built and before the centre is taken from it: 640 x 1136 gives the
    // point (320, 568).
    RectTransform::SetRootSize({640, 1136});
    int nodes = BuildScreen();
    Vec2 centre = RectTransform::rootSize() * 0.5f;
    size_t hits = 0;
    {
        FrameShare share(state);
        for (auto _ : state) {
            auto results = EventSystem::RaycastAll(centre);
            // The screen and the point stay the same, so the last pass's count stands for the run.
            // It is reported beside the time because the cost depends on how much the pointer
            // meets.
            hits = results.size();
            benchmark::DoNotOptimize(results.data());
        }
    }
    state.counters["nodes"] = nodes;
    state.counters["hits"] = static_cast<double>(hits);
    Engine::Shutdown();
}
BENCHMARK(RaycastOver500Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
