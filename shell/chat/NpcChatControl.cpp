/*
 * Puts conversations into the NPC chat queue and keeps it moving. The PlayNpcChat overloads differ
 * in their source; NpcChatData turns it into a record, and only on success is Grid::role, which
 * must exist by then, told to play. When the component is destroyed it asks the role for the next
 * record. Built on this are the story confirmations, which hold a pause level until answered or
 * dismissed, and the talk after a battle, which leads to a loot offer or the fleet's own message.
 * Hooks installed here let the story and ScreenSay code reach the same queue.
 */
#include "shell/chat/NpcChatControl.h"

#include <algorithm>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Npcfleet.h"
#include "data/rows/trade/goodsConf.h"
#include "shell/chat/NpcChatData.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "explore/DetailUI.h"
#include "story/SideStory.h"
#include "story/Story.h"
#include "story/StoryHudHooks.h"
#include "story/TaskBag.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"
#include "world/DataComputeUtil.h"
#include "world/GoodStuct.h"

namespace {
// Rides on a story confirmation: gives its level back if the panel goes without a button (a clear of
// the stack), but not when it goes with its scene, whose entry clears the counter anyway. A panel
// closed by anyone was asked to go; one that goes with its scene was not (its scene tears it down).
class StoryConfirmGuard : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(StoryConfirmGuard)
public:
    // Shares its once-only state with the panel's buttons, so it does no harm if a button has
    // already released the level. It is empty until AskStory assigns it, hence the test below.
    Global::CallBack release;
    void OnDestroy() override {
        if (release && !gameObject()->alive()) release();
    }
};

// Shared by main and side stories, which differ only in type and in the begin step. It takes one
// pause level, opens the confirmation and makes sure the level is given back once, whichever way
// the panel goes.
template <class S, class Begin>
void AskStory(const S& story, Begin begin, const char* what) {
    // Checked before TimePause::Add, so a refused request leaves the pause count as it was.
    if (JudgeUI::GetInstance()->GetJudgeUI()) {
        tLog::Log(std::string(what) + " " + story.id + ": a confirmation is already open; the step waits", "", 1);
        return;
    }
    TimePause::Add();
    DetailUI::UpdateMoveUI();
    // The closure below is copied into the yes handler, the last argument of InitJudgeUI and the
    // guard. A shared flag lets the copies act as one: after a yes, the guard of the closing panel
    // may call release again, and the count still drops by only one.
    auto released = std::make_shared<bool>(false);
    Global::CallBack release = [released] {
        if (*released) return;
        *released = true;
        TimePause::Reduce();
    };
    // The handlers run after this function has returned, when the caller's story may no longer
    // exist, so they keep a copy.
    S copy = story;
    bool opened = JudgeUI::GetInstance()->InitJudgeUI(
        [release, copy, begin] {
            JudgeUI::GetInstance()->DestroyJudgeUI();
            // Gives back the confirmation's own level before the story begins. The callback of the
            // chat below makes a separate Reduce call when it runs.
            release();
            begin(copy);
            NpcChatControl::PlayNpcChat(copy, [] { TimePause::Reduce(); }, false, 0);
        },
        "chatId_144", "", release);
    // With no panel there is no button and no guard to release the level, so it has to be given
    // back here.
    if (!opened) {
        release();
        return;
    }
    if (eng::GameObject* panel = JudgeUI::GetInstance()->GetJudgeUI())
        panel->AddComponent<StoryConfirmGuard>()->release = release;
}

// The loot offer's yes: the goods go aboard after the captain's remark, as many as fit.
void TakeLoot(const std::string& goodsId, const std::string& name, int32_t count) {
    // The offer was played with stopDestory true, so its box is still up and has to be closed here
    // before the captain answers.
    NpcChatUI::GetInstance()->DestroyNpcChat();
    const int32_t free = DataComputeUtil::CountStorage(0);
    GoodStuct line;
    line.name = name;
    line.price = 0;
    line.initialPrice = 0;
    line.id = goodsId;
    // With 30 offered and room for 12, 12 are taken and the remark is Tid_937; with room for 30 or
    // more, all 30 are taken and it is Tid_936. A full hold leaves two lines below, before this
    // number is used.
    line.num = std::min(free, count);
    if (free <= 0) return NpcChatControl::ShanMuChat("Tid_934", nullptr, false);
    // A missing player record ends in the same refusal as a purchase limit.
    if (!Grid::userData || !Grid::userData->team.IsLimitBuy(line)) return NpcChatControl::ShanMuChat("Tid_935", nullptr, false);
    // Looked up before the replacements, because {num} and {name} stand in the translated text and
    // not in its id.
    std::string remark = LanguageUtil::get(free < count ? "Tid_937" : "Tid_936");
    StringUtil::ReplaceAll(remark, "{num}", std::to_string(line.num));
    StringUtil::ReplaceAll(remark, "{name}", name);
    // The goods are added only when this callback runs, so the player record is checked again then
    // and the line is captured by copy.
    NpcChatControl::ShanMuChat(remark, [line] {
        if (Grid::userData) Grid::userData->team.AddGoods(line);
    }, false);
}

// The task book asks before a delayed story step.
const StandInInstall kStoryConfirm([] {
    StoryHudHooks::showMainStoryConfirmPanel = [](const Story& story) { NpcChatControl::ShowMainStoryConfirmPanel(story); };
});

// The model's chats come through ScreenSay; they are queued here like every other.
const StandInInstall kScreenSayChats([] {
    using Tail = ScreenSay::ChatTail;
    using Json = ScreenSay::Json;
    // Tail bundles the arguments that follow the text in the PlayNpcChat calls. These hooks unpack
    // it, and the types of the leading arguments pick the overload.
    ScreenSay::chatById = [](const std::string& chatId, const Tail& t) {
        NpcChatControl::PlayNpcChat(chatId, t.y, t.gift, t.id, t.callBack, t.stopDestory, t.type);
    };
    ScreenSay::chatByLines = [](const std::vector<std::string>& icon, const std::vector<int>& part,
                                const std::vector<std::string>& name, const std::vector<std::string>& lines,
                                const Tail& t) {
        NpcChatControl::PlayNpcChat(icon, part, name, lines, t.y, t.gift, t.id, t.callBack, t.stopDestory, t.type);
    };
    ScreenSay::chatByColumnsAndLines = [](const Json& icon, const Json& part, const Json& name,
                                          const std::vector<std::string>& lines, const Tail& t) {
        NpcChatControl::PlayNpcChat(icon, part, name, lines, t.y, t.gift, t.id, t.callBack, t.stopDestory, t.type);
    };
    ScreenSay::chatByColumns = [](const Json& icon, const Json& part, const Json& name, const Json& lines,
                                  const Tail& t) {
        NpcChatControl::PlayNpcChat(icon, part, name, lines, t.y, t.gift, t.id, t.callBack, t.stopDestory, t.type);
    };
    ScreenSay::chatByRow = [](const Json& talkItem, const Tail& t) {
        NpcChatControl::PlayNpcChat(talkItem, t.y, t.gift, t.id, t.callBack, t.stopDestory, t.type);
    };
    ScreenSay::mateLine = [](const std::string& message, Global::CallBack callBack, bool stopDestory) {
        NpcChatControl::ShowNpcChat(message, std::move(callBack), stopDestory);
    };
    ScreenSay::normalBattleChat = [](Global::CallBack callBack) { return NpcChatControl::NormalBattleChat(std::move(callBack)); };
});
}  // namespace

namespace eng {
REGISTER_COMPONENT(NpcChatControl);
REGISTER_COMPONENT(StoryConfirmGuard);
}

// Makes SetInterval callable by name; the string in AddInvokeRepeating has to match it.
NpcChatControl::NpcChatControl() { ENG_METHOD(NpcChatControl, SetInterval); }

// Starts at once and repeats every 0.05 seconds, which makes 20 refreshes a second.
void NpcChatControl::AddInvokeRepeating() { InvokeRepeating("SetInterval", 0, 0.05f); }

void NpcChatControl::CancelInvokeRepeating() { CancelInvoke(); }

void NpcChatControl::SetInterval() {
    // Asks whether the box exists first, so that a tick arriving without one does nothing.
    if (NpcChatUI::HasInstance()) NpcChatUI::GetInstance()->RefreshChat();
}

void NpcChatControl::OnDestroy() {
    // The box is gone with this component: the next record opens now.
    if (!Grid::role) return;
    // Lowered before the call, so PlayNpcChat already finds the flag down when it looks at the
    // queue.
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
    // Without a callback the line gives back one pause level by itself. A caller's callback
    // replaces this, so it has to make the Reduce call itself if a level is to be returned.
    if (!callBack) callBack = [] { TimePause::Reduce(); };
    // The vector types are spelled out because bare braces could also be read as Json, which other
    // overloads take.
    PlayNpcChat(std::vector<std::string>{"6001"}, std::vector<int>{2}, std::vector<std::string>{"cmsg_chat_name_6001"},
                std::vector<std::string>{LanguageUtil::get(message)}, 420, "0", "", std::move(callBack), stopDestory, 0);
}

// Unlike ShowNpcChat it passes an empty callback on unchanged, so no pause level is given back on
// the caller's behalf. flag is handed on as stopDestory.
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

// Finds the loot row whose type equals the fleet's rank and whose nation fits: the fleet's own for
// merchants, Country_None for treasure fleets. Other kinds, a missing table or no match give a
// default row. The loop runs to the end, so the last of several matches wins.
ShipGoodsConf NpcChatControl::FleetLootRow(NpcTypeName_TypeId TypeId, const Npcfleet& fleet) {
    ShipGoodsConf found;
    const bool merchant = TypeId == NpcTypeName_TypeId::merchantFleet;
    if (!merchant && TypeId != NpcTypeName_TypeId::treasurement) return found;
    const CountryType nation = merchant ? fleet.nation : CountryType::Country_None;
    auto table = JsonDataManager::getData(ShipGoodsConf::kTable);
    if (!table || !table->is_object()) return found;
    for (auto& [key, row] : table->items()) {
        ShipGoodsConf c;
        // A row that can't be read is passed over, and the search goes on with the rest.
        if (!rows::FillFromRow(c, ShipGoodsConf::kTable, row, key)) continue;
        if (c.type == fleet.rank && c.nation == nation) found = std::move(c);
    }
    return found;
}

// For merchants a draw of 5000 still drops loot and 5001 does not, which is about half of the
// draws from 0 to 10000. Treasure fleets pass on the whole of that range, and other kinds only on
// 0.
bool NpcChatControl::DropsLoot(NpcTypeName_TypeId TypeId, int r) {
    const int threshold = TypeId == NpcTypeName_TypeId::merchantFleet  ? 5000
                          : TypeId == NpcTypeName_TypeId::treasurement ? 10000
                                                                       : 0;
    return r <= threshold;
}

// A lost draw and a missing fleet both give a default row, so callers test its goods and not a
// separate flag.
ShipGoodsConf NpcChatControl::GetFleetDropGoods(NpcTypeName_TypeId TypeId) {
    const std::shared_ptr<Npcfleet> fleet = BattleSceneInitData::npcFleet;
    if (!fleet) return {};
    ShipGoodsConf candidate = FleetLootRow(TypeId, *fleet);
    if (DropsLoot(TypeId, MathUtil::GetIntRandom(0, 10000, true))) return candidate;
    return {};
}

// Returns true once it has handed a talk to the queue, and false when there is nothing to say. The
// callback belongs to the winmes talk; the loot offer ends in a step of its own.
bool NpcChatControl::NormalBattleChat(Global::CallBack callback) {
    const std::shared_ptr<Npcfleet> fleet = BattleSceneInitData::npcFleet;
    const NpcTypeName_TypeId kind = BattleSceneInitData::enemyShipType;
    if (!fleet) {
        tLog::LogError("NormalBattleChat: no beaten fleet is recorded", "");
        return false;
    }
    if (kind == NpcTypeName_TypeId::merchantFleet || kind == NpcTypeName_TypeId::treasurement) {
        const ShipGoodsConf loot = GetFleetDropGoods(kind);
        // Screens out the default row that stands for no loot, and also a row without goods to
        // choose from. Both fall through to the fleet's message below.
        if (loot.goods_num > 0 && !loot.goods.empty()) {
            const int count = static_cast<int>(loot.goods.size());
            const std::string goodsId = loot.goods[MathUtil::GetIntRandom(0, count * 10000, true) / 10000];
            const std::optional<goodsConf> goods = goodsConf::ById(goodsId);
            if (!goods) return false;  // the row reader has said which row and why
            std::string offer = LanguageUtil::get("Tid_932");
            StringUtil::ReplaceAll(offer, "{num}", std::to_string(loot.goods_num));
            StringUtil::ReplaceAll(offer, "{name}", goods->good);
            const std::string name = goods->good;
            const int32_t num = loot.goods_num;
            // The captain makes the offer in slot 1 and the mate answers in slot 2. stopDestory is
            // true so that the box stays for the buttons of InitMFleetGoods, whose handler
            // TakeLoot then closes it.
            PlayNpcChat(std::vector<std::string>{"6004", "6001"}, std::vector<int>{1, 2},
                        std::vector<std::string>{"cmsg_chat_name_6004", "cmsg_chat_name_6001"},
                        std::vector<std::string>{offer, "Tid_933"}, 420, "0", "",
                        [goodsId, name, num] {
                            NpcChatUI::GetInstance()->InitMFleetGoods([goodsId, name, num] { TakeLoot(goodsId, name, num); });
                        },
                        true, 0);
            return true;
        }
    }
    // An absent message and the text "0" both count as none; any other value is used as the chat
    // id of a dialogue row.
    if (!fleet->winmes || *fleet->winmes == "0") return false;
    PlayNpcChat(*fleet->winmes, 260, "", "", std::move(callback), false, 0);
    return true;
}
