#pragma once
// The pub's crew hiring window: to the fleet's maximum, to half of it or to its need, each an
// offer, a yes or no, and an outcome line.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class RecruitSailorsUI : public SingletonBase<RecruitSailorsUI> {
public:
    inline static const std::string PanelPath = "Port/Pub/RecruitCrewWindow";

    eng::Ref<eng::GameObject> recruitSailorsUI;
    DecendantsBag RecruitSailorsUIDecendantsBag;
    bool isHalf = false;

    void InitRecruitSailorsUI();
    void InitData();
    static int GetSailorPrice();
    // The price per sailor with the girls' sailor-price effect `e`, in single precision.
    static int SailorPriceFor(float e);
    void MoveOver();
    void MoveOverTwo();
    // Pays `money`, then fills every ship; false (an error line, nothing changed) when it cannot pay.
    static bool SuccRecruit(int64_t money);
    void EnoughBtn();
    void EnoughHelp(const std::string& flag);

private:
    int32_t Target() const;
    // Plays a "shiliTaskTalk" row with its "mes" lines filled by `fill`; an offer keeps the box open
    // and asks yes or no, the yes closing the box and this window and running `yes`. False (an
    // error line) when the row does not read.
    bool PlayRow(const std::string& rowId, const std::vector<std::vector<std::pair<std::string, std::string>>>& fill,
                 std::function<void()> yes);
};
