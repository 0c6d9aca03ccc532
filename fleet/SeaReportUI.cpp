/*
 * Lists the sailors who gained a level, page by page, and then sends the player into the port.
 * Open puts the component on the pushed panel; Start gathers the sailors into temp, builds plist
 * from it and draws the first page. Paging only moves plist's page index and has pageView refill
 * the same rows. The button, an empty list and a panel that could not be pushed all end in
 * EnterPort.
 */
#include "fleet/SeaReportUI.h"

#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(SeaReportUI);

namespace {
// A missing part is logged and comes back as null. SetText, SetActive and ButtonOf accept null, so
// the rest of the panel still works.
eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* g = parent ? parent->FindDeep(name) : nullptr;
    if (!g) tLog::LogError("UI resource " + SeaReportUI::PanelPath + " has no part \"" + name + "\"", "");
    return g;
}
void SetText(eng::GameObject* g, const std::string& text) {
    if (auto* t = g ? g->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}
void SetActive(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
eng::Button* ButtonOf(eng::GameObject* g) { return g ? g->GetComponent<eng::Button>() : nullptr; }

// The report panel goes by object, so nothing else that is open closes with it.
void CloseAndEnter(eng::GameObject* panel) {
    if (panel) UIManager::PopSpecifiedUI(panel);
    SeaReportUI::EnterPort();
}
}  // namespace

void SeaReportUI::Open() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    if (!panel) {
        EnterPort();
        return;
    }
    panel->AddComponent<SeaReportUI>();
}

void SeaReportUI::Start() {
    current = gameObject();
    image_bg = Child(gameObject(), "Image_bg");
    btn = Child(gameObject(), "Btn");
    btnNext = Child(gameObject(), "BtnNext");
    if (UserData* ud = Grid::userData.get())
        for (const SailorPtr& s : ud->sailorBag) {
            if (!s || !s->isLevelUp) continue;
            temp.push_back(s);
            // The flag is cleared as the sailor is taken, so a level-up is reported once.
            s->isLevelUp = false;
        }
    eng::Ref<eng::GameObject> panel = current;
    const bool empty = temp.empty();
    if (!empty) {
        plist = PageList2<SailorPtr>(temp, 0, kPerPage);
        pageView();
    }
    // The handler holds a Ref and tests it at the click, rather than capturing a raw this that
    // could outlive the panel.
    eng::Ref<SeaReportUI> me(this);
    if (eng::Button* b = ButtonOf(btnNext.get())) b->onClick.Add([me] {
        if (SeaReportUI* r = me.get()) r->NextPage();
    });
    AudioUtil::PlaySound("reward");
    if (btn) SetText(Child(btn.get(), "oneTxt"), LanguageUtil::get("Tid_615"));
    if (eng::Button* b = ButtonOf(btn.get())) b->onClick.Add([panel] { CloseAndEnter(panel.get()); });
    // With nobody to show, the report closes itself by the same path as its button.
    if (empty) CloseAndEnter(panel.get());
}

void SeaReportUI::pageView() {
    eng::GameObject* bg = image_bg.get();
    for (int i = 0; i < kPerPage; ++i) {
        // Row 2 of page 1 shows entry 10, both counted from 0.
        const int k = i + kPerPage * plist.PageIndex;
        const SailorPtr* at = plist.At(k);
        std::array<eng::GameObject*, 4> texts{};
        // Row i owns four texts and one mark, numbered from 1: row 2 has Text_9 to Text_12 and
        // Image_3.
        for (int j = 0; j < 4; ++j) texts[static_cast<size_t>(j)] = Child(bg, "Text_" + std::to_string(4 * i + j + 1));
        eng::GameObject* mark = Child(bg, "Image_" + std::to_string(i + 1));
        // Rows past the end of the list are hidden, or a short last page would keep the sailors of
        // the page before.
        if (!at || !*at) {
            for (eng::GameObject* t : texts) SetActive(t, false);
            SetActive(mark, false);
            continue;
        }
        sailor = *at;
        for (int j = 0; j < 3; ++j) SetActive(texts[static_cast<size_t>(j)], true);
        SetText(texts[0], LanguageUtil::get(sailor->sailorConf.name));
        SetText(texts[1], LanguageUtil::get("Tid_218"));
        SetText(texts[2], std::to_string(sailor->lv));
        // At his star's cap: he needs a star-up to grow further.
        const bool capped = sailor->lv != 60 && sailor->lv == 10 * sailor->star;
        // A sailor of star 3 is marked at level 30 but not at 29; level 60 is never marked, even
        // at star 6.
        SetActive(texts[3], capped);
        SetActive(mark, capped);
        if (capped) SetText(texts[3], LanguageUtil::get("Tid_212"));
    }
    // Pages only go forward, so the button never has to come back; hiding it on the last page
    // keeps NextPage from running past the end.
    if (!plist.HasNextPage()) SetActive(btnNext.get(), false);
}

void SeaReportUI::NextPage() {
    ++plist.PageIndex;
    pageView();
}

void SeaReportUI::EnterPort() {
    // The place is stored, and the port's opening screen chosen, before the scene change is asked
    // for.
    ExploreSceneInitData::StorePlayerLocation();
    PortSceneInitData::portLocationType = PortBuildId::main;
    LoadingSceneManager::LoadingScene("Port");
}
