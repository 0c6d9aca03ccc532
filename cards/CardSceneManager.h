#pragma once
// The scene "Card": a classic duel of five dealt cards a side over three rounds. No rule runs per
// frame: every step after a state's entry waits on a timed delay started on this manager.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/rows/cards/Card.h"
#include "data/rows/cards/CardEffect.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/SceneManagerWithLoading.h"

enum class CardState : int32_t { begin = 0, cardselect = 1, cardinfo = 2, efStart = 3, battle = 4, count = 5, dust = 6 };

class CardSceneManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(CardSceneManager)
public:
    static constexpr const char* kObjectName = "Main Camera";
    static constexpr const char* kSceneName = "Card";
    static void Register();
    // The manager on "Main Camera" of the live duel, or null.
    static CardSceneManager* Find();

    // The steps' waits, in seconds.
    static constexpr float kBeginDelay = 1.0f;
    static constexpr float kEffectDelay = 1.0f;
    static constexpr float kHitSoundDelay = 1.0f;
    static constexpr float kHurtDelay = 2.5f;
    static constexpr float kCountDelay = 1.5f;
    static constexpr float kHurtPanelLife = 1.5f;
    static constexpr int32_t kStartHp = 32;

    eng::Ref<eng::GameObject> cardSelect;
    eng::Ref<eng::GameObject> enemySelect;
    std::vector<eng::Ref<eng::GameObject>> enemyCardObjects;
    CardState cardState = CardState::begin;
    bool isSelectPlayerCard = false;
    std::vector<Card> playerCards;
    std::vector<Card> enemyCards;
    int32_t round = 1;
    std::vector<CardEffect> skill;  // the round's own copies, targets made absolute
    int32_t playerHp = kStartHp;
    int32_t enemyHp = kStartHp;
    int32_t playerHpChange = 0;
    int32_t enemyHpChange = 0;

    void Start() override;

    // Five cards drawn from fresh copies of the pool's rows; empty (an error line) for a pool
    // under five or a card whose row does not read.
    static std::vector<Card> RandomFiveCards(const std::vector<Card>& cards);
    void InitEnemyCardObjects();
    void nextMove();
    void begin();
    void select();
    void cardinfo();
    void effect();
    void battle();
    void count();
    void dust();
    void BeginHelp();
    void EffectHelp();
    void PlayHitSound();
    void BattleHelpShowHurt();
    void InitRoundRes();
    void EnemySelectCard();
    void effectStart();
    int32_t getEffect(int32_t type, size_t index, int32_t target) const;
    void CardBeSelected();

    // The buttons' actions.
    void CancelCardInfo();
    void ConfirmCard();
    void ContinueRound();

    // The round's cards, null while none is chosen.
    Card* PlayerRoundCard() const;
    Card* EnemyRoundCard() const;
    // Jumps to the end with the HP given (the runner's fixed verdicts).
    void EndWith(int32_t playerHp, int32_t enemyHp);

private:
    void After(float seconds, std::function<void()> step);
    bool dealt_ = false;
    int epoch_ = 0;
};
