// The event frame as the event panels see it. Until the frames of both modes stand, this is their
// least form: the rows are pushed and cleared here, the closing steps say they are not built yet.
#include <utility>

#include "cardrun/side/RunSide.h"
#include "cards/TryTrainbag.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
struct LeastFrame {
    eng::Ref<eng::GameObject> background;
    eng::Ref<eng::GameObject> row;
    DecendantsBag buttonbag;
};
LeastFrame& FrameOf(RunMode mode) {
    static LeastFrame street, trial;
    return mode == RunMode::Street ? street : trial;
}

void PushRow(RunMode mode, const std::string& path, const std::vector<std::pair<std::string, std::string>>& labels,
             std::vector<std::pair<std::string, Global::CallBack>> buttons) {
    LeastFrame& f = FrameOf(mode);
    eng::GameObject* row = UIManager::PushUI(path);
    f.row = row;
    if (!row) {
        tLog::LogError("card run: no button row \"" + path + "\"", "");
        f.buttonbag.clear();
        return;
    }
    f.buttonbag = UIHelper::BuildDecendantsBag(row, nullptr, true);
    for (auto& [name, txt] : labels) runpanel::SetText(f.buttonbag, name, txt, "event row");
    for (auto& [name, cb] : buttons) runpanel::OnClick(f.buttonbag, name, std::move(cb), "event row");
}
}  // namespace

std::string RunSide::TrialPort() { return {}; }
std::string RunSide::TrialArea() { return {}; }

void RunSide::AddCardBg(RunMode mode) {
    eng::GameObject* bg = UIManager::PushUI("RLCard/CardEventA");
    FrameOf(mode).background = bg;
    if (!bg) tLog::LogError("card run: no event background", "");
}

void RunSide::AddOneButtons(RunMode mode, const std::string& txt, Global::CallBack callback) {
    PushRow(mode, "RLCard/1-Button", {{"Text2", LanguageUtil::get(txt)}}, {{"Button2", std::move(callback)}});
}

void RunSide::AddTwoButtons(RunMode mode, const std::string& leftTxt, Global::CallBack left, const std::string& rightTxt,
                            Global::CallBack right) {
    PushRow(mode, "RLCard/2-Button", {{"Text1", LanguageUtil::get(leftTxt)}, {"Text2", LanguageUtil::get(rightTxt)}},
            {{"Button1", std::move(left)}, {"Button2", std::move(right)}});
}

void RunSide::AddTwoButtonsAndGold(RunMode mode, const std::string& leftTxt, Global::CallBack left,
                                   const std::string& rightTxt, Global::CallBack right, const std::string& gold) {
    PushRow(mode, "RLCard/2-Button_2",
            {{"Text1", LanguageUtil::get(leftTxt)}, {"Text2", LanguageUtil::get(rightTxt)}, {"coinsTxt", LanguageUtil::get(gold)}},
            {{"Button1", std::move(left)}, {"Button2", std::move(right)}});
}

void RunSide::AddTwoButtonsAndHP(RunMode mode, const std::string& leftTxt, Global::CallBack left,
                                 const std::string& rightTxt, Global::CallBack right, const std::string& hp) {
    PushRow(mode, "RLCard/2-Button_3",
            {{"Text1", LanguageUtil::get(leftTxt)}, {"Text2", LanguageUtil::get(rightTxt)}, {"coinsTxt", hp}},
            {{"Button1", std::move(left)}, {"Button2", std::move(right)}});
}

void RunSide::RemoveListeners(RunMode mode) {
    LeastFrame& f = FrameOf(mode);
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        eng::GameObject* g = UIHelper::Get(f.buttonbag, name);
        if (!g) continue;
        if (auto* b = g->GetComponent<eng::Button>()) b->onClick.Clear();
        g->SetActive(false);
    }
}

void RunSide::PopRow(RunMode mode) { UIManager::PopSpecifiedUI(FrameOf(mode).row.get()); }

void RunSide::HideRightButton(RunMode mode) {
    if (eng::GameObject* g = UIHelper::Get(FrameOf(mode).buttonbag, "Button2")) g->SetActive(false);
}

void RunSide::DestroyPanel(RunMode) {
    PopTop();
    PopTop();
}

void RunSide::PopBackground(RunMode mode) { UIManager::PopSpecifiedUI(FrameOf(mode).background.get()); }

void RunSide::ExecuteEvent(RunMode mode) {
    NotBuiltYet(mode == RunMode::Street ? "MysticalPersonUI::ExecuteEvent" : "SeaCardMysticalPersonUI::ExecuteEvent");
}

void RunSide::GiveUpEvent(RunMode mode) {
    NotBuiltYet(mode == RunMode::Street ? "MysticalPersonUI::GiveUpEvent" : "SeaCardMysticalPersonUI::GiveUpEvent");
}

void RunSide::AfterStartEvent(RunMode mode) {
    NotBuiltYet(mode == RunMode::Street ? "MysticalPersonOnclick::ShowMySticalPerson" : "CardMapUI::InitCardMapUI");
}

void RunSide::ShowCard(RunMode, eng::GameObject* child, const std::shared_ptr<RogueLikeCard>&) {
    if (!child) return;
    NotBuiltYet("CardView::RefreshCardView");
}

std::vector<std::shared_ptr<RogueLikeCard>> RunSide::GetCardConfList(RunMode mode, int, const std::string&) {
    NotBuiltYet(mode == RunMode::Street ? "SwithOneByTwoUI::GetCardConfList" : "SeaCardSwithCardUI::GetCardConfList");
    return {};
}

void RunSide::OpenTwoEventLevelUp(RunMode mode) {
    NotBuiltYet(mode == RunMode::Street ? "LevelUpCardUI::InitTwoEventLevelUpCardPanel"
                                        : "SeaCardLevelUpCardUI::InitTwoEventLevelUpCardPanel");
}
