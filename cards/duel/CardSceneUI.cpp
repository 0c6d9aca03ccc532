/*
 * Opens the duel's panels and paints them from the battle's state. Open pushes a panel and stores
 * it in the singleton's field for it; the Refresh methods find it there later, so a panel's Init
 * has to come before its refresh. Card data goes from CardSceneManager, through a CardSelect or
 * the round's card, into PaintFace, which draws a face on whichever panel holds it. The board in
 * BaseCardWord also carries the icon atlas that faces use by default.
 */
#include "cards/duel/CardSceneUI.h"

#include "cards/CardSceneManager.h"
#include "cards/duel/CardSelect.h"
#include <map>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/DelayToInvoke.h"
#include "data/rows/cards/Npcdeck.h"

namespace {
const char* const kBoard = "Card/BaseCardWord";

eng::GameObject* Open(const std::string& path, eng::Ref<eng::GameObject>& field, Global::CallBack onDestroy = nullptr) {
    eng::GameObject* p = UIManager::PushUI(path, std::move(onDestroy));
    if (!p) tLog::LogError("CardSceneUI: no panel \"" + path + "\"", "");
    // Written even when the push failed, so the field is then null and does not go on pointing at
    // an earlier panel.
    field = p;
    return p;
}

void SetSprite(eng::GameObject* face, const char* child, const std::string& sprite, eng::GameObject* holder) {
    eng::GameObject* c = face->FindDeep(child);
    if (!c) return;
    auto* img = c->GetComponent<eng::Image>();
    if (!img) return;
    // The atlas is a component on the holder. If child, image, atlas or sprite is missing, the
    // picture stays as it was.
    CardIconManager* atlas = holder ? holder->GetComponent<CardIconManager>() : nullptr;
    if (!atlas) return;
    if (auto s = atlas->Get(sprite)) img->SetSprite(s);
}
}  // namespace

eng::GameObject* CardSceneUI::Child(eng::GameObject* panel, const std::string& name) {
    // A null panel gives null without an error line, so callers may pass a field whose panel is
    // not open. A name missing from an open panel is logged.
    if (!panel) return nullptr;
    eng::GameObject* c = panel->FindDeep(name);
    if (!c) tLog::LogError("CardSceneUI: panel \"" + UIManager::PanelName(panel) + "\" has no \"" + name + "\"", "");
    return c;
}

void CardSceneUI::SetText(eng::GameObject* panel, const std::string& name, const std::string& text) {
    if (eng::GameObject* c = Child(panel, name))
        if (auto* t = c->GetComponent<eng::Text>()) t->SetText(text);
}

void CardSceneUI::Close(eng::Ref<eng::GameObject>& field) {
    if (eng::GameObject* p = field.get()) UIManager::PopSpecifiedUI(p);
    // Clearing the field makes a second Close harmless and lets the refreshes see that the panel
    // is gone.
    field = nullptr;
}

void CardSceneUI::InitBaseCardWord() {
    // The callback empties the field when the board goes by another way than Close. HasInstance is
    // asked first, because the singleton may be gone before its panel.
    Open(kBoard, GetInstance()->BaseCardWord, [] {
        if (HasInstance()) GetInstance()->BaseCardWord = nullptr;
    });
    RefreshBaseCardWord();
}

void CardSceneUI::RefreshBaseCardWord() {
    eng::GameObject* board = GetInstance()->BaseCardWord.get();
    CardSceneManager* m = CardSceneManager::Find();
    if (!board || !m) return;
    for (size_t n = 1; n <= 5; ++n) {
        for (bool player : {true, false}) {
            const std::vector<Card>& cards = player ? m->playerCards : m->enemyCards;
            eng::GameObject* o = Child(board, (player ? "playercard_" : "enemycard_") + std::to_string(n));
            // Slots count from 1 and cards from 0, so playercard_3 takes cards[2]. A slot beyond
            // the number of cards is left as it is.
            if (!o || n > cards.size()) continue;
            // Removed immediately, not at the end of the frame: RefreshCardInfo fetches a
            // CardSelect with GetComponent and must not meet the old card.
            if (auto* old = o->GetComponent<CardSelect>()) eng::Object::DestroyImmediate(old);
            CardSelect* s = o->AddComponent<CardSelect>();
            s->card = cards[n - 1];
            InitCardData(o, s);
        }
    }
    SetText(board, "redheart_text_1", std::to_string(m->playerHp));
    SetText(board, "redheart_text_2", std::to_string(m->enemyHp));
    SetText(board, "playername_1", LanguageUtil::get("cmsg_chat_name_6001"));
    SetText(board, "playername_2", CardSceneInitData::npcdeck ? LanguageUtil::get(CardSceneInitData::npcdeck->name) : "");
    RefreshRound();
}

void CardSceneUI::InitCardData(eng::GameObject* cardObject, const CardSelect* select) {
    if (!cardObject) return;
    // A caller without a CardSelect at hand can pass null, and the one on the object is used. With
    // neither, the face is not touched.
    if (!select) select = cardObject->GetComponent<CardSelect>();
    if (!select) return;
    PaintFace(cardObject, select->card);
}

void CardSceneUI::PaintFace(eng::GameObject* o, const Card& card, eng::GameObject* atlasHolder) {
    if (!o) return;
    // Faces on other panels borrow the board's atlas. With no board and no holder given, the texts
    // still change but the pictures stay.
    if (!atlasHolder) atlasHolder = HasInstance() ? GetInstance()->BaseCardWord.get() : nullptr;
    const auto set = [o](const char* name, const std::string& v) {
        if (eng::GameObject* c = o->FindDeep(name))
            if (auto* t = c->GetComponent<eng::Text>()) t->SetText(v);
    };
    set("pow_text", std::to_string(card.pow));
    set("atk_text", std::to_string(card.atk));
    set("name", card.name);
    static const std::map<std::string, std::pair<const char*, const char*>> kFrames = {
        {"SS", {"red_box", "red_back"}}, {"S", {"yellow_box", "yellow_back"}}, {"A", {"purple_box", "purple_back"}},
        {"B", {"blue_box", "blue_back"}}, {"C", {"green_box", "green_back"}}};
    // Box and back change together; a rarity outside the table keeps the frame the face already
    // has.
    if (auto f = kFrames.find(card.rare); f != kFrames.end()) {
        SetSprite(o, "cardbox", f->second.first, atlasHolder);
        SetSprite(o, "cardback", f->second.second, atlasHolder);
    }
    // The job number is not the number in the sprite's name: job "2" draws cardbattle_0 and job
    // "3" cardbattle_4.
    static const std::map<std::string, const char*> kJobs = {
        {"1", "cardbattle_1"}, {"2", "cardbattle_0"}, {"3", "cardbattle_4"}, {"4", "cardbattle_2"}};
    if (auto j = kJobs.find(card.job); j != kJobs.end()) SetSprite(o, "job", j->second, atlasHolder);
    SetSprite(o, "cardnpc", card.id, atlasHolder);
}

// Round 2 with a maxRound of 5 reads "2/5"; without a battle manager the round counts as 1.
void CardSceneUI::RefreshRound() {
    SetText(GetInstance()->BaseCardWord.get(), "title_2",
            std::to_string(CardSceneManager::Find() ? CardSceneManager::Find()->round : 1) + "/" +
                std::to_string(CardSceneInitData::maxRound));
}

void CardSceneUI::InitGameStart() { Open("Card/GameStart", GetInstance()->GameStart); }
void CardSceneUI::InitStatus() { Open("Card/Status", GetInstance()->Status); }

void CardSceneUI::InitCardInfo() {
    Open("Card/CardInfo", GetInstance()->CardInfo);
    RefreshCardInfo();
}

void CardSceneUI::RefreshCardInfo() {
    eng::GameObject* p = GetInstance()->CardInfo.get();
    CardSceneManager* m = CardSceneManager::Find();
    // The chosen object carries its card in a CardSelect. With nothing chosen, the panel keeps the
    // texts it opened with.
    if (!p || !m || !m->cardSelect) return;
    const CardSelect* s = m->cardSelect->GetComponent<CardSelect>();
    if (!s) return;
    if (eng::GameObject* face = Child(p, "cardinfo")) {
        PaintFace(face, s->card);
        SetText(face, "description", s->card.info);
    }
    SetText(p, "Text_1", s->card.info);
    SetText(p, "Text_2", s->card.skill);
    SetText(p, "Text_3", s->card.skillinfo);
}

void CardSceneUI::InitPlayerSelectBtn() {
    if (eng::GameObject* p = Open("Card/PlayerSelectBtn", GetInstance()->PlayerSelectBtn)) {
        // The buttons get their behaviour from components added here, so a panel pushed without
        // this method would lack them.
        if (eng::GameObject* b = Child(p, "Button_1")) b->AddComponent<CardInfoBtnNo>();
        if (eng::GameObject* b = Child(p, "Button_2")) b->AddComponent<CardSelectBattleYes>();
    }
}

void CardSceneUI::InitEnemySelectBtn() {
    if (eng::GameObject* p = Open("Card/EnemySelectBtn", GetInstance()->EnemySelectBtn))
        if (eng::GameObject* b = Child(p, "Button_1")) b->AddComponent<CardInfoBtnNo>();
}

void CardSceneUI::InitFight() {
    Open("Card/Fight", GetInstance()->Fight);
    // Emptied because RefreshFightDetailStr only appends; text already in the panel would
    // otherwise stay in front of the first line.
    SetText(GetInstance()->Fight.get(), "detail_text_1", "");
}

void CardSceneUI::RefreshFightCard(bool isPlayer) {
    CardSceneManager* m = CardSceneManager::Find();
    Card* card = m ? (isPlayer ? m->PlayerRoundCard() : m->EnemyRoundCard()) : nullptr;
    // The player's card sits on the right and the enemy's on the left; the skill text methods
    // follow the same rule.
    eng::GameObject* face = Child(GetInstance()->Fight.get(), isPlayer ? "cardcenterright" : "cardcenterleft");
    if (!card || !face) return;
    PaintFace(face, *card);
    SetText(face, "description", card->info);
}

void CardSceneUI::RefreshSkillText(bool isPlayer) {
    CardSceneManager* m = CardSceneManager::Find();
    Card* card = m ? (isPlayer ? m->PlayerRoundCard() : m->EnemyRoundCard()) : nullptr;
    eng::GameObject* face = Child(GetInstance()->Fight.get(), isPlayer ? "cardcenterright" : "cardcenterleft");
    if (!card || !face) return;
    if (eng::GameObject* box = Child(face, "textbackground")) {
        box->SetActive(true);
        SetText(box, "Text", card->skill);
    }
}

// Only hides the box that RefreshSkillText shows. Its text stays and is overwritten the next time.
void CardSceneUI::DestroySkillText(bool isPlayer) {
    eng::GameObject* face = Child(GetInstance()->Fight.get(), isPlayer ? "cardcenterright" : "cardcenterleft");
    if (eng::GameObject* box = face ? Child(face, "textbackground") : nullptr) box->SetActive(false);
}

void CardSceneUI::RefreshFightDetailStr(const std::string& str) {
    eng::GameObject* c = Child(GetInstance()->Fight.get(), "detail_text_1");
    auto* t = c ? c->GetComponent<eng::Text>() : nullptr;
    if (!t) return;
    // The line break comes first, so after InitFight the calls "a" and "b" leave an empty line,
    // then a, then b.
    t->SetText(t->text() + "\n" + str);
}

void CardSceneUI::AnimAttack(const std::string& key) {
    eng::GameObject* fight = GetInstance()->Fight.get();
    const auto trigger = [fight](const char* side, const char* name) {
        eng::GameObject* c = Child(fight, side);
        if (auto* a = c ? c->GetComponent<eng::Animator>() : nullptr) a->SetTrigger(name);
    };
    // Key "1" lets the right card strike and the left one take the blow, "2" the reverse; with any
    // other key both are hurt.
    if (key == "1") {
        trigger("cardcenterright", "attack");
        trigger("cardcenterleft", "hurt");
    } else if (key == "2") {
        trigger("cardcenterright", "hurt");
        trigger("cardcenterleft", "attack");
    } else {
        trigger("cardcenterright", "hurt");
        trigger("cardcenterleft", "hurt");
    }
}

void CardSceneUI::InitPlayerHurt() { Open("Card/PlayerHurt", GetInstance()->PlayerHurt); }
void CardSceneUI::InitEnemyHurt() { Open("Card/EnemyHurt", GetInstance()->EnemyHurt); }

void CardSceneUI::ShowHurtNum(bool isPlayerBeHurt, int32_t n) {
    // Zero damage opens no panel, so the PopUI below has nothing to take off the stack.
    if (n == 0) return;
    if (isPlayerBeHurt) InitPlayerHurt();
    else InitEnemyHurt();
    eng::Ref<eng::GameObject>& field = isPlayerBeHurt ? GetInstance()->PlayerHurt : GetInstance()->EnemyHurt;
    eng::GameObject* p = field.get();
    if (!p) return;
    SetText(p, "Text", "-" + std::to_string(n));
    // Off the stack at once, so the number blocks no later pop; gone 1.5 s later.
    UIManager::PopUI();
    // The closure keeps a Ref and asks it again when the delay ends, since the panel may have been
    // destroyed by then.
    eng::Ref<eng::GameObject> keep = p;
    // The delay runs as a coroutine on the battle manager; without a manager, the engine's delayed
    // Destroy waits the same time.
    if (CardSceneManager* m = CardSceneManager::Find())
        m->StartCoroutine(DelayToInvoke::DelayToInvokeDo(
            [keep] {
                if (eng::GameObject* g = keep.get()) eng::Object::Destroy(g);
            },
            CardSceneManager::kHurtPanelLife));
    else
        eng::Object::Destroy(p, CardSceneManager::kHurtPanelLife);
}

// Shows the number it is given and does not read the manager's HP, so the caller decides when a
// loss becomes visible. RefreshBaseCardWord writes the manager's values into the same two texts.
void CardSceneUI::ShowHpNum(bool isPlayer, int32_t num) {
    SetText(GetInstance()->BaseCardWord.get(), isPlayer ? "redheart_text_1" : "redheart_text_2", std::to_string(num));
}

void CardSceneUI::InitRoundEnd() { Open("Card/RoundEnd", GetInstance()->RoundEnd); }

void CardSceneUI::InitRoundRes(int32_t enemyBeHurt, int32_t playerBeHurt) {
    InitRoundEnd();
    eng::GameObject* p = GetInstance()->RoundEnd.get();
    if (!p) return;
    // Widened to 64 bits before the sign is turned, because the lowest int32_t has no positive
    // counterpart. Damage of 5 reads as -5, and 0 as a plain 0.
    SetText(p, "Text_3", LanguageUtil::get("Tid_171") + std::to_string(-static_cast<int64_t>(enemyBeHurt)));
    SetText(p, "Text_5", LanguageUtil::get("Tid_171") + std::to_string(-static_cast<int64_t>(playerBeHurt)));
    if (eng::GameObject* b = Child(p, "Button_1")) b->AddComponent<ContinueRoundYes>();
}
