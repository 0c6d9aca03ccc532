/*
 * Hands out the yearly task and shows its announcement. Show puts a new task in the book and
 * starts a chat, whose end leads to Open; Close removes the panel and starts the mate's line,
 * whose end marks the task as accepted. Each callback looks the task up again, since the book may
 * have changed while the talk ran.
 */
#include "story/AnnualTaskUI.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/say/ScreenSay.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "story/StoryHudHooks.h"
#include "story/TaskBag.h"
#include "world/PortUtil.h"

namespace {
const StandInInstall kShow([] { StoryHudHooks::showAnnualTask = [] { AnnualTaskUI::Show(); }; });
}  // namespace

void AnnualTaskUI::Show() {
    if (!Grid::userData) return;
    // The slot is overwritten before the null test, so an old task goes even when the rank has no
    // new one.
    Grid::userData->task.annualTask = AnnualTask::CreateNew();
    std::shared_ptr<AnnualTask> task = Grid::userData->task.annualTask;
    if (!task) return;
    task->accepted = false;
    ScreenSay::ShowNpcChat("chatId_481", [] {
        TimePause::Reduce();
        if (!Grid::userData || !Grid::userData->task.annualTask) return;
        Grid::userData->team.CheckAnnaulTaskGoods(Grid::userData->task.annualTask->goods);
        Open();
    });
}

void AnnualTaskUI::Open() {
    if (!Grid::userData || !Grid::userData->task.annualTask) return;
    const AnnualTask& task = *Grid::userData->task.annualTask;
    eng::GameObject* p = UIManager::PushUI(PanelPath);
    panel = p;
    if (!p) return;
    // Taken only once the panel is up, so a failed push leaves no pause level behind.
    TimePause::Add();
    const DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(p, nullptr, true);
    DialogParts::SetText(bag, PanelPath, "content", task.info);
    DialogParts::SetText(bag, PanelPath, "task", task.desc);
    // The nation's name goes behind whatever the label already reads, so the label's own text must
    // be in place first.
    if (eng::Text* sign = DialogParts::FindText(bag, PanelPath, "sign"))
        DialogParts::SetText(bag, PanelPath, "sign", sign->text() + Grid::userData->rank.GetCountryName());
    DialogParts::OnClick(bag, PanelPath, "closeBtn", [] { Close(); });
}

void AnnualTaskUI::Close() {
    eng::GameObject* p = panel.get();
    // A second call finds no panel and stops here, so the level taken by Open is given back once.
    if (!p) return;
    UIManager::PopSpecifiedUI(p);
    panel = nullptr;
    PortUtil::ShowOneDialog(LanguageUtil::get("chatId_505"), "6005", "cmsg_chat_name_6005", [] {
        if (Grid::userData && Grid::userData->task.annualTask) Grid::userData->task.annualTask->accepted = true;
        TimePause::Reduce();
    });
    // Gives back the level from Open; the Reduce in the callback above is separate and runs when
    // the mate's line ends.
    TimePause::Reduce();
}

// The parts that Open fills or wires by name; keep the list in step with it.
const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& AnnualTaskUI::RequiredParts() {
    using K = DialogParts::Part::Kind;
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> parts{
        {PanelPath, {{"content", K::Text}, {"task", K::Text}, {"sign", K::Text}, {"closeBtn", K::Button}}}};
    return parts;
}
