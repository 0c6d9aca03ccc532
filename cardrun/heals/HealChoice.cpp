/*
 * Offers the choice of event 10 and hands control on: one tile opens the mode's heal panel, the
 * other the level-up, and the single button ends the event. The callbacks hold the shared pointer
 * from Self(), so the object outlives the reset of its singleton.
 */
#include "cardrun/heals/HealChoice.h"

#include "cardrun/heals/RestoreHpByCoinUI.h"
#include "cardrun/heals/SeaCardRestoreHpByCoinUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const char* const kPanel = "RestoreHpOrLevelupUI";
}

void HealChoice::InitRestoreHpOrLevelPanle() {
    TakeRun();
    auto self = Self();
    eng::GameObject* panel = RunSide::PushPanel(mode_, PanelPath, [self] { self->ResetSingleton(); });
    restoreHpOrLevelPanle = panel;
    if (!panel) {
        // Nothing to show: the event closes again and its port stays open.
        RunSide::Abandon(mode_);
        return;
    }
    restoreHpOrLevelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    RunSide::AddOneButtons(mode_, "Tid_1115", [self] {
        RunSide::RemoveListeners(self->mode_);
        self->GiveUpEvent();
        RunSide::GiveUpEvent(self->mode_);
    });
    runpanel::OnClick(
        restoreHpOrLevelBag, "ImageBG_1",
        [self] {
            const RunMode mode = self->mode_;
            // The background goes too, because InitRestoreHpPanle puts up its own. On the way back
            // that panel leaves its background standing, since this class never adds one.
            self->DestroyPanel();
            if (mode == RunMode::Street)
                RestoreHpByCoinUI::GetInstance()->InitRestoreHpPanle();
            else
                SeaCardRestoreHpByCoinUI::GetInstance()->InitRestoreHpPanle();
        },
        kPanel);
    runpanel::OnClick(
        restoreHpOrLevelBag, "ImageBG_2",
        [self] {
            const RunMode mode = self->mode_;
            self->DestroyPanel();
            RunSide::OpenTwoEventLevelUp(mode);
        },
        kPanel);
    // Without a run the prefab's own text stays.
    if (auto bag = Run()) runpanel::SetText(restoreHpOrLevelBag, "Text_1_3", runpanel::HpText(bag->curhp, bag->hp), kPanel);
}

void HealChoice::DestroyPanel() {
    // The row, the choice and the background.
    RunSide::ClosePanels(mode_, 3);
}

void HealChoice::GiveUpEvent() {
    // Marked before the street is redrawn, so the redraw already finds the port done.
    RunSide::MarkPortDone(mode_);
    DestroyPanel();
    RunSide::RefreshStreet(mode_);
}
