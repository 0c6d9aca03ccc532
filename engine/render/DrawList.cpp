/*
 * Keeps the producers sorted by order and runs them in turn into one shared list. Each build
 * clears that list first, so a reference from an earlier build shows the new commands.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace eng {
namespace {
struct Entry {
    int id;
    int order;
    Renderer::Producer fn;
};
std::vector<Entry>& Producers() {
    static std::vector<Entry> p;
    return p;
}
int g_nextId = 0;
DrawList g_list;
}  // namespace

int Renderer::AddProducer(int order, Producer p) {
    int id = ++g_nextId;
    Producers().push_back({id, order, std::move(p)});
    // Stable, so producers of equal order draw in the order they were added.
    std::stable_sort(Producers().begin(), Producers().end(), [](auto& a, auto& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemoveProducer(int id) {
    Producers().erase(std::remove_if(Producers().begin(), Producers().end(), [id](auto& e) { return e.id == id; }),
                      Producers().end());
}

const DrawList& Renderer::BuildDrawList() {
    g_list.Clear();
    // Runs over a copy, so a producer may add or remove producers while drawing; that takes effect
    // at the next build.
    auto copy = Producers();
    for (auto& e : copy) e.fn(g_list);
    return g_list;
}

const DrawList& Renderer::lastDrawList() { return g_list; }

// The UI root rectangle and the screen are one size: the virtual screen.
Vec2 Renderer::screenSize() { return RectTransform::rootSize(); }
void Renderer::SetScreenSize(Vec2 size) { RectTransform::SetRootSize(size); }

}  // namespace eng
