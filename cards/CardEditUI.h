#pragma once
// The duel deck editor: the deck beside a paged view of every other duel card, swaps of owned
// cards into the deck, the deck's cost against its limit, and the cost tiers.
#include <string>
#include <vector>

#include "data/rows/cards/Card.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

class CardEditManager;
class EditCardSelect;

class CardEditUI : public SingletonBase<CardEditUI> {
public:
    inline static const std::string Folder = "Port/Pub/CardEditor/";

    eng::Ref<eng::GameObject> CardDetail;
    eng::Ref<eng::GameObject> CardEditor;
    eng::Ref<eng::GameObject> CardSwitch;
    eng::Ref<eng::GameObject> EditIntroduce;
    CardEditManager* cardEditManager = nullptr;
    bool bugFixed = false;

    // The wager panel's editor button: a short deck is the mate's line; else the pub's editor alone.
    static void EditCardBtn();
    static void InitCardEditor();
    // Over the market's bargaining panel or a duel offer, which stay underneath.
    static void InitMarkCardEditor();
    // Mends a hostile deck: one copy of an id, at most ten cards, none also in the collection,
    // then filled back to ten from the collection's front; a card trimmed off the deck joins the
    // collection's end, so nothing owned is lost.
    static void FixCardsBug();
    static void RefreshCardEditor();
    static void RefreshCardEditorSwap();
    // The editor's card face: the duel's, plus the cost.
    static void InitCardData(eng::GameObject* cardObject, const Card* card, eng::GameObject* atlasHolder);
    static void RefleshCost();
    static void InitCardDetail();
    static void InitOwnCardDetail();
    static void RefreshCardDetail(eng::GameObject* cardObject, const EditCardSelect* select);
    static void InitCardSwitch();
    static void CancelCardSwitch();
    static void SwapCard(eng::GameObject* deckCell);
    static void PageUp();
    static void PageDown();
    static void RefreshOrder();
    static void CloseEditorBtn();
    static void BackMarketBtn();
    static void InitEditIntroduce();
    // The tier marker N for a limit: 1–5 for 30, 31, 32, 33, 35 (1 for any other).
    static int TierOf(int32_t limit);

    static CardEditManager* Manager();

private:
    static void Open(bool pub);
    static bool RefuseOverLimit();
};
