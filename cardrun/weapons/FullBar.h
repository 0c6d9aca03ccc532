#pragma once
// The full relic bar: with 8 relics held a relic event first asks which one to drop. The street bar
// and its trial twin share this body.
#include <memory>
#include <string>

#include "cardrun/side/RunSide.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class FullBar {
public:
    inline static const std::string PanelPath = "RLCard/fullsecretweapon";

    eng::Ref<eng::GameObject> Fullsecretweapon;
    DecendantsBag FullsecretweaponBag;
    int index = 0;

    explicit FullBar(RunMode mode) : mode_(mode) {}
    virtual ~FullBar() = default;

    void ShowFullsecretweaponUI(Global::CallBack _callback);
    void InitData();
    void RefreshUI();

protected:
    virtual std::shared_ptr<RogueLikeCardBag> Run() { return RunSide::Bag(mode_); }
    virtual void TakeRun() {}
    virtual void ResetSingleton() = 0;
    virtual std::shared_ptr<FullBar> Self() = 0;

    RunMode mode_;
};
