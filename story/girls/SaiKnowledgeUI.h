#pragma once
// The girl's discovery list (four finds a page, the ones not reported anywhere yet) and the detail
// panel that tells her one.
#include <memory>
#include <string>
#include <vector>

#include "data/player/Discovry.h"
#include "data/rows/story/GirlConf.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

namespace eng {
class Sprite;
}

class SaiKnowledgeUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SaiKnowledgeUI)
public:
    static constexpr int kPageSize = 4;

    DecendantsBag uibag;
    std::vector<Discovry> discoveryList;
    PagedList<Discovry> pageList{{}, 0, kPageSize};
    int currentPage = 0;

    void Start() override;
    void SetScript();
    void PageView();
    void Refresh();
    void NextPage();
    void PrePage();
    void onCellSelected(const Discovry& item);
};

class SailKnowledgeConfirm : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SailKnowledgeConfirm)
public:
    DecendantsBag uibag;
    eng::Ref<SaiKnowledgeUI> oldui;
    Discovry dis;
    std::shared_ptr<eng::Sprite> icon;

    void Start() override;
    void InitData();
    void Cancel();
    void Report();
    // Her reply to a find worth `gain`: 21 and up her love line, 5 and up her like line.
    static const std::string& Reply(const GirlConf& girl, int32_t gain);
};
