#pragma once
// The duel's panels: the board with both hands, the card detail and its buttons, the fight
// panel, the damage numbers and the round result. Each panel it opens is kept so that the rules
// close that very panel, whatever stands above it.
#include <cstdint>
#include <string>

#include "data/rows/cards/Card.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

class CardSelect;

class CardSceneUI : public SingletonBase<CardSceneUI> {
public:
    eng::Ref<eng::GameObject> BaseCardWord;
    eng::Ref<eng::GameObject> CardInfo;
    eng::Ref<eng::GameObject> EnemyHurt;
    eng::Ref<eng::GameObject> EnemySelectBtn;
    eng::Ref<eng::GameObject> Fight;
    eng::Ref<eng::GameObject> GameStart;
    eng::Ref<eng::GameObject> PlayerHurt;
    eng::Ref<eng::GameObject> PlayerSelectBtn;
    eng::Ref<eng::GameObject> RoundEnd;
    eng::Ref<eng::GameObject> Status;

    static void InitBaseCardWord();
    static void RefreshBaseCardWord();
    // Paints the card of `select` (or of the object's own CardSelect) on a card face.
    static void InitCardData(eng::GameObject* cardObject, const CardSelect* select);
    // The card face itself; the sprites from the card atlas on `atlasHolder` (else the board).
    static void PaintFace(eng::GameObject* cardObject, const Card& card, eng::GameObject* atlasHolder = nullptr);
    static void RefreshRound();
    static void InitGameStart();
    static void InitStatus();
    static void InitCardInfo();
    static void RefreshCardInfo();
    static void InitPlayerSelectBtn();
    static void InitEnemySelectBtn();
    static void InitFight();
    static void RefreshFightCard(bool isPlayer);
    static void RefreshSkillText(bool isPlayer);
    static void DestroySkillText(bool isPlayer);
    static void RefreshFightDetailStr(const std::string& str);
    static void AnimAttack(const std::string& key);
    static void InitPlayerHurt();
    static void InitEnemyHurt();
    static void ShowHurtNum(bool isPlayerBeHurt, int32_t n);
    static void ShowHpNum(bool isPlayer, int32_t num);
    static void InitRoundEnd();
    static void InitRoundRes(int32_t enemyBeHurt, int32_t playerBeHurt);

    // Closes the panel held in `field` (by identity), if it is still open.
    static void Close(eng::Ref<eng::GameObject>& field);

    static eng::GameObject* Child(eng::GameObject* panel, const std::string& name);
    static void SetText(eng::GameObject* panel, const std::string& name, const std::string& text);
};
