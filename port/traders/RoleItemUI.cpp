/*
 * Keeps one NPC panel in step with the port's market task. Refresh removes the NPC when there is
 * no task or it is both taken and finished, and otherwise builds a new panel whose button leads to
 * Tap. Tap chooses the talk from the port's two flags and the task the player holds, and its
 * callbacks change those flags and call Refresh again. The panel is also listed in the street's
 * Npclists, so entries are added and removed together with it.
 */
#include "port/traders/RoleItemUI.h"

#include "data/player/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "port/PortSceneManager.h"
#include "port/street/PortBuildingUI.h"
#include "port/traders/TraderChat.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "story/MarketTask.h"
#include "story/TaskBag.h"
#include "world/PortInfo.h"

namespace {

void Says(const std::string& text, Global::CallBack then = nullptr) { trader::Say(MartetNpcType::role, text, std::move(then)); }

// Null when no street is open, which callers must test; asking this way does not create a street
// just to reach its list.
std::vector<eng::Ref<eng::GameObject>>* Bubbles() {
    return PortBuildingUI::HasInstance() ? &PortBuildingUI::GetInstance()->Npclists : nullptr;
}

}  // namespace

// The list entry is erased while the object can still be compared, before the panel is popped.
// Calling this with no NPC present does nothing.
void RoleItemUI::Disable() {
    if (eng::GameObject* g = roleUI.get()) {
        if (auto* list = Bubbles()) std::erase_if(*list, [g](const eng::Ref<eng::GameObject>& r) { return r.get() == g; });
        UIManager::PopSpecifiedUI(g);
    }
    roleUI = nullptr;
}

// Taken but unfinished still needs the NPC, since the player must report back; only both flags
// together end its stay.
void RoleItemUI::Refresh() {
    auto port = trader::Port();
    if (!port) return Disable();
    auto row = port->GetMarketTask();
    if (!row || (port->IsMarketTaskGet && port->IsMarketTaskFinish)) return Disable();

    eng::GameObject* made = nullptr;
    if (eng::GameObject* old = roleUI.get()) {
        // Into the old one's place on the stack; the old one is closed by itself, not by its name,
        // which the new one shares.
        made = UIManager::PushUIIntoStackInside(PanelPath, "role");
        if (auto* list = Bubbles()) std::erase_if(*list, [old](const eng::Ref<eng::GameObject>& r) { return r.get() == old; });
        UIManager::PopSpecifiedUI(old);
    } else {
        made = UIManager::PushUI(PanelPath);
    }
    roleUI = made;
    if (!made) return;
    if (auto* list = Bubbles()) list->emplace_back(made);
    // The draw from 80 to 120 becomes a speed factor around 0.8 to 1.2, for example 95 gives 0.95,
    // so bubbles do not move in step. The bubble starts hidden.
    if (eng::GameObject* bubble = made->FindDeep("Street_Dialogue")) {
        if (auto* a = bubble->GetComponent<eng::Animator>())
            a->speed = static_cast<float>(MathUtil::GetIntRandom(80, 120, true)) / 100.0f;
        bubble->SetActive(false);
    }
    eng::GameObject* btn = made->FindDeep("btn");
    auto* button = btn ? btn->GetComponent<eng::Button>() : nullptr;
    if (!button) {
        tLog::LogError("UI resource Prefabs/UI/" + PanelPath + " has no button \"btn\"", "");
        return;
    }
    // Each Refresh makes a new panel, so its button receives this handler once.
    button->onClick.Add([] { RoleItemUI::GetInstance()->Tap(); });
}

// Before the task is taken, the NPC offers it only if the player holds no market task and TaskBag
// allows another side task. Once it is taken, an incomplete task gets a reminder, a completed one
// is finished, and one the player no longer holds is simply closed.
void RoleItemUI::Tap() {
    auto port = trader::Port();
    if (!port || !Grid::userData) return;
    auto row = port->GetMarketTask();
    if (!row) return;
    std::shared_ptr<MarketTask>& held = Grid::userData->task.marketTask;
    // A held task belongs here only if its receiverLocality is this port; one from another port
    // does not count.
    const bool mine = held && held->receiverLocality == port->portId;
    if (port->IsMarketTaskGet) {
        if (mine && !held->Completed()) return Says("chatId_499");
        // Captures the port by shared pointer, so the flag is set on the port that was tapped even
        // if the scene's port has changed when the line closes.
        auto done = [port] {
            port->IsMarketTaskFinish = true;
            RoleItemUI::GetInstance()->Refresh();
        };
        if (mine)
            return Says("chatId_500", [done] {
                if (Grid::userData && Grid::userData->task.marketTask) Grid::userData->task.marketTask->FinishTask();
                done();
            });
        return Says("chatId_503", done);
    }
    if (held) return Says("chatId_502");
    if (!TaskBag::CanGetNewSideTask()) return Says("chatId_501");
    // Copied because the button callbacks run after this function has returned.
    const MarketTaskConf conf = *row;
    trader::Ask(MartetNpcType::role, conf.GetNpcSayInfo(), [conf] {
        StreetNpcChatUI::GetInstance()->InitTwoBtn(
            [] {
                trader::CloseChat();
                Says("chatId_498");
            },
            "",
            [conf] {
                trader::CloseChat();
                MarketTask(conf).GetTask();
                // The flag is set before Refresh, so the remade NPC answers the next tap as a
                // taken task.
                if (auto p = trader::Port()) p->IsMarketTaskGet = true;
                RoleItemUI::GetInstance()->Refresh();
                Says("chatId_499");
            },
            "", false);
    });
}
