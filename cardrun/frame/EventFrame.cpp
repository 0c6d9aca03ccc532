/*
 * Builds a card event's screen as a stack of pushed panels, with the background at the bottom and
 * a button row usually on top. Pushes are recorded in eventPanels_, and closing takes entries from
 * its back, so the order of pushes decides what a close by count removes. PushRow replaces
 * buttonbag and rowPath_, which the text, wiring and clearing helpers then work on, so they reach
 * only the row pushed last. A missing resource or part is logged and skipped, and the event
 * carries on without it.
 */
#include "cardrun/frame/EventFrame.h"

#include <algorithm>

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
void SetTextOf(eng::GameObject* go, const std::string& text) {
    if (!go) return;
    if (auto* t = go->GetComponent<eng::Text>()) t->SetText(text);
}

void MissingPart(const std::string& resource, const std::string& part) {
    tLog::LogError("UI resource Prefabs/UI/" + resource + " has no part \"" + part + "\"", "");
}
}  // namespace

// A failed push records nothing, so a later close by count covers only the panels that did open.
template <class T> eng::GameObject* EventFrame<T>::PushEventPanel(const std::string& path, Global::CallBack cb) {
    eng::GameObject* panel = UIManager::PushUI(path, std::move(cb));
    if (!panel) {
        tLog::LogError("card event: UI resource " + path + " is missing; that part of the event is skipped", "");
        return nullptr;
    }
    TrackEventPanel(panel);
    return panel;
}

template <class T> void EventFrame<T>::TrackEventPanel(eng::GameObject* panel) {
    if (!panel) return;
    // Dropping empty references here keeps the list from growing over many events. Entries that
    // still point at a panel no longer alive may remain, which is why EventPanels and
    // CloseEventPanels also test alive().
    std::erase_if(eventPanels_, [](const eng::Ref<eng::GameObject>& r) { return !r; });
    eventPanels_.emplace_back(panel);
}

// Filters without erasing, so asking for the panels leaves the stack as it was. The result holds
// plain pointers and is a snapshot: fetch it again after anything has closed.
template <class T> std::vector<eng::GameObject*> EventFrame<T>::EventPanels() {
    std::vector<eng::GameObject*> out;
    for (auto& r : eventPanels_)
        if (eng::GameObject* g = r.get(); g && g->alive()) out.push_back(g);
    return out;
}

// With background, panel and row on the stack, a count of 2 closes the row, then the panel, and
// leaves the background. A count larger than the stack ends early at the empty check.
template <class T> void EventFrame<T>::CloseEventPanels(int count) {
    for (int i = 0; i < count; ++i) {
        // Dead entries are purged on each pass, not once before the loop, so that a panel that
        // went away during the previous pop does not use up one of the count.
        std::erase_if(eventPanels_, [](const eng::Ref<eng::GameObject>& r) { return !r || !r->alive(); });
        if (eventPanels_.empty()) return;
        eng::Ref<eng::GameObject> top = eventPanels_.back();
        // The entry leaves the list before the panel is popped, so code that runs during the pop
        // already sees the stack without it.
        eventPanels_.pop_back();
        UIManager::PopSpecifiedUI(top.get());
    }
}

// The size may include dead entries. That only makes the count too high, and the loop stops once
// the list is empty.
template <class T> void EventFrame<T>::CloseAllEventPanels() { CloseEventPanels(static_cast<int>(eventPanels_.size())); }

template <class T> void EventFrame<T>::AddCardBg() {
    eng::GameObject* bg = PushEventPanel(CardBgPath);
    CardBgPanel = bg;
    // Cleared before the null check, so a failed push cannot leave the parts of an earlier
    // background in the bag.
    cardBgBag.clear();
    if (!bg) return;
    cardBgBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(bg, nullptr, false);
    // Without a config row both texts are blank, and they are still written, replacing what the
    // prefab shows.
    const std::string info = rlCardEventConf ? LanguageUtil::get(rlCardEventConf->info) : "";
    const std::string name = rlCardEventConf ? LanguageUtil::get(rlCardEventConf->name) : "";
    for (auto [part, text] : {std::pair<const char*, const std::string*>{"talkBgText", &info}, {"Title", &name}}) {
        if (eng::GameObject* g = UIHelper::Get(cardBgBag, part)) SetTextOf(g, *text);
        else MissingPart(CardBgPath, part);
    }
}

// The bag is emptied even when the push fails. An empty bag turns SetRowText, WireRowButton and
// RemoveListeners into no-ops, so none of them can touch an earlier row.
template <class T> eng::GameObject* EventFrame<T>::PushRow(const std::string& path) {
    eng::GameObject* row = PushEventPanel(path);
    buttonbag.clear();
    if (row) buttonbag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(row, nullptr, false);
    rowPath_ = path;
    return row;
}

template <class T> void EventFrame<T>::SetRowText(const std::string& part, const std::string& text) {
    if (buttonbag.empty()) return;
    if (eng::GameObject* g = UIHelper::Get(buttonbag, part)) SetTextOf(g, text);
    else MissingPart(rowPath_, part);
}

// The listener stays on after a tap, so an action that must run once has to call RemoveListeners
// or close the row itself. A null callback leaves a button that can be tapped but does nothing.
template <class T> void EventFrame<T>::WireRowButton(const std::string& part, Global::CallBack callback) {
    if (buttonbag.empty()) return;
    eng::GameObject* g = UIHelper::Get(buttonbag, part);
    auto* button = g ? g->GetComponent<eng::Button>() : nullptr;
    // One test covers both a missing part and a part without a Button component.
    if (!button) {
        MissingPart(rowPath_, part);
        return;
    }
    button->onClick.Add([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// The text is a language key. This row's only button uses the names "Text2" and "Button2", the
// same as the second button of the wider rows.
template <class T> void EventFrame<T>::AddOneButtons(const std::string& txt, Global::CallBack callback) {
    if (!PushRow("RLCard/1-Button")) return;
    SetRowText("Text2", LanguageUtil::get(txt));
    eng::GameObject* g = UIHelper::Get(buttonbag, "Button2");
    auto* button = g ? g->GetComponent<eng::Button>() : nullptr;
    if (!button) {
        MissingPart(rowPath_, "Button2");
        return;
    }
    // The listener keeps a reference it can test, not a plain pointer, since the button may be
    // gone when the listener runs.
    eng::Ref<eng::GameObject> ref = g;
    // The row acts once: the first tap takes every listener off before the action runs.
    button->onClick.Add([ref, callback = std::move(callback)] {
        // Clearing the listeners can destroy this very lambda and the callback it captured. The
        // local copy keeps the action callable, and nothing captured is read after the clear.
        Global::CallBack run = callback;
        if (eng::GameObject* go = ref.get())
            if (auto* b = go->GetComponent<eng::Button>()) b->onClick.Clear();
        if (run) run();
    });
}

template <class T>
void EventFrame<T>::AddTwoButtons(const std::string& leftTxt, Global::CallBack leftCallback,
                                  const std::string& rightTxt, Global::CallBack rightCallback) {
    // The row has to be pushed first, because the text and wiring calls below look their parts up
    // in the bag that PushRow fills.
    if (!PushRow("RLCard/2-Button")) return;
    SetRowText("Text1", LanguageUtil::get(leftTxt));
    SetRowText("Text2", LanguageUtil::get(rightTxt));
    WireRowButton("Button1", std::move(leftCallback));
    WireRowButton("Button2", std::move(rightCallback));
}

template <class T>
void EventFrame<T>::AddTwoButtonsUpdateZIndex(const std::string& leftTxt, Global::CallBack leftCallback,
                                              const std::string& rightTxt, Global::CallBack rightCallback) {
    // Only the prefab differs from AddTwoButtons, so it has to carry the same four part names.
    if (!PushRow("RLCard/2-Button_1")) return;
    SetRowText("Text1", LanguageUtil::get(leftTxt));
    SetRowText("Text2", LanguageUtil::get(rightTxt));
    WireRowButton("Button1", std::move(leftCallback));
    WireRowButton("Button2", std::move(rightCallback));
}

template <class T>
void EventFrame<T>::AddTwoButtonsAndGold(const std::string& leftTxt, Global::CallBack leftCallback,
                                         const std::string& rightTxt, Global::CallBack rightCallback,
                                         const std::string& gold) {
    if (!PushRow("RLCard/2-Button_2")) return;
    SetRowText("Text1", LanguageUtil::get(leftTxt));
    SetRowText("Text2", LanguageUtil::get(rightTxt));
    SetRowText("coinsTxt", LanguageUtil::get(gold));
    WireRowButton("Button1", std::move(leftCallback));
    WireRowButton("Button2", std::move(rightCallback));
}

template <class T>
void EventFrame<T>::AddTwoButtonsAndHP(const std::string& leftTxt, Global::CallBack leftCallback,
                                       const std::string& rightTxt, Global::CallBack rightCallback,
                                       const std::string& hp) {
    if (!PushRow("RLCard/2-Button_3")) return;
    SetRowText("Text1", LanguageUtil::get(leftTxt));
    SetRowText("Text2", LanguageUtil::get(rightTxt));
    // The HP text is shown exactly as passed, with no language lookup. Its part is named
    // "coinsTxt" in this prefab too.
    SetRowText("coinsTxt", hp);
    WireRowButton("Button1", std::move(leftCallback));
    WireRowButton("Button2", std::move(rightCallback));
}

template <class T>
void EventFrame<T>::AddThreeButtons(const std::string& leftTxt, Global::CallBack leftCallback,
                                    const std::string& rightTxt, Global::CallBack rightCallback,
                                    const std::string& middleTxt, Global::CallBack middleCallback) {
    if (!PushRow("RLCard/3-Button")) return;
    // Label and callback must be swapped together. Passing left A, right B and middle C puts B on
    // the first button, A on the second and C on the third, each with its own action.
    SetRowText("Text1", LanguageUtil::get(rightTxt));
    SetRowText("Text2", LanguageUtil::get(leftTxt));
    SetRowText("Text3", LanguageUtil::get(middleTxt));
    WireRowButton("Button1", std::move(rightCallback));
    WireRowButton("Button2", std::move(leftCallback));
    WireRowButton("Button3", std::move(middleCallback));
}

// Rows with fewer buttons lack some of these names, so absent parts are skipped without an error
// line. The row panel itself stays on the stack and still counts when panels are closed by number.
template <class T> void EventFrame<T>::RemoveListeners() {
    if (buttonbag.empty()) return;
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        eng::GameObject* g = UIHelper::Get(buttonbag, name);
        if (!g) continue;
        if (auto* b = g->GetComponent<eng::Button>()) b->onClick.Clear();
    }
    // Hiding goes by object, so a part without a Button component disappears as well.
    for (const char* name : {"Button1", "Button2", "Button3"})
        if (eng::GameObject* g = UIHelper::Get(buttonbag, name)) g->SetActive(false);
}

// A row still on the stack is one of the two. An event with background, panel and row has to take
// the row off first, or the background is left behind.
template <class T> void EventFrame<T>::DestroyPanel() { CloseEventPanels(2); }

template <class T> CardIconManager* EventFrame<T>::GetCardIconManager() {
    eng::Camera* cam = eng::Camera::main();
    // No camera, a camera without an object and an object without the component all end in the
    // same null and error line.
    CardIconManager* m = cam && cam->gameObject() ? cam->gameObject()->GetComponent<CardIconManager>() : nullptr;
    if (!m) tLog::LogError("card event: the main camera carries no CardIconManager; cards show without art", "");
    return m;
}

// The member bodies exist only in this source file, so another frame type needs its own
// instantiation here or it will not link.
template class EventFrame<MysticalPersonUI>;
template class EventFrame<SeaCardMysticalPersonUI>;
