#pragma once
// What the NPC, street and card chat boxes share: the open box and its parts, the record being
// shown, the typewriter step and the tap. Each box says how it opens, how it draws a line and how
// it closes; `Box` provides InitUI(message), Destroy() and DestroyNpcChat(), and a PanelPath.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/chat/ChatLines.h"
#include "shell/log/tLog.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

template <class Box, class Record, class Control>
class ChatBox : public SingletonBase<Box> {
public:
    eng::Ref<eng::GameObject> NpcChat;
    DecendantsBag NpcChatDecendantsBag;
    int currentIndex = 0;
    std::optional<Record> npcChatData;
    eng::Ref<Control> npcChatControl;
    // Code points of the current line shown so far; 1 when a line starts.
    int currentScheduleIndex = 0;

    // Draws the current line with no text yet and starts typing when the box has a typing component.
    void Refresh() {
        if (!npcChatData) return;
        self().InitUI("");
        if (Control* c = npcChatControl.get()) c->AddInvokeRepeating();
    }

    // One typewriter step. A repeating call may still fire in the frame its box closed.
    void RefreshChat() {
        if (!npcChatData) return;
        if (ChatText::TypeStep(Line(), currentScheduleIndex, [this](const std::string& shown) { self().InitUI(shown); }))
            if (Control* c = npcChatControl.get()) c->CancelInvokeRepeating();
    }

    // The tap: completes a typing line, else moves to the next line, else runs the callback once and
    // closes the box unless the record keeps it.
    void Next() {
        if (!npcChatData) return;
        // The callback may close the box and drop this singleton; keep it alive until we return.
        auto keep = this->shared_from_this();
        if (currentScheduleIndex < LineLength()) {
            currentScheduleIndex = LineLength();
            self().InitUI(Line());
            if (Control* c = npcChatControl.get()) c->CancelInvokeRepeating();
            return;
        }
        if (currentIndex + 1 < static_cast<int>(npcChatData->messageList.size())) {
            self().InitUI(Line());
            currentScheduleIndex = 1;
            ++currentIndex;
            Refresh();
            return;
        }
        const unsigned box = opened_;
        // Moved out first: the callback may close the box and free the record; it runs only once.
        Global::CallBack cb = std::move(npcChatData->callBack);
        npcChatData->callBack = nullptr;
        if (cb) {
            cb();
            // Closed during the callback, and maybe the next record opened already.
            if (!npcChatData || opened_ != box) return;
        }
        if (!npcChatData->stopDestory) self().DestroyNpcChat();
    }

protected:
    // Pushes the box, shows `data` in it from its first line and makes a tap call Next. With
    // `typing`, a typing component rides on the box (its destruction frees the queue). False, after
    // an error line, when the UI resource is missing.
    bool OpenBox(Record data, bool typing) {
        eng::GameObject* box = UIManager::PushUI(Box::PanelPath, [] {
            if (Box::HasInstance()) Box::GetInstance()->Destroy();
        });
        if (!box) {
            tLog::LogError("UI resource " + Box::PanelPath + " is missing; the chat is dropped", "");
            return false;
        }
        ++opened_;
        NpcChat = box;
        NpcChatDecendantsBag = UIHelper::BuildDecendantsBag(box, nullptr, false);
        npcChatData = std::move(data);
        currentIndex = 0;
        currentScheduleIndex = 1;
        npcChatControl = typing ? box->template AddComponent<Control>() : nullptr;
        if (eng::GameObject* b = Part("background_btn"))
            if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Add([] { Box::GetInstance()->Next(); });
        return true;
    }

    // The box's own end: the gift, unless the yes/no panel is up (its buttons decide then).
    void GrantGiftUnlessOptions() {
        if (!npcChatData) return;
        eng::GameObject* options = UIHelper::Get(NpcChatDecendantsBag, "yesornotalk");
        if (!(options && options->activeInHierarchy())) TaskBag::SetGift(npcChatData->gift);
    }

    // Every field back to closed; the singleton itself stays.
    void ResetBox() {
        NpcChatDecendantsBag.clear();
        currentIndex = 0;
        npcChatData.reset();
        npcChatControl = nullptr;
        NpcChat = nullptr;
        currentScheduleIndex = 0;
    }

    // The current line; empty past the last one (the street box's schedule mode ends there).
    std::string Line() const {
        if (!npcChatData || currentIndex >= static_cast<int>(npcChatData->messageList.size())) return "";
        return npcChatData->messageList[currentIndex];
    }
    int LineLength() const { return static_cast<int>(eng::Utf8::Count(Line())); }

    // A part of the open box; null, after an error line, when the resource lacks it.
    eng::GameObject* Part(const std::string& name) const {
        eng::GameObject* g = UIHelper::Get(NpcChatDecendantsBag, name);
        if (!g) tLog::LogError("UI resource " + Box::PanelPath + " has no part \"" + name + "\"", "");
        return g;
    }
    static void Show(eng::GameObject* g, bool on) {
        if (g) g->SetActive(on);
    }
    static eng::Text* TextOf(eng::GameObject* g) { return g ? g->GetComponent<eng::Text>() : nullptr; }
    // The button of a part; null (after the part's error line, if it is missing) without one.
    eng::Button* ButtonOf(const std::string& part) const {
        eng::GameObject* g = Part(part);
        return g ? g->GetComponent<eng::Button>() : nullptr;
    }
    void SetPartText(const std::string& part, const std::string& text) const {
        if (eng::Text* t = TextOf(Part(part))) t->SetText(text);
    }
    // The end of drawing a line in slot p: the marker and the "talk" sound once the whole line is
    // out, and the text with its line breaks.
    void DrawLineText(const std::string& p, const std::string& message) const {
        if (message == Line()) {
            Show(Part("arrow_" + p), true);
            AudioUtil::PlaySound("talk");
        }
        SetPartText("talk_" + p, ChatText::NewLines(message));
    }

    // Bumped at each opening, so a callback that closed this box and opened the next is told apart.
    unsigned opened_ = 0;

private:
    Box& self() { return static_cast<Box&>(*this); }
};
