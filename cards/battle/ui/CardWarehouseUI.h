#pragma once
// The pile counter: draw "/" discard, the shuffle-back animation, and the way into the pile viewer.
// Its opening closes the battle screen's gate.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CardWarehouseUI : public SingletonBase<CardWarehouseUI> {
public:
    inline static const std::string kResource = "Battle/CardWarehouse";

    eng::Ref<eng::GameObject> cardWarehouseUI;
    DecendantsBag cardWarehouseUIBag;

    void Init();
    void ChangeNum(int left, int right);
    void ShowAnim();
    // Nothing while the counter is not open.
    static void Dim(float time);
    static void Brighten(float time);
};
