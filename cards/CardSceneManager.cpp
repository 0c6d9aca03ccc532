/*
 * Runs the duel as a state machine: nextMove calls the function for the current cardState, and
 * whoever wants to move on sets cardState first and then calls nextMove. A round passes through
 * cardselect, cardinfo, efStart, battle and count, then starts again or ends in dust. Some steps
 * follow by themselves through After; choosing a card, confirming it and continuing to the next
 * round wait for a call from outside. The steps share the two chosen cards, the HP totals, the
 * round's HP changes and the skill list, while DuelRules decides outcomes and CardSceneUI draws
 * them.
 */
#include "cards/CardSceneManager.h"

#include "cards/duel/CardSceneUI.h"
#include "cards/duel/CardSelect.h"
#include "cards/duel/DuelRules.h"
#include "data/player/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "port/CommonUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/PortSceneInitData.h"
#include "data/TimePause.h"
#include "shell/ui/UIManager.h"
#include "shell/util/DelayToInvoke.h"
#include "shell/util/MathUtil.h"

REGISTER_COMPONENT(CardSceneManager);

namespace {
// The search resumes behind the inserted value, so a value that itself contains the key is not
// replaced again. With key "{tarDag}" and value "7", "{tarDag} HP" becomes "7 HP".
std::string Replace(std::string s, const std::string& key, const std::string& value) {
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size())) s.replace(at, key.size(), value);
    return s;
}
}  // namespace

// The manager sits on the camera object, and that object must carry kObjectName because Find looks
// it up by this name.
void CardSceneManager::Register() {
    eng::SceneManager::RegisterScene(kSceneName, [](eng::Scene&) {
        eng::GameObject* cam = eng::GameObject::Create(kObjectName);
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<CardSceneManager>();
        cam->AddComponent<CardIconManager>()->SetAtlas("Sprites/Card/cardatlas");
    });
}

CardSceneManager* CardSceneManager::Find() {
    if (eng::GameObject* cam = eng::GameObject::Find(kObjectName)) return cam->GetComponent<CardSceneManager>();
    return nullptr;
}

// Runs a step later, unless it has lost its meaning. The steps capture a bare this, so the Ref is
// tested first in case the manager is gone by then. The epoch is captured by value: a step queued
// at epoch 0 does nothing once EndWith has raised epoch_ to 1.
void CardSceneManager::After(float seconds, std::function<void()> step) {
    eng::Ref<CardSceneManager> self = this;
    const int epoch = epoch_;
    StartCoroutine(DelayToInvoke::DelayToInvokeDo(
        [self, epoch, step = std::move(step)] {
            if (self.get() && self->epoch_ == epoch) step();
        },
        seconds));
}

void CardSceneManager::Start() {
    SceneManagerWithLoading::Start();
    TimePause::Clear();
    AudioUtil::PlayGameMusic(gameObject(), kSceneName);
    round = CardSceneInitData::startRound;
    UserData* user = Grid::userData.get();
    if (!user) {
        // Started straight with no game (a developer's start): no deck to deal and no port to go
        // back to, so the table stays empty.
        tLog::Log("CardSceneManager: no game; nothing to deal", "", 1);
        UIManager::Init();
        return;
    }
    playerCards = RandomFiveCards(user->cardPlayBag);
    // An opponent with no card list gets an empty hand and so takes the same exit as a failed
    // deal.
    enemyCards = CardSceneInitData::enemyCard ? RandomFiveCards(*CardSceneInitData::enemyCard) : std::vector<Card>{};
    UIManager::Init();
    // RandomFiveCards returns five cards or none, so a short hand here is an empty one.
    if (playerCards.size() < 5 || enemyCards.size() < 5) {
        // Nothing to deal from: no duel is counted, paid or granted, and no stale result is read.
        tLog::LogError(std::string("CardSceneManager: cannot deal five cards to ") +
                           (playerCards.size() < 5 ? "the player" : "the opponent") + "; back to Port",
                       "");
        PortSceneInitData::cardResult = CardResult::none;
        CardSceneInitData::dropCardId.reset();
        LoadingSceneManager::LoadingScene("Port");
        return;
    }
    dealt_ = true;
    CardSceneUI::InitBaseCardWord();
    // Looks up its objects under the BaseCardWord board, so it follows InitBaseCardWord. nextMove
    // comes last and enters begin, the initial cardState.
    InitEnemyCardObjects();
    nextMove();
}

// Draws without putting back: each pool entry can be dealt once, but an id listed twice in the
// pool can appear twice in the hand.
std::vector<Card> CardSceneManager::RandomFiveCards(const std::vector<Card>& cards) {
    std::vector<Card> pool;
    pool.reserve(cards.size());
    for (const Card& c : cards) {
        // A fresh copy from its row: the duel's changes must not reach a card someone else holds.
        std::optional<Card> fresh = Card::ById(c.id);
        // One unreadable row voids the whole hand instead of being skipped, so the caller has a
        // single failure to test for.
        if (!fresh) {
            tLog::LogError("CardSceneManager::RandomFiveCards: no \"card\" row \"" + c.id + "\"", "");
            return {};
        }
        pool.push_back(std::move(*fresh));
    }
    if (pool.size() < 5) {
        tLog::LogError("CardSceneManager::RandomFiveCards: a pool of " + std::to_string(pool.size()) + " cards", "");
        return {};
    }
    std::vector<Card> hand;
    for (int i = 0; i < 5; ++i) {
        // The result is used as an index, so it must stay below the pool's size, which shrinks by
        // one with each draw: a pool of 10 has 6 cards left at the fifth.
        const int at = MathUtil::GetIntRandom(0, static_cast<int>(pool.size()), true);
        hand.push_back(std::move(pool[at]));
        pool.erase(pool.begin() + at);
    }
    return hand;
}

// Clears first, so a second call does not list the objects twice. Names that are not found are
// left out, and the list may then hold fewer than five.
void CardSceneManager::InitEnemyCardObjects() {
    enemyCardObjects.clear();
    eng::GameObject* board = CardSceneUI::GetInstance()->BaseCardWord.get();
    for (int n = 1; n <= 5; ++n)
        if (eng::GameObject* o = board ? board->FindDeep("enemycard_" + std::to_string(n)) : nullptr) enemyCardObjects.emplace_back(o);
}

// Does not advance the state itself; it only runs the current one.
void CardSceneManager::nextMove() {
    switch (cardState) {
        case CardState::begin: begin(); break;
        case CardState::cardselect: select(); break;
        case CardState::cardinfo: cardinfo(); break;
        case CardState::efStart: effect(); break;
        case CardState::battle: battle(); break;
        case CardState::count: count(); break;
        case CardState::dust: dust(); break;
    }
}

void CardSceneManager::begin() {
    CardSceneUI::InitGameStart();
    After(kBeginDelay, [this] { BeginHelp(); });
}

void CardSceneManager::BeginHelp() {
    CardSceneUI::Close(CardSceneUI::GetInstance()->GameStart);
    cardState = CardState::cardselect;
    nextMove();
}

// Queues nothing: the duel rests here until CardBeSelected is called.
void CardSceneManager::select() { CardSceneUI::InitStatus(); }

void CardSceneManager::cardinfo() {
    CardSceneUI::InitCardInfo();
    // This flag must be set before CardBeSelected is called, since it picks the buttons here and
    // ConfirmCard later accepts only the player's own card.
    if (isSelectPlayerCard) CardSceneUI::InitPlayerSelectBtn();
    else CardSceneUI::InitEnemySelectBtn();
}

void CardSceneManager::CardBeSelected() {
    // With a card's details already open, the old panel and both button sets are closed before
    // cardinfo opens them for the new card.
    if (cardState == CardState::cardinfo) {
        CardSceneUI& ui = *CardSceneUI::GetInstance();
        CardSceneUI::Close(ui.PlayerSelectBtn);
        CardSceneUI::Close(ui.EnemySelectBtn);
        CardSceneUI::Close(ui.CardInfo);
    }
    cardState = CardState::cardinfo;
    nextMove();
}

namespace {
void ClearSelect(eng::GameObject* go) {
    if (auto* a = go ? go->GetComponent<eng::Animator>() : nullptr) a->SetBool("select", false);
}
}  // namespace

void CardSceneManager::CancelCardInfo() {
    CardSceneUI& ui = *CardSceneUI::GetInstance();
    CardSceneUI::Close(ui.PlayerSelectBtn);
    CardSceneUI::Close(ui.EnemySelectBtn);
    CardSceneUI::Close(ui.CardInfo);
    ClearSelect(cardSelect.get());
    // Set without nextMove: Status was not closed here, so select need not open it again.
    cardState = CardState::cardselect;
}

void CardSceneManager::ConfirmCard() {
    // A second press finds the state already past cardinfo and does nothing, so a round cannot be
    // started twice.
    if (cardState != CardState::cardinfo || !isSelectPlayerCard || !PlayerRoundCard()) return;
    CardSceneUI& ui = *CardSceneUI::GetInstance();
    CardSceneUI::Close(ui.PlayerSelectBtn);
    CardSceneUI::Close(ui.CardInfo);
    CardSceneUI::Close(ui.Status);
    ClearSelect(cardSelect.get());
    cardState = CardState::efStart;
    nextMove();
}

// Points into the CardSelect on the chosen object, not to a copy, so changes made to the card by
// the effects are what battle later compares.
Card* CardSceneManager::PlayerRoundCard() const {
    auto* s = cardSelect ? cardSelect->GetComponent<CardSelect>() : nullptr;
    return s ? &s->card : nullptr;
}

Card* CardSceneManager::EnemyRoundCard() const {
    auto* s = enemySelect ? enemySelect->GetComponent<CardSelect>() : nullptr;
    return s ? &s->card : nullptr;
}

void CardSceneManager::EnemySelectCard() {
    if (enemyCardObjects.empty()) return;
    const int at = MathUtil::GetIntRandom(0, static_cast<int>(enemyCardObjects.size()), true);
    // Taken out of the list before the entry is erased; the erase keeps a card from being played
    // in a later round.
    enemySelect = enemyCardObjects[at].get();
    enemyCardObjects.erase(enemyCardObjects.begin() + at);
}

void CardSceneManager::effect() {
    // Reset each round, so the round's result shows this round's changes and not the duel's total.
    playerHpChange = enemyHpChange = 0;
    EnemySelectCard();
    Card* p = PlayerRoundCard();
    Card* e = EnemyRoundCard();
    if (!p || !e) {
        tLog::LogError("CardSceneManager::effect: a round without both cards", "");
        return;
    }
    // Hidden, not destroyed: the later steps still read the cards from these objects.
    cardSelect->SetActive(false);
    enemySelect->SetActive(false);
    CardSceneUI::InitFight();
    skill.clear();
    CardSceneUI::RefreshFightCard(true);
    CardSceneUI::RefreshFightCard(false);
    // Both triggers are tested before effectStart applies anything, so neither side's effect can
    // alter whether the other's is met.
    for (bool player : {true, false}) {
        const Card& mine = player ? *p : *e;
        const Card& other = player ? *e : *p;
        if (DuelRules::TriggerMet(mine, other)) {
            CardSceneUI::RefreshSkillText(player);
            CardSceneUI::RefreshFightDetailStr(mine.skillmessage);
            DuelRules::Join(mine, player, skill);
            AudioUtil::PlaySound("card_skill");
        } else {
            CardSceneUI::DestroySkillText(player);
        }
    }
    // Sorted once both sides have joined, so the order runs across both cards' effects together.
    DuelRules::Sort(skill);
    effectStart();
    // Drawn a second time to show the cards as the effects have left them.
    CardSceneUI::RefreshFightCard(true);
    CardSceneUI::RefreshFightCard(false);
    After(kEffectDelay, [this] { EffectHelp(); });
}

void CardSceneManager::EffectHelp() {
    cardState = CardState::battle;
    nextMove();
}

void CardSceneManager::effectStart() {
    Card* p = PlayerRoundCard();
    Card* e = EnemyRoundCard();
    if (!p || !e) return;
    DuelRules::effectStart(skill, *p, *e, playerHp, enemyHp, playerHpChange, enemyHpChange);
}

int32_t CardSceneManager::getEffect(int32_t type, size_t index, int32_t target) const {
    Card* p = PlayerRoundCard();
    Card* e = EnemyRoundCard();
    if (!p || !e) return DuelRules::kNoChange;
    return DuelRules::getEffect(skill, type, index, target, *p, *e, playerHp, enemyHp);
}

// Takes the damage off the HP at once, while the screen follows later. With both at 32, attacks of
// 5 and 3 and Hit::both, enemyHp becomes 27 and playerHp 29.
void CardSceneManager::battle() {
    Card* p = PlayerRoundCard();
    Card* e = EnemyRoundCard();
    if (!p || !e) return;
    switch (DuelRules::Compare(*p, *e)) {
        case DuelRules::Hit::player:
            CardSceneUI::AnimAttack("1");
            enemyHp -= p->atk;
            break;
        case DuelRules::Hit::enemy:
            CardSceneUI::AnimAttack("2");
            playerHp -= e->atk;
            break;
        case DuelRules::Hit::both:
            CardSceneUI::AnimAttack("3");
            enemyHp -= p->atk;
            playerHp -= e->atk;
            break;
    }
    // Both delays count from now, not from each other: the sound comes at 1 second and the numbers
    // at 2.5.
    After(kHitSoundDelay, [this] { PlayHitSound(); });
    After(kHurtDelay, [this] { BattleHelpShowHurt(); });
}

void CardSceneManager::PlayHitSound() { AudioUtil::PlaySound("card_hit"); }

// Compares again instead of keeping the first outcome, so the cards must not change after battle,
// or the numbers shown would differ from the HP already taken. The round's changes are booked
// here, before count has them displayed.
void CardSceneManager::BattleHelpShowHurt() {
    Card* p = PlayerRoundCard();
    Card* e = EnemyRoundCard();
    if (!p || !e) return;
    switch (DuelRules::Compare(*p, *e)) {
        case DuelRules::Hit::player:
            CardSceneUI::ShowHurtNum(false, p->atk);
            CardSceneUI::RefreshFightDetailStr(LanguageUtil::get("chatId_293"));
            CardSceneUI::RefreshFightDetailStr(Replace(LanguageUtil::get("chatId_296"), "{tarDag}", std::to_string(p->atk)));
            enemyHpChange -= p->atk;
            break;
        case DuelRules::Hit::enemy:
            CardSceneUI::ShowHurtNum(true, e->atk);
            CardSceneUI::RefreshFightDetailStr(LanguageUtil::get("chatId_294"));
            CardSceneUI::RefreshFightDetailStr(Replace(LanguageUtil::get("chatId_297"), "{selfDag}", std::to_string(e->atk)));
            playerHpChange -= e->atk;
            break;
        case DuelRules::Hit::both:
            CardSceneUI::ShowHurtNum(false, p->atk);
            CardSceneUI::ShowHurtNum(true, e->atk);
            CardSceneUI::RefreshFightDetailStr(LanguageUtil::get("chatId_295"));
            CardSceneUI::RefreshFightDetailStr(Replace(LanguageUtil::get("chatId_298"), "{tarDag}", std::to_string(p->atk)));
            enemyHpChange -= p->atk;
            playerHpChange -= e->atk;
            break;
    }
    CardSceneUI::ShowHpNum(true, playerHp);
    CardSceneUI::ShowHpNum(false, enemyHp);
    cardState = CardState::count;
    nextMove();
}

void CardSceneManager::count() {
    After(kCountDelay, [this] { InitRoundRes(); });
}

void CardSceneManager::InitRoundRes() { CardSceneUI::InitRoundRes(enemyHpChange, playerHpChange); }

void CardSceneManager::ContinueRound() {
    if (cardState != CardState::count) return;
    CardSceneUI& ui = *CardSceneUI::GetInstance();
    CardSceneUI::Close(ui.RoundEnd);
    CardSceneUI::Close(ui.Fight);
    ++round;
    // The round count alone ends the duel here, not the HP. From round 1 with maxRound 3, the
    // third call makes round 4 and goes to dust.
    if (round > CardSceneInitData::maxRound) {
        cardState = CardState::dust;
        nextMove();
        return;
    }
    cardState = CardState::cardselect;
    nextMove();
    CardSceneUI::RefreshRound();
}

void CardSceneManager::dust() {
    if (CardSceneInitData::cardBattleType == CardBattleType::marketBattle) CommonUI::MarketResult();
    else CommonUI::FinishCardGame();
    // Read after the finishing call above; any result other than lose gets the winning sound.
    AudioUtil::PlaySound(PortSceneInitData::cardResult == CardResult::lose ? "card_loss" : "card_win");
}

void CardSceneManager::EndWith(int32_t p, int32_t e) {
    if (cardState == CardState::dust) return;  // the result is written once
    // Whatever was open of the round goes; the board stays under the popup.
    CardSceneUI& ui = *CardSceneUI::GetInstance();
    for (eng::Ref<eng::GameObject>* f : {&ui.PlayerSelectBtn, &ui.EnemySelectBtn, &ui.CardInfo, &ui.Status, &ui.GameStart,
                                          &ui.RoundEnd, &ui.Fight})
        CardSceneUI::Close(*f);
    // Without this, a waiting BattleHelpShowHurt could still set the state back to count after the
    // duel has ended.
    ++epoch_;  // the round's pending steps are void now
    playerHp = p;
    enemyHp = e;
    cardState = CardState::dust;
    nextMove();
}
