#pragma once
// The storage split: which share of the fleet's storage holds food and water, in quarters from
// 25 % to 100 %; the rest holds cargo.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class Team;

class AllocateStorageUI : public SingletonBase<AllocateStorageUI> {
public:
    inline static const std::string PanelPath = "Port/Wharf/AllocateStorageUI";
    static constexpr float kStep = 0.25f;

    Team* team = nullptr;
    eng::Ref<eng::GameObject> allocateStorageUI;
    DecendantsBag AllocateStorageUIDecendantsBag;
    float supplyPercentAmend = 0.5f;

    AllocateStorageUI();
    static void InitAllocateStorageUI();
    void RefreshSupplyPercent();
    void AddSupplyPercentBtn();
    void ReduceSupplyPercentBtn();
    void SupplyPercentYesBtn();
    static void Exit();

    struct Discard {
        int64_t food = 0;
        int64_t water = 0;
    };
    // What a share p throws overboard: water above ceil(S / 2), food above floor(S / 2).
    static Discard DiscardAt(const Team& team, float p);
};
