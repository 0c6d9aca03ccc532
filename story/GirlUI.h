#pragma once
// A visit to a girl: her backdrop, the first-meeting line, her greeting by relation (once a year at
// Infatuation her gift first), then her menu with its back button. Every line is a street chat.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/SingletonBase.h"

class Girl;

class GirlUI : public SingletonBase<GirlUI> {
public:
    inline static const std::string BackGroundPath = "Common/girlGiftDialogBackGround";
    inline static const std::string BackGroundName = "girlGiftDialogBackGround";
    inline static const std::string BoxName = "marketNPC3";

    // The girl being visited: her id, looked up in the player's list on each use, so a list that
    // grows (a new girl met elsewhere) never leaves a dangling record.
    std::string girlId;
    eng::Ref<eng::GameObject> BackBtn;
    eng::Ref<eng::GameObject> girlGiftDialogBackGround;

    // The girl of the visit; none outside one.
    Girl* girl() const;

    // The visit; opens nothing for a girl whose rows are missing.
    static void InitGirlUI(Girl& girl);
    // Closes the street box "marketNPC3" and every panel above it and frees the street queue (a
    // schedule box has no typing component to do it); the backdrop's own button shows again.
    static void ClearGirlUpUI();
    // Her greeting with her menu after it; only a visit start (false) offers the Infatuation gift.
    static void SeeChat(bool isScdule);
    static void ShowThreeBtn();
    static void ShowBG();
    static void SeeFristChat();
    static void SendLoveSupGift();
    static void PopGiftMes();
    static void Gossip();
    static void BackBtnFun();

    // Queues a "GirlStory" row on the street box. A row that cannot be read (its error line said)
    // is skipped: `onMissing` runs in place of the chat, so the visit never waits for it.
    static void Say(const std::string& chatid, int y, bool stopDestory, int type, bool isSchedule,
                    Global::CallBack callBack, Global::CallBack onMissing);
    // Her answer to a told find or a gem given (`name` fills its blank); with no row for it the
    // visit goes back to her greeting.
    static void PlayReply(const std::string& reply, const std::string& name);

    // The parts each resource must have (path below Prefabs/UI/), for the data checks.
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();
};
