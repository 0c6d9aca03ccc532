/*
 * Shows the gems held in a grid and lets the player select one and throw it away. Refresh fills
 * the slots from the live treasure bag through InitItem and selects the first; a click goes to
 * SelectItem, which fills the detail area and binds the throw-away button to that position.
 * ThrowAway asks for confirmation, deletes the gem and calls Refresh again. The link between slot,
 * gem and picture parts is the number in the object names, so names and slot constants must stay
 * in step.
 */
#include "governance/captain/LeadKnapsackUI.h"

#include "data/player/UserData.h"
#include "data/rows/items/GemConf.h"
#include "engine/ui/Selectable.h"
#include "explore/cards/CardParts.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string& P() { return LeadKnapsackUI::PanelPath; }

// Points into the player's own bag rather than at a copy, so each call sees the current list. Null
// while there is no game.
const std::vector<std::string>* Held() { return Grid::userData ? &Grid::userData->backpack.treasureBag : nullptr; }

// An empty id stands for "no gem" throughout: no game, a negative position or one past the end all
// give it. Callers can therefore pass on the result of Position unchecked.
std::string HeldAt(int position) {
    const auto* held = Held();
    if (!held || position < 0 || static_cast<size_t>(position) >= held->size()) return "";
    return (*held)[static_cast<size_t>(position)];
}

eng::Button* ButtonOf(eng::GameObject* g) { return g ? g->GetComponent<eng::Button>() : nullptr; }
}  // namespace

void LeadKnapsackUI::InitLeadKnapsackUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<LeadKnapsackUI>::DestroyInstance);
    if (!panel) return;
    LeadKnapsackUI& ui = *GetInstance();
    ui.leadKnapsackUI = panel;
    ui.LeadKnapsackUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ui.Refresh();
}

// The name must have at least three characters, or substr throws.
std::string LeadKnapsackUI::Partner(const std::string& slot, const std::string& part) {
    return part + slot.substr(3);  // "Bth" is three letters
}

// "Bth_3" gives 0 and "Bth_26" gives 23. stoi throws when no number follows the prefix, or when it
// is too large, and the catch turns that into -1.
int LeadKnapsackUI::Position(const std::string& slot) {
    if (slot.rfind("Bth_", 0) != 0) return -1;
    try {
        return std::stoi(slot.substr(4)) - kFirstSlot;
    } catch (...) {
        return -1;
    }
}

void LeadKnapsackUI::Refresh() {
    const DecendantsBag& bag = LeadKnapsackUIDecendantsBag;
    // Empty slots are filled too, with "", so that a gem's picture disappears after the list has
    // become shorter.
    for (int n = kFirstSlot; n <= kLastSlot; ++n)
        if (eng::GameObject* grid = DialogParts::Find(bag, P(), "Bth_" + std::to_string(n))) InitItem(grid, HeldAt(n - kFirstSlot));
    SelectItem(DialogParts::Find(bag, P(), "Bth_" + std::to_string(kFirstSlot)));
}

void LeadKnapsackUI::InitItem(eng::GameObject* grid, const std::string& id) {
    const DecendantsBag& bag = LeadKnapsackUIDecendantsBag;
    DialogParts::SetActive(bag, P(), Partner(grid->name, "selectBox"), false);
    const std::string icon = Partner(grid->name, "icon");
    if (id.empty()) {
        DialogParts::SetActive(bag, P(), icon, false);
        return;
    }
    auto row = GemConf::ById(id);
    if (!row) {
        tLog::LogError("LeadKnapsackUI: gem \"" + id + "\" has no row in table \"gem\"; its slot stays empty", "");
        DialogParts::SetActive(bag, P(), icon, false);
        return;
    }
    DialogParts::SetActive(bag, P(), icon, true);
    cards::SetImage(bag, P(), icon, cards::Picture<PreciousIconManager>(leadKnapsackUI.get(), "gem", row->icon));
    // Added on every fill without taking the earlier ones away; selecting twice selects once.
    if (eng::Button* b = ButtonOf(grid)) {
        // The handler holds a Ref, not the raw pointer, and tests it at the click, as the slot
        // object may be gone by then.
        eng::Ref<eng::GameObject> slot = grid;
        b->onClick.Add([slot] {
            if (eng::GameObject* g = slot.get()) LeadKnapsackUI::GetInstance()->SelectItem(g);
        });
    }
}

// Clears the mark on every slot before setting one, so at most one stays marked. The gem is looked
// up by position at the time of the call, not remembered from when the slot was filled.
void LeadKnapsackUI::SelectItem(eng::GameObject* grid) {
    if (!grid) return;
    const DecendantsBag& bag = LeadKnapsackUIDecendantsBag;
    for (int n = kFirstSlot; n <= kLastSlot; ++n) DialogParts::SetActive(bag, P(), "selectBox_" + std::to_string(n), false);
    const int position = Position(grid->name);
    const std::string id = HeldAt(position);
    auto row = id.empty() ? std::nullopt : GemConf::ById(id);
    if (!row) {
        // "Bth_1" and "Bth_2" are the detail area's buttons, not slots: slot numbers begin at 3.
        // An empty slot hides them and gets no mark itself.
        for (const char* part : {"Image_3", "Bth_2", "Bth_1"}) DialogParts::SetActive(bag, P(), part, false);
        return;
    }
    DialogParts::SetActive(bag, P(), Partner(grid->name, "selectBox"), true);
    if (eng::Button* keep = ButtonOf(DialogParts::Find(bag, P(), "Bth_2"))) {
        keep->onClick.Clear();
        keep->onClick.Add([] {});
    }
    DialogParts::SetActive(bag, P(), "Bth_2", true);
    if (eng::Button* away = ButtonOf(DialogParts::Find(bag, P(), "Bth_1"))) {
        // These two buttons are shared by all slots, so the handler of the last selection has to
        // go. Otherwise one click would also run ThrowAway for positions selected earlier.
        away->onClick.Clear();
        away->onClick.Add([position] { LeadKnapsackUI::GetInstance()->ThrowAway(position); });
    }
    DialogParts::SetActive(bag, P(), "Bth_1", true);
    DialogParts::SetActive(bag, P(), "Image_3", true);
    cards::SetImage(bag, P(), "Image_4", cards::Picture<PreciousIconManager>(leadKnapsackUI.get(), "gem", row->icon));
    DialogParts::SetText(bag, P(), "text_2", row->name);
    DialogParts::SetText(bag, P(), "text_4", row->GetTypeName());
    DialogParts::SetText(bag, P(), "text_5", row->info);
}

void LeadKnapsackUI::ThrowAway(int position) {
    // The id is settled before the question is asked. The answer comes later, when the same
    // position may hold another gem, so the handler captures the id and not the position.
    const std::string id = HeldAt(position);
    if (id.empty()) return;
    auto judge = JudgeUI::GetInstance();
    judge->InitJudgeUI(
        [id, judge] {
            // The first of that id goes, whichever slot asked: two of a kind are one kind.
            if (Grid::userData) Grid::userData->backpack.DeleteTreasure(id);
            // The tab may have been closed while the question stood. If it is still there, a full
            // refill is needed, since the gems behind the deleted one move up a slot.
            if (LeadKnapsackUI::HasInstance() && LeadKnapsackUI::GetInstance()->leadKnapsackUI)
                LeadKnapsackUI::GetInstance()->Refresh();
            judge->DestroyJudgeUI();
        },
        "Tid_835");
}
