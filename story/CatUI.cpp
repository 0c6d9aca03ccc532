/*
 * Runs the heads at the edge of the screen and the two prompt panels they open, one for the main
 * story and one for the running tasks. InitCatUI puts up the heads and wires them; ClickCat and
 * ClickBlack are toggles, which open their prompt and take a pause level, or close it and give the
 * level back. Both use ReSet to bring the heads to their resting look and to remove a prompt that
 * is up. The click flags tell which prompt is open, and the signs follow two flags in Global that
 * opening a prompt clears.
 */
#include "story/CatUI.h"

#include <algorithm>
#include <memory>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "explore/fishing/FishingUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "story/StoryHudHooks.h"
#include "story/TaskBag.h"
#include "world/Map.h"

namespace {

// Lets the story code refresh the signs through its hooks without knowing this class.
const StandInInstall kHudEntries([] {
    StoryHudHooks::refreshCatSign = [] { CatUI::RefreshCatSign(); };
    StoryHudHooks::refreshBlackSign = [] { CatUI::RefreshBlackSign(); };
});

void Show(const DecendantsBag& bag, const std::string& part, bool on) {
    // A part that the bag does not hold is passed over.
    if (eng::GameObject* g = UIHelper::Get(bag, part)) g->SetActive(on);
}

void SetText(const DecendantsBag& bag, const std::string& resource, const std::string& part, const std::string& text) {
    DialogParts::SetText(bag, resource, part, text);
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains `what` is not
    // replaced again. `what` must not be empty, or the loop would not end.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// One text of a list of text ids, drawn with the game's seeded numbers; "null" entries stand for
// no line. Empty when there is none.
std::string AnyOf(const std::vector<std::string>& ids) {
    std::vector<std::string> lines;
    for (const std::string& id : ids)
        if (!id.empty() && id != "null") lines.push_back(id);
    // Must come before the draw: with no lines the upper bound of the clamp below would be -1,
    // under its lower bound.
    if (lines.empty()) return {};
    const int i = MathUtil::GetIntRandom(0, static_cast<int>(lines.size()), true);
    return LanguageUtil::get(lines[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(lines.size()) - 1))]);
}

// A random line of row `row` of "npcchat"; an error line when the row is missing.
std::string NpcChatLine(const std::string& row) {
    JsonDataManager::Table r = JsonDataManager::getDataById("npcchat", row);
    // A row whose "message" is not an array counts as missing too. Entries of the array that are
    // not strings are dropped without an error line.
    if (!r || !r->is_object() || !r->contains("message") || !(*r)["message"].is_array()) {
        tLog::LogError("CatUI: npcchat row " + row + " is missing; the prompt says nothing", "");
        return {};
    }
    std::vector<std::string> ids;
    for (const auto& m : (*r)["message"])
        if (m.is_string()) ids.push_back(m.get<std::string>());
    return AnyOf(ids);
}

// Clicks are ignored while the street's chat box or the fishing panel is up.
bool Busy() { return UIManager::GetSpecifiedUI("marketNPC3") || FishingUI::IsOpen(); }

}  // namespace

// Null until InitCatUI has put up the heads, which makes sign refreshes and clicks do nothing
// before then.
CatUI* CatUI::Heads() {
    if (!HasInstance()) return nullptr;
    CatUI* ui = GetInstance().get();
    return ui->CatUi ? ui : nullptr;
}

void CatUI::InitCatUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<CatUI>::DestroyInstance);
    if (!panel) return;
    CatUI& ui = *GetInstance();
    ui.CatUi = panel;
    ui.CatUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // Cleared before ReSet, which then only sets the look of the heads and does not try to close a
    // prompt.
    ui.isCatClick = ui.isManClick = ui.isDogClick = false;
    // The resting and the raised head share one handler, so the raised head closes what the
    // resting one opened.
    for (const char* head : {"black_headUp", "black_head"})
        DialogParts::OnClick(ui.CatUIDecendantsBag, PanelPath, head, [] { ClickBlack(); });
    for (const char* head : {"cat_headUp", "cat_head"})
        DialogParts::OnClick(ui.CatUIDecendantsBag, PanelPath, head, [] { ClickCat(); });
    ui.ReSet();
    RefreshCatSign();
    RefreshBlackSign();
}

void CatUI::RefreshCatSign() {
    // The sign shows the Global flag as it is now, so this must be called after each change of
    // that flag, as ClickCat does.
    if (CatUI* ui = Heads()) Show(ui->CatUIDecendantsBag, "cat_sign", Global::NewMainStroy);
}

void CatUI::RefreshBlackSign() {
    if (CatUI* ui = Heads()) Show(ui->CatUIDecendantsBag, "black_sign", Global::NewBlackStroy);
}

// Brings the heads to their resting look, with all dog parts hidden, and closes the prompts if a
// click flag is set. It leaves the pause alone: the closing branches of ClickCat and ClickBlack
// give the level back.
void CatUI::ReSet() {
    for (const char* part : {"cat_tail", "cat_head", "black_tail", "black_head"}) Show(CatUIDecendantsBag, part, true);
    for (const char* part : {"cat_tailUp", "cat_headUp", "black_tailUp", "black_headUp", "dog_head", "dog_tail",
                             "dog_headUp", "dog_tailUp"})
        Show(CatUIDecendantsBag, part, false);
    if (!isCatClick && !isManClick && !isDogClick) return;
    // The prompt panel by itself: a box opened over it since must stay.
    if (cat) UIManager::PopSpecifiedUI(cat.get());
    if (man) UIManager::PopSpecifiedUI(man.get());
    // The handles are cleared with the flags, so a later ReSet cannot pop the same prompt twice.
    cat = nullptr;
    man = nullptr;
    isCatClick = isManClick = isDogClick = false;
}

// Opens the main-story prompt, or closes it when it is up. The head and both shades of the prompt
// lead here, and isCatClick decides which way the click goes.
void CatUI::ClickCat() {
    CatUI* ui = Heads();
    if (!ui) return;
    if (ui->isCatClick) {
        ui->ReSet();
        ui->isCatClick = false;
        TimePause::Reduce();
        return;
    }
    // Asked only after the closing branch, so a prompt that is open can still be closed while the
    // chat box or the fishing panel is up.
    if (Busy()) return;
    ui->ReSet();
    Show(ui->CatUIDecendantsBag, "cat_tail", false);
    Show(ui->CatUIDecendantsBag, "cat_head", false);
    Show(ui->CatUIDecendantsBag, "cat_tailUp", true);
    Show(ui->CatUIDecendantsBag, "cat_headUp", true);
    ui->isCatClick = true;
    // Opening the prompt counts as having seen the news, so the flag falls and the refresh hides
    // the sign.
    Global::NewMainStroy = false;
    RefreshCatSign();

    TimePause::Add();
    eng::GameObject* panel = UIManager::PushUI(CatPath);
    if (!panel) return;
    ui->cat = panel;
    ui->catDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    const DecendantsBag& bag = ui->catDecendantsBag;
    std::shared_ptr<Story> last = Grid::userData ? Grid::userData->task.GetLastStory() : nullptr;
    // Without a last story, or without its configuration, the three texts are set to empty, so the
    // panel does not keep what its labels held before.
    std::optional<StoryConf> conf = last ? last->GetConf() : std::nullopt;
    SetText(bag, CatPath, "Text_2", conf ? LanguageUtil::get(conf->title) : "");
    SetText(bag, CatPath, "Text_3", conf ? LanguageUtil::get(conf->discus) : "");
    SetText(bag, CatPath, "Text_4", conf ? LanguageUtil::get(conf->target) : "");
    SetText(bag, CatPath, "Text_talk", NpcChatLine("49"));
    // By the time a shade can be clicked isCatClick is set, so the same toggle closes the prompt.
    for (const char* shade : {"shade_1", "shade_2"}) DialogParts::OnClick(bag, CatPath, shade, [] { ClickCat(); });
}

// The counterpart of ClickCat for the task prompt, with its own flag, sign and panel; FillMan
// writes the contents.
void CatUI::ClickBlack() {
    CatUI* ui = Heads();
    if (!ui) return;
    if (ui->isManClick) {
        ui->ReSet();
        ui->isManClick = false;
        TimePause::Reduce();
        return;
    }
    if (Busy()) return;
    ui->ReSet();
    Show(ui->CatUIDecendantsBag, "black_tail", false);
    Show(ui->CatUIDecendantsBag, "black_head", false);
    Show(ui->CatUIDecendantsBag, "black_tailUp", true);
    Show(ui->CatUIDecendantsBag, "black_headUp", true);
    ui->isManClick = true;
    Global::NewBlackStroy = false;
    RefreshBlackSign();

    TimePause::Add();
    eng::GameObject* panel = UIManager::PushUI(ManPath);
    if (!panel) return;
    ui->man = panel;
    ui->manDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // Runs after the bag is built, because FillMan finds its parts only through that bag.
    ui->FillMan();
    for (const char* shade : {"shade_1", "shade_2"})
        DialogParts::OnClick(ui->manDecendantsBag, ManPath, shade, [] { ClickBlack(); });
}

// Fills the task prompt: a hint on top, then the item rows. The rank task comes first, then the
// market task, then the side stories, each taking the next free row until kItemRows are used.
void CatUI::FillMan() {
    const DecendantsBag& bag = manDecendantsBag;
    if (!Grid::userData) return;
    TaskBag& task = Grid::userData->task;

    // The hint: a side step that could start in this sea area now.
    std::vector<std::string> hints;
    // Without a map there is no area to compare, so no hints are gathered and the general chat
    // line is shown.
    if (Grid::map) {
        const std::string& area = Grid::map->mapConf.area;
        for (const SideStory& step : task.sideStorysToTrigger) {
            JsonDataManager::Table row = JsonDataManager::getDataById("sidestory", step.id);
            // A step gives a hint only if its row names the present area and its own conditions
            // would let it start now.
            if (!row || !row->is_object() || row->value("area", "") != area) continue;
            std::optional<SideStoryConf> conf = step.GetConf();
            if (!conf || !TaskBag::IfTriggerStory(conf->status, &step, nullptr)) continue;
            hints.push_back(row->value("message", ""));
        }
    }
    SetText(bag, ManPath, "BG_TEXT_2", hints.empty() ? NpcChatLine("52") : AnyOf(hints));

    int n = 0;
    // Takes the next row, hides its "_none" part, shows one of its three groups and returns the
    // prefix for its parts. The first call with "_rank" returns "Item_1", shows "Item_1_rank" and
    // hides "Item_1_help" and "Item_1_sidestory". It does not check the limit itself, so callers
    // must compare `n` with kItemRows first.
    auto row = [&](const char* group) {
        ++n;
        const std::string item = "Item_" + std::to_string(n);
        Show(bag, item + "_none", false);
        for (const char* g : {"_rank", "_help", "_sidestory"}) Show(bag, item + g, std::string(g) == group);
        return item;
    };
    // Asks before a task is given up; yes gives it up and closes the panel.
    auto giveUp = [](std::function<void()> drop) {
        // Returns the click handler and drops nothing yet. `drop` is copied into both lambdas
        // because they run long after FillMan has returned.
        return [drop] {
            ScreenSay::Ask(
                [drop] {
                    ScreenSay::CloseQuestion();
                    drop();
                    // ClickBlack is a toggle, so the flag is tested first: if the prompt has
                    // already gone, the call would open it again.
                    if (HasInstance() && GetInstance()->isManClick) ClickBlack();
                },
                "Tid_760");
        };
    };
    if (task.ranktask && n < kItemRows) {
        const std::string item = row("_rank");
        const RankTask& rank = *task.ranktask;
        // Two states have a text of their own; any other status shows the days left followed by
        // the unit text.
        std::string days = rank.taskStatus == TaskStatus::overtime   ? LanguageUtil::get("Tid_758")
                           : rank.taskStatus == TaskStatus::finished ? LanguageUtil::get("Tid_759")
                                                                     : std::to_string(rank.timelimit) + LanguageUtil::get("chatId_86");
        SetText(bag, ManPath, item + "_rank_3", days);
        std::optional<RankTaskConf> conf = rank.GetConf();
        SetText(bag, ManPath, item + "_rank_7", conf ? LanguageUtil::get(conf->name) : "");
        SetText(bag, ManPath, item + "_rank_8", conf ? LanguageUtil::get(conf->info) : "");
    }
    if (task.marketTask && n < kItemRows) {
        const std::string item = row("_help");
        const MarketTask& market = *task.marketTask;
        SetText(bag, ManPath, item + "_help_4", LanguageUtil::get("Tid_1076"));
        SetText(bag, ManPath, item + "_help_5", market.marketTaskConf.GetTitle());
        SetText(bag, ManPath, item + "_help_6", market.marketTaskConf.GetTaskManInfo());
        SetText(bag, ManPath, item + "_help_7",
                LanguageUtil::get("Tid_1077") + std::to_string(market.progress) + "/" + std::to_string(market.num));
        // The task is looked up again when the player says yes, since it may have ended while the
        // question was open.
        DialogParts::OnClick(bag, ManPath, item + "_help_button", giveUp([] {
                                 if (Grid::userData && Grid::userData->task.marketTask)
                                     Grid::userData->task.marketTask->GiveUpTask();
                             }));
    }
    for (const SideStory& side : task.sideStorys) {
        // Side stories beyond the last free row are not shown. With a rank task and a market task
        // present, they have two rows fewer.
        if (n >= kItemRows) break;
        const std::string item = row("_sidestory");
        std::optional<SideStoryConf> conf = side.GetConf();
        SetText(bag, ManPath, item + "_sidestory_5", conf ? LanguageUtil::get(conf->title) : "");
        SetText(bag, ManPath, item + "_sidestory_6", conf ? LanguageUtil::get(conf->target) : "");
        // The time line appears only for a step whose configuration sets a limit, and it shows the
        // days left in this step, not the configured total.
        const bool timed = conf && conf->time > 0;
        Show(bag, item + "_marry_2", timed);
        if (timed)
            SetText(bag, ManPath, item + "_marry_2",
                    Replaced(LanguageUtil::get("Tid_793"), "{timelimit}", std::to_string(side.timelimit)));
        // A step marked "1" cannot be given up from here, so its button is hidden and gets no
        // handler. A step without a configuration keeps its button.
        const bool mustKeep = conf && conf->tmission == "1";
        Show(bag, item + "_sidestory_button", !mustKeep);
        if (!mustKeep) {
            // The id is copied because the list may change before the question is answered, which
            // would leave a reference to `side` dangling.
            const std::string id = side.id;
            DialogParts::OnClick(bag, ManPath, item + "_sidestory_button", giveUp([id] {
                                     if (!Grid::userData) return;
                                     TaskBag& book = Grid::userData->task;
                                     // The step is found again by id; if it has gone, nothing
                                     // happens. GiveUpSideStory receives a copy, so its argument
                                     // stays valid even if the list entry is removed, and the
                                     // return leaves the loop before a changed list could be
                                     // walked further.
                                     for (const SideStory& s : book.sideStorys)
                                         if (s.id == id) return book.GiveUpSideStory(SideStory(s));
                                 }));
        }
    }
}

// Names the parts that the three panels must have, with the kind each is used as. Add a part here
// whenever the code above starts to use a new one.
const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& CatUI::RequiredParts() {
    using K = DialogParts::Part::Kind;
    static const auto parts = [] {
        std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> out;
        std::vector<DialogParts::Part> heads;
        for (const char* who : {"cat", "black", "dog"})
            for (const char* look : {"_head", "_tail", "_headUp", "_tailUp"}) {
                const std::string name = std::string(who) + look;
                // Only the cat and black heads are clicked, in both looks; "head" is found in
                // "_head" and "_headUp" alike. The tails and all dog parts are merely shown or
                // hidden.
                const bool button = std::string(who) != "dog" && std::string(look).find("head") != std::string::npos;
                heads.push_back({name, button ? K::Button : K::Object});
            }
        heads.push_back({"cat_sign", K::Object});
        heads.push_back({"black_sign", K::Object});
        out.emplace_back(PanelPath, heads);
        out.emplace_back(CatPath, std::vector<DialogParts::Part>{{"Text_2", K::Text},
                                                                 {"Text_3", K::Text},
                                                                 {"Text_4", K::Text},
                                                                 {"Text_talk", K::Text},
                                                                 {"shade_1", K::Button},
                                                                 {"shade_2", K::Button}});
        std::vector<DialogParts::Part> man{{"BG_TEXT_2", K::Text}, {"shade_1", K::Button}, {"shade_2", K::Button}};
        // Rows count from 1, as in FillMan, and each must carry all three groups, because any kind
        // of task can land in any row that is still free.
        for (int n = 1; n <= kItemRows; ++n) {
            const std::string item = "Item_" + std::to_string(n);
            for (const char* group : {"_none", "_rank", "_help", "_sidestory"}) man.push_back({item + group, K::Object});
            for (const char* text : {"_rank_3", "_rank_7", "_rank_8", "_help_4", "_help_5", "_help_6", "_help_7",
                                     "_sidestory_5", "_sidestory_6", "_marry_2"})
                man.push_back({item + text, K::Text});
            man.push_back({item + "_help_button", K::Button});
            man.push_back({item + "_sidestory_button", K::Button});
        }
        out.emplace_back(ManPath, man);
        return out;
    }();
    return parts;
}
