/*
 * Holds the list of picture names, the page cut from it and the index that the arrows move. The
 * list has to be filled before ShowPage cuts a page from it.
 */
#pragma once
// The battle's help: two picture pages turned by two arrows.
#include <memory>
#include <string>
#include <vector>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

class CareExplainUI : public SingletonBase<CareExplainUI> {
public:
    inline static const std::string kResource = "Battle/CareExplain";

    std::vector<std::string> allCard;
    PagedList<std::string> pageList{{}, 0, 1};
    eng::Ref<eng::GameObject> careExplainUI;
    DecendantsBag careExplainUIBag;
    std::shared_ptr<RogueLikeCard> data;
    // Counts from 0; the player sees it plus one.
    int currentPage = 0;
    int currentCardNum = 0;
    // One name a page, so the page total equals the number of pictures.
    int pageNum = 1;

    void InitCareExplainUI();
    void ShowPage();
};
