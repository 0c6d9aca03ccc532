#pragma once
// The girl's gift list (the gems in the backpack, twelve a page; a gem held twice shows twice) and
// the detail panel that gives her one.
#include <memory>
#include <string>
#include <vector>

#include "data/rows/items/GemConf.h"
#include "data/rows/story/GirlConf.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/ui/UIHelper.h"

class SendGirlGift : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SendGirlGift)
public:
    static constexpr int pageCount = 12;

    eng::Ref<PreciousIconManager> iconMgr;
    int totalPage = 0;
    int currentPage = 0;
    eng::Ref<eng::Text> pageText;
    std::vector<GemConf> gems;

    void Start() override;
    void RefreshGems();
    void UpdatePage();
    void PrevPage();
    void NextPage();
    // A gem's picture by its icon name: the panel's atlas, else the gem folder.
    std::shared_ptr<eng::Sprite> Get(const std::string& name) const;

private:
    void WriteLabel();
    eng::GameObject* Cell(int i, const char* child = nullptr) const;
};

class GirlGiftComfirm : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(GirlGiftComfirm)
public:
    GemConf gem;
    eng::Ref<SendGirlGift> panel;

    static void ShowWithGift(const GemConf& gem, SendGirlGift* giftPanel);
    void Start() override;
    // Her reply to a gem worth `gain`: 20 and up her love line, 10 and up her like line.
    static const std::string& Reply(const GirlConf& girl, int32_t gain);

private:
    void Give();
    DecendantsBag bag;
};
