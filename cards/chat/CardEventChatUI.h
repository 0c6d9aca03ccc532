#pragma once
// The card run's chat panel: the talk typed letter by letter in two speaker slots, beside the run's
// HP, deck, attributes and relics and the event the talk belongs to. It applies the heals a won
// battle left pending, offers the share heal, and shows the buttons its callers put on it.
#include <memory>
#include <optional>
#include <string>

#include "cards/chat/CardRunMode.h"
#include "data/rows/cards/RoguelikecardeventConf.h"
#include "shell/chat/CardEventChatControl.h"
#include "shell/chat/CardNpcChatData.h"
#include "shell/chat/ChatBox.h"

class RogueLikeCardBag;
class SecretWeapon;
class CardIconManager;

class CardEventChatUI : public ChatBox<CardEventChatUI, CardNpcChatData, CardEventChatControl> {
public:
    inline static const std::string PanelPath = "RLCard/CardEvent";
    inline static const std::string kShareMessage = "你在小本本上记下，一定要跟朋友推荐Tidefarer。一瓶药剂突然出现在你面前！";
    static constexpr int kWeaponHeal = 4;

    CardIconManager* cardIconManager = nullptr;
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;

    // Called by Role::PlayCardNpcChat only.
    bool InitNpcChat(CardNpcChatData data);
    void InitUI(const std::string& message);
    void InitWeapon();
    void InitSecretWeapon(eng::GameObject* go, SecretWeapon& secretWeapon);
    void ShowTwoButton(const std::string& leftTxt, Global::CallBack leftCallBack, const std::string& rightTxt,
                       Global::CallBack rightCallBack);
    void ShowOneButton(const std::string& btnTxt, Global::CallBack callBack);
    void ShowShareButton(Global::CallBack rightCallBack);
    void ShareSuccess();
    void DestroyNpcChat();
    void Destroy();

    // The heal of `recoverlife` for a maximum of `hp`, in single precision as the game counts it.
    static int HealOf(float recoverlife, int hp);
    // curhp ÷ hp × 100, capped to the bar; 0 (with an error line) for an hp of 0 or less.
    static float BarValue(int curhp, int hp);

    CardRunMode mode() const { return mode_; }
    const std::optional<RoguelikecardeventConf>& eventRow() const { return eventRow_; }

private:
    void SetSlider(const std::string& part, float value);
    void TweenSlider(const std::string& part, float to, float seconds);
    // The bars after a heal: "playerslider_y" at once, "playerslider_r" tweened.
    void ShowHealedBars();
    void OnButton(const std::string& part, Global::CallBack callBack);
    void Interactable(const std::string& part, bool on);

    CardRunMode mode_ = CardRunMode::None;
    std::optional<RoguelikecardeventConf> eventRow_;
    bool shared_ = false;
};
