/*
 * Shows a found discovery, gem, debris piece or fish on one common card. Each Init method pushes
 * the panel, fills its parts and then calls OnClose with what should follow the close. Only the
 * fish card takes a pause level and gives it back; the other cards leave the pause count alone.
 * The members describe the newest card, so filling and wiring must directly follow the Push they
 * belong to.
 */
#include "explore/cards/FindSpriteUI.h"

#include "data/TimePause.h"
#include "data/rows/items/DiscovryConf.h"
#include "data/rows/items/FishConf.h"
#include "data/rows/items/GemConf.h"
#include "engine/res/Resources.h"
#include "explore/DetailUI.h"
#include "explore/cards/CardParts.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

// Replaces both members together, so the part lookup belongs to the stored panel; a failed push
// changes neither.
eng::GameObject* FindSpriteUI::Push() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<FindSpriteUI>::DestroyInstance);
    if (!panel) return nullptr;
    findSpriteUI = panel;
    FindSpriteUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    return panel;
}

// Call it after a successful Push, since it takes the card from the members. `after` may be empty,
// and it runs once the card is off the stack, so it can open another box.
void FindSpriteUI::OnClose(Global::CallBack after) {
    // This card's own object: a second card may stand above it, and the singleton points there.
    eng::Ref<eng::GameObject> self = findSpriteUI;
    DialogParts::OnClick(FindSpriteUIDecendantsBag, PanelPath, "Image_Button_1", [self, after] {
        // If the card has gone already, the press does nothing and `after` is not run.
        if (!cards::CloseOwn(self)) return;
        if (after) after();
    });
}

// An unknown id or a failed push leaves no card, and the caller is not told.
void FindSpriteUI::InitFindSpriteUI(const std::string& id) {
    std::optional<DiscovryConf> row = DiscovryConf::ById(id);
    if (!row) {
        tLog::LogError("FindSpriteUI::InitFindSpriteUI: table \"discovry\" has no row \"" + id + "\"; no card", "");
        return;
    }
    eng::GameObject* panel = Push();
    if (!panel) return;
    const DecendantsBag& bag = FindSpriteUIDecendantsBag;
    cards::SetImage(bag, PanelPath, "Image_5_1", cards::Picture<DiscoveryIconManager>(panel, "discovery", id));
    DialogParts::SetText(bag, PanelPath, "Image_Text_2", LanguageUtil::get("Tid_405"));
    // Grade, a language text and the type name are joined into one line, with no separator added
    // here.
    DialogParts::SetText(bag, PanelPath, "Image_Text_3", row->rare + LanguageUtil::get("Tid_752") + row->GetTypeName());
    DialogParts::SetText(bag, PanelPath, "Image_Text_1", LanguageUtil::get(row->name));
    DialogParts::SetText(bag, PanelPath, "Image_Text_4", LanguageUtil::get(row->info));
    OnClose(nullptr);
}

// Like the discovery card, but closing it opens a message box for the gem.
void FindSpriteUI::InitTreasureShow(const std::string& id) {
    std::optional<GemConf> row = GemConf::ById(id);
    if (!row) {
        tLog::LogError("FindSpriteUI::InitTreasureShow: table \"gem\" has no row \"" + id + "\"; no card", "");
        return;
    }
    eng::GameObject* panel = Push();
    if (!panel) return;
    const DecendantsBag& bag = FindSpriteUIDecendantsBag;
    // The picture is looked up by the row's icon name, not by the id as on the discovery and fish
    // cards.
    cards::SetImage(bag, PanelPath, "Image_5_1", cards::Picture<PreciousIconManager>(panel, "gem", row->icon));
    DialogParts::SetText(bag, PanelPath, "Image_Text_1", LanguageUtil::get(row->name));
    DialogParts::SetText(bag, PanelPath, "Image_Text_2", LanguageUtil::get("Tid_405"));
    DialogParts::SetText(bag, PanelPath, "Image_Text_3", row->GetTypeName());
    DialogParts::SetText(bag, PanelPath, "Image_Text_4", LanguageUtil::get(row->info));
    // The id is captured by value because the press comes after this method has returned.
    OnClose([id] { PopBox::GetInstance()->PopMessage("12", id, 1); });
}

// Reads no table: picture, texts and the grade "SS" are fixed, so a failed push is the one early
// exit.
void FindSpriteUI::InitDebrisShow() {
    if (!Push()) return;
    const DecendantsBag& bag = FindSpriteUIDecendantsBag;
    cards::SetImage(bag, PanelPath, "Image_5_1", eng::Resources::LoadSprite("Sprites/icon/treasure/treasure_0"));
    DialogParts::SetText(bag, PanelPath, "Image_Text_1", LanguageUtil::get("Tid_884"));
    DialogParts::SetText(bag, PanelPath, "Image_Text_3", "SS");
    DialogParts::SetText(bag, PanelPath, "Image_Text_4", LanguageUtil::get("Tid_885"));
    OnClose([] { PopBox::GetInstance()->PopMessage("11", "11", 1); });
}

// The callback runs on each path, at once when no card can be shown and otherwise after the close,
// so a caller may rely on it to continue.
void FindSpriteUI::InitFindSpriteFishUI(const std::string& id, Global::CallBack callback) {
    std::optional<FishConf> row = FishConf::ById(id);
    if (!row) {
        tLog::LogError("FindSpriteUI::InitFindSpriteFishUI: table \"fish\" has no row \"" + id + "\"; no card", "");
        if (callback) callback();
        return;
    }
    eng::GameObject* panel = Push();
    if (!panel) {
        if (callback) callback();
        return;
    }
    // Taken only once the card stands, so the two early exits above have no level to give back.
    // The close handler below returns exactly this one.
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    const DecendantsBag& bag = FindSpriteUIDecendantsBag;
    cards::SetImage(bag, PanelPath, "Image_5_1", cards::Picture<FishIconManager>(panel, "fish", id));
    DialogParts::SetText(bag, PanelPath, "Image_Text_3", row->rare);
    DialogParts::SetText(bag, PanelPath, "Image_Text_1", LanguageUtil::get(row->name));
    DialogParts::SetText(bag, PanelPath, "Image_Text_4", LanguageUtil::get(row->info));
    OnClose([callback] {
        // The level is given back and the move display updated before the callback, which
        // therefore starts without this card's pause.
        TimePause::Reduce();
        DetailUI::UpdateMoveUI();
        if (callback) callback();
    });
}
