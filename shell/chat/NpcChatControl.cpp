#include "shell/chat/NpcChatControl.h"

#include "data/TimePause.h"
#include "shell/chat/NpcChatData.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "engine/scene/SceneManager.h"
#include "explore/DetailUI.h"
#include "story/SideStory.h"
#include "story/Story.h"
#include "story/TaskBag.h"

namespace {
// Rides on a story confirmation: gives its level back if the panel goes without a button (a clear of
// the stack), but not while a scene unloads, whose entry clears the counter anyway.
class StoryConfirmGuard : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(StoryConfirmGuard)
public:
    Global::CallBack release;
    void OnDestroy() override {
        if (release && !eng::SceneManager::loadPending()) release();
    }
};

template <class S, class Begin>
void AskStory(const S& story, Begin begin, const char* what) {
    if (JudgeUI::GetInstance()->GetJudgeUI()) {
        tLog::Log(std::string(what) + " " + story.id + ": a confirmation is already open; the step waits", "", 1);
        return;
    }
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    auto released = std::make_shared<bool>(false);
    Global::CallBack release = [released] {
        if (*released) return;
        *released = true;
        TimePause::Reduce();
    };
    S copy = story;
    bool opened = JudgeUI::GetInstance()->InitJudgeUI(
        [release, copy, begin] {
            JudgeUI::GetInstance()->DestroyJudgeUI();
            release();
            begin(copy);
            NpcChatControl::PlayNpcChat(copy, [] { TimePause::Reduce(); }, false, 0);
        },
        "chatId_144", "", release);
    if (!opened) {
        release();
        return;
    }
    if (eng::GameObject* panel = JudgeUI::GetInstance()->GetJudgeUI())
        panel->AddComponent<StoryConfirmGuard>()->release = release;
}
}  // namespace

namespace eng {
REGISTER_COMPONENT(NpcChatControl);
REGISTER_COMPONENT(StoryConfirmGuard);
}

NpcChatControl::NpcChatControl() { ENG_METHOD(NpcChatControl, SetInterval); }

void NpcChatControl::AddInvokeRepeating() { InvokeRepeating("SetInterval", 0, 0.05f); }

void NpcChatControl::CancelInvokeRepeating() { CancelInvoke(); }

void NpcChatControl::SetInterval() {
    if (NpcChatUI::HasInstance()) NpcChatUI::GetInstance()->RefreshChat();
}

void NpcChatControl::OnDestroy() {
    // The box is gone with this component: the next record opens now.
    if (!Grid::role) return;
    Grid::role->flag = false;
    Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                                 Global::CallBack callBack, bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(chatid, y, gift, id, std::move(callBack), stopDestory, type)) Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                                 const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                                 const std::string& gift, const std::string& id, Global::CallBack callBack,
                                 bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type))
        Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const Json& icon, const Json& part, const Json& name,
                                 const std::vector<std::string>& messgae, int y, const std::string& gift,
                                 const std::string& id, Global::CallBack callBack, bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type))
        Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                                 const std::string& gift, const std::string& id, Global::CallBack callBack,
                                 bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(icon, part, name, messgae, y, gift, id, std::move(callBack), stopDestory, type))
        Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                                 Global::CallBack callBack, bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(talkItem, y, gift, id, std::move(callBack), stopDestory, type))
        Grid::role->PlayNpcChat();
}

void NpcChatControl::ShowNpcChat(const std::string& message, Global::CallBack callBack, bool stopDestory) {
    if (!callBack) callBack = [] { TimePause::Reduce(); };
    PlayNpcChat(std::vector<std::string>{"6001"}, std::vector<int>{2}, std::vector<std::string>{"cmsg_chat_name_6001"},
                std::vector<std::string>{LanguageUtil::get(message)}, 420, "0", "", std::move(callBack), stopDestory, 0);
}

void NpcChatControl::ShanMuChat(const std::string& msg, Global::CallBack callback, bool flag) {
    PlayNpcChat(std::vector<std::string>{"6004"}, std::vector<int>{1}, std::vector<std::string>{"cmsg_chat_name_6004"},
                std::vector<std::string>{msg}, 400, "", "", std::move(callback), flag, 0);
}

void NpcChatControl::PlayNpcChat(const Story& story, Global::CallBack callBack, bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(story, std::move(callBack), stopDestory, type)) Grid::role->PlayNpcChat();
}

void NpcChatControl::PlayNpcChat(const SideStory& sideStory, Global::CallBack callBack, bool stopDestory, int type) {
    if (NpcChatData::InitNpcChatData(sideStory, std::move(callBack), stopDestory, type)) Grid::role->PlayNpcChat();
}

void NpcChatControl::ShowMainStoryConfirmPanel(const Story& story) {
    AskStory(story, [](const Story& s) { TaskBag::BeginNewStory(s); }, "ShowMainStoryConfirmPanel");
}

void NpcChatControl::ShowSideStoryConfirmPanel(const SideStory& sideStory) {
    AskStory(sideStory, [](const SideStory& s) { TaskBag::BeginNewSideStory(s); }, "ShowSideStoryConfirmPanel");
}
