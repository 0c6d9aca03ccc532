#pragma once
// The status icons of both sides, nine a side, each with the summed value of its display key. A
// change redraws both rows and flashes the changed icon on the named side only.
#include <string>
#include <utility>
#include <vector>

#include "cards/CardMap.h"
#include "cards/battle/NewCardTypes.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CardBuffUI : public SingletonBase<CardBuffUI> {
public:
    inline static const std::string kResource = "Battle/buff";
    static constexpr int kSlots = 9;

    eng::Ref<eng::GameObject> cardBuffUI;
    DecendantsBag cardBuffUIBag;

    void Init();
    // The seconds the rules wait for the flash (0.01 when nothing flashed).
    float Refresh(NewCardBuff newCardBuff, bool isEnemy);
    static int TransformBuffNum(NewCardBuff newCardBuff);
    // The statuses of a side under their display keys, in the order first met, each with a
    // non-zero sum (a key whose sum falls to 0 leaves, and may come back at the end).
    static std::vector<std::pair<int, int>> Group(const CardMap<int32_t>& buffs);
    static void Dim(float time);
    static void Brighten(float time);

private:
    // Fills one row; the slot of `flashKey` (0: none), or null.
    eng::GameObject* FillRow(const std::string& side, const std::vector<std::pair<int, int>>& keys, int flashKey);
    const void* overflowLoggedFor_ = nullptr;
};
