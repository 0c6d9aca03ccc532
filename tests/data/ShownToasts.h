/*
 * Walks the direct children of the UI root and reads two texts from each toast clone found there,
 * giving an empty list while no root exists.
 */
#pragma once
// The toasts on screen as (caption, value) pairs, oldest first.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/UIManager.h"

inline std::vector<std::pair<std::string, std::string>> ShownToasts() {
    std::vector<std::pair<std::string, std::string>> out;
    eng::GameObject* ui = UIManager::root();
    if (!ui) return out;
    auto text = [](eng::GameObject* toast, const char* path) {
        eng::GameObject* g = toast->FindChild(path);
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        // A missing child or text component reads as "?", so an incomplete toast still yields a
        // pair that a comparison will show.
        return t ? t->text() : std::string("?");
    };
    for (auto& ch : ui->children())
        if (ch->name == "TanKuang(Clone)")
            out.emplace_back(text(ch.get(), "MoveObject/Image_bg/Text_1"), text(ch.get(), "MoveObject/Image_bg/Text_2"));
    return out;
}
