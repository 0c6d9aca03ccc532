/*
 * Lets the player choose a supply share in quarter steps and applies it to the fleet. The buttons
 * change only supplyPercentAmend, and RefreshSupplyPercent previews the resulting split and days.
 * Confirming refuses a share that leaves too little room for the cargo aboard, and asks first if
 * food or water must be thrown away. Only then are the share and stocks written to the Team and
 * the other open panels redrawn.
 */
#include "port/wharf/AllocateStorageUI.h"

#include <algorithm>
#include <cmath>

#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "port/TeamInfoUI.h"
#include "port/wharf/PortwharfUI.h"
#include "port/wharf/SupplyUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

namespace {
// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, as an empty string is found at every position.
void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

int64_t Whole(double v) { return static_cast<int64_t>(std::trunc(v)); }

// The wharf and team panels are refreshed only if they exist, so applying a share does not create
// them.
void RedrawAll() {
    if (PortwharfUI::HasInstance()) PortwharfUI::GetInstance()->Refresh();
    SupplyUI::Refresh();
    if (TeamInfoUI::HasInstance()) TeamInfoUI::GetInstance()->Refresh();
}

// A saved share off the quarter grid is brought onto it so the steps stay within 25 % to 100 %.
float OnGrid(float p) {
    // Rounds to the nearest quarter and then limits: 0.6 / 0.25 = 2.4 rounds to 2 and gives 0.5,
    // while 0.1 rounds to 0 and is raised to 0.25. NaN passes through both steps, hence the
    // separate test after it.
    float q = std::clamp(std::round(p / AllocateStorageUI::kStep) * AllocateStorageUI::kStep, 0.25f, 1.0f);
    if (std::isnan(p)) q = 0.5f;
    if (q != p)
        eng::Log::Warning("AllocateStorageUI: the saved supply share " + std::to_string(p) + " is off the 25 % steps; " +
                         std::to_string(q) + " is shown");
    return q;
}
}  // namespace

// `team` points into the user data and is not owned. It is null without user data, which the
// methods that use it test for.
AllocateStorageUI::AllocateStorageUI() : team(Grid::userData ? &Grid::userData->team : nullptr) {}

// The instance is fetched only after the push has succeeded, so a failed push returns before
// touching it. The saved share is loaded before the first refresh; without a team the default of
// 0.5 stays.
void AllocateStorageUI::InitAllocateStorageUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { AllocateStorageUI::DestroyInstance(); });
    if (!panel) return;
    AllocateStorageUI& ui = *GetInstance();
    ui.allocateStorageUI = panel;
    const DecendantsBag& bag = ui.AllocateStorageUIDecendantsBag =
        UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    if (ui.team) ui.supplyPercentAmend = OnGrid(ui.team->maxSupplyPercent);
    DialogParts::OnClick(bag, PanelPath, "exit_allocateStorage_button", [] { AllocateStorageUI::Exit(); });
    DialogParts::OnClick(bag, PanelPath, "allocateStorage_add_button",
                         [] { AllocateStorageUI::GetInstance()->AddSupplyPercentBtn(); });
    DialogParts::OnClick(bag, PanelPath, "allocateStorage_cut_button",
                         [] { AllocateStorageUI::GetInstance()->ReduceSupplyPercentBtn(); });
    DialogParts::OnClick(bag, PanelPath, "allocateStorage_button_yes",
                         [] { AllocateStorageUI::GetInstance()->SupplyPercentYesBtn(); });
    if (ui.team) {
        DialogParts::SetText(bag, PanelPath, "allocateStorage_box_content_4", std::to_string(ui.team->sailorNeed));
        DialogParts::SetText(bag, PanelPath, "allocateStorage_box_content_5", std::to_string(ui.team->totalMaxSailorNum));
    }
    ui.RefreshSupplyPercent();
}

void AllocateStorageUI::RefreshSupplyPercent() {
    if (!allocateStorageUI || !team) return;
    const DecendantsBag& bag = AllocateStorageUIDecendantsBag;
    const float p = supplyPercentAmend;
    const int64_t T = team->totalStorageNum;
    // The fraction is dropped and cargo is shown as the rest, so both numbers add up to the total:
    // a quarter of 101 is 25.25, shown as 25 for supplies and 76 for cargo.
    const int64_t supply = Whole(static_cast<double>(p) * static_cast<double>(T));
    DialogParts::SetText(bag, PanelPath, "allocateStorage_box_content_1", MathUtil::DecimalsToPercent(p));
    // The slider is set without notifying its listeners, as it only mirrors the share.
    if (eng::GameObject* s = DialogParts::Find(bag, PanelPath, "allocateStorage_slider"))
        if (auto* slider = s->GetComponent<eng::Slider>()) slider->SetValueWithoutNotify(static_cast<float>(Whole(p * 100.0)));
    DialogParts::SetText(bag, PanelPath, "allocateStorage_box_content_2", std::to_string(supply));
    DialogParts::SetText(bag, PanelPath, "allocateStorage_box_content_3", std::to_string(T - supply));
    DialogParts::SetText(bag, PanelPath, "allocateStorage_box_content_6", std::to_string(team->GetRemainDayBySailorNeed(p)));
    DialogParts::SetText(bag, PanelPath, "allocateStorage_box_content_7", std::to_string(team->GetRemainDayBySailorMax(p)));
}

// Quarters are exact in a float, so repeated steps reach 1.0 and 0.25 without drift. At a limit
// the share stays put and the panel is just redrawn.
void AllocateStorageUI::AddSupplyPercentBtn() {
    if (supplyPercentAmend < 1.0f) supplyPercentAmend = std::min(1.0f, supplyPercentAmend + kStep);
    RefreshSupplyPercent();
}

void AllocateStorageUI::ReduceSupplyPercentBtn() {
    if (supplyPercentAmend > 0.25f) supplyPercentAmend = std::max(0.25f, supplyPercentAmend - kStep);
    RefreshSupplyPercent();
}

// With 202 storage and a share of 0.25, S is 50.5 and half of it 25.25, so food may keep 25 and
// water 26. Holding 30 food and 26 water then discards 5 and 0. Stocks below their maximum give 0,
// not a negative amount.
AllocateStorageUI::Discard AllocateStorageUI::DiscardAt(const Team& t, float p) {
    const double S = static_cast<double>(p) * static_cast<double>(t.totalStorageNum);
    const int64_t foodMax = static_cast<int64_t>(std::floor(S / 2));
    const int64_t waterMax = static_cast<int64_t>(std::ceil(S / 2));
    // Food is cut to its own maximum: one below water's when S / 2 is not whole.
    return {std::max<int64_t>(0, t.totalFood - foodMax), std::max<int64_t>(0, t.totalWater - waterMax)};
}

void AllocateStorageUI::SupplyPercentYesBtn() {
    if (!team) return;
    const auto keep = shared_from_this();  // closing the panel below lets the singleton go
    const float p = supplyPercentAmend;
    // With 200 storage and a share of 0.75 there is room for 50 goods; 60 aboard leads to the chat
    // message and nothing is changed.
    const int64_t cargoRoom = Whole((1.0 - static_cast<double>(p)) * static_cast<double>(team->totalStorageNum));
    if (cargoRoom < team->GetTotalGoodsNum()) return NpcChatControl::ShowNpcChat(LanguageUtil::get("chatId_148"));
    const Discard d = DiscardAt(*team, p);
    if (d.food > 0 || d.water > 0) {
        std::string text = LanguageUtil::get("chatId_185");
        Replace(text, "{discardFoodNum}", std::to_string(d.food));
        Replace(text, "{discardWaterNum}", std::to_string(d.water));
        Replace(text, "@", "\n");
        // The share and amounts are captured by value, so what is thrown away is what the text
        // announced. The team is fetched again because the answer comes later, and the stocks are
        // held at 0 or above.
        JudgeUI::GetInstance()->InitJudgeUI(
            [p, d] {
                if (JudgeUI::HasInstance()) JudgeUI::GetInstance()->DestroyJudgeUI();
                if (!Grid::userData) return;
                Team& t = Grid::userData->team;
                t.maxSupplyPercent = p;
                t.totalFood = std::max<int64_t>(0, t.totalFood - d.food);
                t.totalWater = std::max<int64_t>(0, t.totalWater - d.water);
                RedrawAll();
            },
            text, LanguageUtil::get("Tid_22"));
        return;
    }
    // Nothing needs discarding here, so the share is stored without asking. It is written before
    // the maximums are requested from the team, and RedrawAll comes last so the panels show the
    // final values.
    team->maxSupplyPercent = p;
    Exit();
    team->totalFood = std::clamp<int64_t>(team->totalFood, 0, team->getMaxFoodNum(-1));
    team->totalWater = std::clamp<int64_t>(team->totalWater, 0, team->getMaxWaterNum(-1));
    RedrawAll();
}

// Does nothing when there is no instance or its panel is already gone, so it can be called
// repeatedly.
void AllocateStorageUI::Exit() {
    if (!HasInstance() || !GetInstance()->allocateStorageUI) return;
    eng::GameObject* panel = GetInstance()->allocateStorageUI.get();
    UIManager::PopSpecifiedUI(panel);
}
