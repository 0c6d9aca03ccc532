#pragma once
// The duel's rules pages, opened from the pub's wager panel: one picture a page, with arrows.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

class CardRoleUI : public SingletonBase<CardRoleUI> {
public:
    inline static const std::string PanelPath = "Port/govt/CardInfo";

    std::vector<std::string> imageList;
    PagedList<std::string> pageList{{}, 0, 1};
    eng::Ref<eng::GameObject> UIObj;
    DecendantsBag UIObjBag;
    int currentPage = 0;

    static void InitCareExplainUI();
    void PageView();
    void NextPage();
    void TopPage();
    // Closes this very panel; the singleton resets, so the next opening starts at page 1.
    void DestroyPanel();
};
