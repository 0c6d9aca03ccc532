#include "fleet/SeaReportUI.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(SeaReportUI);

void SeaReportUI::Open() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    if (!panel) {
        EnterPort();
        return;
    }
    panel->AddComponent<SeaReportUI>();
}

void SeaReportUI::Start() {
    if (UserData* ud = Grid::userData.get())
        for (const SailorPtr& s : ud->sailorBag) {
            if (!s || !s->isLevelUp) continue;
            s->isLevelUp = false;
            lines.push_back(LanguageUtil::get(s->sailorConf.name) + "  Lv." + std::to_string(s->lv));
        }
    if (lines.empty()) {
        EnterPort();
        return;
    }
    AudioUtil::PlaySound("reward");
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    eng::Ref<SeaReportUI> me(this);
    DialogParts::OnClick(bag, PanelPath, "Button_next", [me] {
        if (SeaReportUI* r = me.get()) r->NextPage();
    });
    ShowPage();
}

void SeaReportUI::ShowPage() {
    DecendantsBag bag = UIHelper::BuildDecendantsBag(gameObject(), nullptr, false);
    std::string text;
    const size_t end = std::min(lines.size(), (page + 1) * kPerPage);
    for (size_t i = page * kPerPage; i < end; ++i) text += (text.empty() ? "" : "\n") + lines[i];
    DialogParts::SetText(bag, PanelPath, "reportTxt", text);
}

void SeaReportUI::NextPage() {
    if ((page + 1) * kPerPage >= lines.size()) {
        EnterPort();
        return;
    }
    ++page;
    ShowPage();
}

void SeaReportUI::EnterPort() {
    ExploreSceneInitData::StorePlayerLocation();
    PortSceneInitData::portLocationType = PortBuildId::main;
    LoadingSceneManager::LoadingScene("Port");
}
