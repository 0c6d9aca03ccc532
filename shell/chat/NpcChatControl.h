#pragma once
// Two roles: one instance rides on each open NPC chat box, typing its line and freeing the NPC queue
// when the box is destroyed; the statics are how every feature queues an NPC chat.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "data/rows/trade/ShipGoodsConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/scene/BattleSceneInitData.h"

class Npcfleet;
class Story;
class SideStory;

class NpcChatControl : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(NpcChatControl)
public:
    using Json = JsonDataManager::Json;
    NpcChatControl();

    // The typewriter: one step at once, then one every 0.05 s.
    void AddInvokeRepeating();
    void CancelInvokeRepeating();
    void SetInterval();
    void OnDestroy() override;

    // Each queues a record (nothing when the chat id or row is bad) and plays the NPC queue.
    static void PlayNpcChat(const std::string& chatid, int y, const std::string& gift, const std::string& id,
                            Global::CallBack callBack, bool stopDestory, int type);
    // A text literal is a chat id, never a row (both convert).
    static void PlayNpcChat(const char* chatid, int y, const std::string& gift, const std::string& id,
                            Global::CallBack callBack, bool stopDestory, int type) {
        PlayNpcChat(std::string(chatid), y, gift, id, std::move(callBack), stopDestory, type);
    }
    static void PlayNpcChat(const std::vector<std::string>& icon, const std::vector<int>& part,
                            const std::vector<std::string>& name, const std::vector<std::string>& messgae, int y,
                            const std::string& gift, const std::string& id, Global::CallBack callBack,
                            bool stopDestory, int type);
    static void PlayNpcChat(const Json& icon, const Json& part, const Json& name,
                            const std::vector<std::string>& messgae, int y, const std::string& gift,
                            const std::string& id, Global::CallBack callBack, bool stopDestory, int type);
    static void PlayNpcChat(const Json& icon, const Json& part, const Json& name, const Json& messgae, int y,
                            const std::string& gift, const std::string& id, Global::CallBack callBack,
                            bool stopDestory, int type);
    static void PlayNpcChat(const Json& talkItem, int y, const std::string& gift, const std::string& id,
                            Global::CallBack callBack, bool stopDestory, int type);
    // The "talk" row the story step's row names.
    static void PlayNpcChat(const Story& story, Global::CallBack callBack, bool stopDestory, int type);
    static void PlayNpcChat(const SideStory& sideStory, Global::CallBack callBack, bool stopDestory, int type);
    // Ask before a story scene starts. The confirmation holds one pause level that every way it closes
    // gives back once; while another confirmation is open nothing is asked and no level is taken.
    static void ShowMainStoryConfirmPanel(const Story& story);
    static void ShowSideStoryConfirmPanel(const SideStory& sideStory);
    // The talk after a won battle that no story step took, over BattleSceneInitData's beaten fleet:
    // a loot offer from a merchant fleet or a treasure ship, else the fleet's win line with
    // `callback`. False when there is nothing to say (no loot and no win line).
    static bool NormalBattleChat(Global::CallBack callback);
    // The beaten fleet's loot row, or an empty one (goods_num 0) when the draw keeps it.
    static ShipGoodsConf GetFleetDropGoods(NpcTypeName_TypeId TypeId);
    // The last "shipgoods" row in table order for the fleet's rank and nation (no nation for a
    // treasure ship); an empty row for other kinds or without a match.
    static ShipGoodsConf FleetLootRow(NpcTypeName_TypeId TypeId, const Npcfleet& fleet);
    // A draw r of 0..9999 keeps the loot when r is at most the kind's threshold: 5000 for a merchant
    // fleet (5001 draws in 10000), 10000 for a treasure ship, 0 for the rest.
    static bool DropsLoot(NpcTypeName_TypeId TypeId, int r);

    // One remark of the captain (portrait "6004", slot 1, y 400).
    static void ShanMuChat(const std::string& msg, Global::CallBack callback, bool flag);
    // One line of the player's mate. Without a callback the line releases the pause level its box took.
    static void ShowNpcChat(const std::string& message, Global::CallBack callBack = nullptr, bool stopDestory = false);
};
