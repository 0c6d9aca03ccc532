/*
 * Draws two or six cards, lets the player select one and then keeps it or gives the event up. Open
 * stores the count and pushes the view, RefreshUI draws and shows the cards, and Keep or the first
 * button ends the event through GiveUpEvent. The draw itself, GetCardConfList, works without a
 * view, so other events can use it too. num is shared by all of this: it sets the drop row, the
 * view path and the number of slots.
 */
#include "cardrun/events/CardPickPanel.h"

#include <algorithm>

#include "cardrun/MysticalPersonUI.h"
#include "cardrun/SeaCardMysticalPersonUI.h"
#include "cardrun/events/EventParts.h"
#include "cardrun/events/SeaCardSwithCardUI.h"
#include "cardrun/events/SwithOneByTwoUI.h"
#include "cardrun/frame/RunMode.h"
#include "cards/view/CardView.h"
#include "data/rows/cards/RoguelikecarddropConf.h"
#include "engine/core/Log.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

namespace {
std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += (out.empty() ? "" : ",") + s;
    return out;
}
}  // namespace

template <class Mode, class Self> void CardPickPanel<Mode, Self>::Open(const std::string& path, int count) {
    if constexpr (Mode::kTrial) self().rogueLikeCardBag = Mode::Bag();
    // Set before the view is filled, because RefreshUI asks for 0 cards, meaning this num, and
    // Path() chooses the view's name by it.
    num = count;
    extract = Mode::GetFrame()->PushEventPanel(path);
    if (!extract) {
        // No view to pick in: the event stays open and the background goes again.
        Mode::GetFrame()->CloseAllEventPanels();
        return;
    }
    RefreshUI();
}

template <class Mode, class Self> void CardPickPanel<Mode, Self>::TwoShowPanel() { Open(TwoPath, 2); }

template <class Mode, class Self> void CardPickPanel<Mode, Self>::SixShowPanel() {
    Open(SixPath, 6);
    // Open may have failed to push the view, and then there is no bag to look the text up in.
    if (extract) eventparts::SetActive(extractBag, SixPath, "ExplainText3", false);
}

// Returns the first row, in the table's own order, that has the right cdtype and lists the area;
// later matches are not looked at.
template <class Mode, class Self>
std::optional<std::string> CardPickPanel<Mode, Self>::GetIdByAreaId(const std::string& areaID) {
    const int type = num == 6 ? 3 : 2;
    auto table = JsonDataManager::getData(RoguelikecarddropConf::kTable);
    if (!table || !table->is_object()) return std::nullopt;
    for (auto it = table->begin(); it != table->end(); ++it) {
        auto row = RoguelikecarddropConf::ById(it.key());
        if (!row || row->cdtype != type) continue;
        if (std::find(row->areadrop.begin(), row->areadrop.end(), areaID) != row->areadrop.end()) return row->id;
    }
    return std::nullopt;
}

// Works in three stages: a rank for each position, a distinct card for each rank, then rolls that
// turn some of the cards into levelled ones. The result can be shorter than num, so callers must
// check its size.
template <class Mode, class Self>
std::vector<std::shared_ptr<RogueLikeCard>> CardPickPanel<Mode, Self>::GetCardConfList(int _num, const std::string& rank) {
    // The count stays stored after the call, so a later call with 0 uses it again.
    if (_num != 0) num = _num;
    if constexpr (Mode::kTrial) self().rogueLikeCardBag = Mode::Bag();
    std::vector<std::shared_ptr<RogueLikeCard>> result;
    auto bag = Mode::Bag();
    if (!bag) {
        tLog::LogError("card pick: no run to draw for", "");
        return result;
    }
    const std::string area = Mode::Area();
    const std::string port = Mode::DrawPort();
    std::optional<RoguelikecarddropConf> row;
    if (auto id = GetIdByAreaId(area)) row = RoguelikecarddropConf::ById(*id);
    if (!row) {
        eng::Log::Error("card pick: no drop row of cdtype ", num == 6 ? 3 : 2, " for area \"", area, "\"");
        // A fixed rank needs no drop row and goes on with a budget of 0, which gives plain cards
        // only. Without a fixed rank there is nothing to draw ranks from.
        if (rank.empty()) return result;
    }
    // The budget is the number of levelled cards still allowed; a negative one sets no cap beyond
    // the num rolls below.
    int budget = row ? row->carddrop_4 : 0;

    std::vector<std::string> ranks;
    for (int i = 0; i < num; ++i) {
        if (!rank.empty()) {
            ranks.push_back(rank);
            continue;
        }
        // All ranks are drawn before the first card. Both draws are given the same port, so mixing
        // the two loops could change which cards come out.
        std::optional<std::string> r = row->GetRandomRank(port, *bag);
        // One missing rank ends the draw with an empty list, not a partial one.
        if (!r) return result;
        ranks.push_back(*r);
    }

    const std::vector<std::string>& locks = Mode::LockCards();
    std::vector<std::string> ids;
    for (const std::string& r : ranks) {
        // A rank with too few candidates would redraw forever; it gives up on the position instead.
        bool placed = false;
        if (RogueLikeCardBag::PickableByRank(r, locks, ids) > 0) {
            for (int tries = 0; tries < kMaxRedraws; ++tries) {
                const std::string id = bag->GetCardByRank(r, locks, port);
                if (id.empty()) break;
                // A card already offered costs one try and is drawn again, while an empty id ends
                // the tries for this position at once.
                if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
                ids.push_back(id);
                placed = true;
                break;
            }
        }
        if (!placed)
            eng::Log::Error("card pick: area \"", area, "\" rank \"", r, "\" gives no further card for ", num,
                            " offered; distinct cards found: ", Join(ids));
    }

    int seed = 1000;
    if (std::optional<std::string> levelPort = Mode::LevelPort()) {
        std::optional<int> s = bag->SeedOf(*levelPort);
        // A level port without a seed turns levelling off, so every card comes out plain.
        // Otherwise seed is a local copy, and the rolls below leave the bag's own value alone.
        if (!s) budget = 0;
        else seed = *s;
    } else {
        tLog::Log(kNoPortLog, "", 1);
    }
    std::vector<std::string> remaining = ids;
    for (int t = 0; t < num && budget != 0 && !remaining.empty(); ++t) {
        // The range is 10000 for each remaining card, so dividing by 10000 gives the index: with
        // six left, 34567 picks entry 3.
        const int idx = MathUtil::GetIntRandomWithRegularSeed(seed, 0, static_cast<int>(remaining.size()) * 10000);
        const int c = MathUtil::GetIntRandomWithRegularSeed(seed, 0, 10000);
        // 2999 still levels a card and 3000 does not, about three in ten. A miss uses up its
        // round, so there are at most num rolls in all.
        if (c > 2999) continue;
        const size_t at = static_cast<size_t>(idx / 10000);
        result.push_back(std::make_shared<RogueLikeCard>(remaining[at], true));
        // Taken out of the remaining cards, so it can't be levelled twice or appear again as a
        // plain card below.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
        --budget;
    }
    for (const std::string& id : remaining) result.push_back(std::make_shared<RogueLikeCard>(id, false));
    return result;
}

template <class Mode, class Self> void CardPickPanel<Mode, Self>::RefreshUI() {
    eng::GameObject* view = extract.get();
    if (!view) return;
    extractBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(view, nullptr, false);
    // Each call draws a new offer, so this is no mere repaint of the cards already shown.
    cardList = GetCardConfList(0, "");
    const std::string& path = Path();
    for (int i = 1; i <= num; ++i) {
        const std::string slot = "playercard_" + std::to_string(i);
        if (i > static_cast<int>(cardList.size())) {
            eventparts::SetActive(extractBag, path, slot, false);
            continue;
        }
        std::shared_ptr<RogueLikeCard> card = cardList[static_cast<size_t>(i - 1)];
        eventparts::ShowCard(extractBag, path, slot, card);
        eventparts::OnClick(extractBag, path, slot, [card, i] { Self::GetInstance()->Onclick(card, i); });
    }
    // Cleared first so that after an empty draw Keep can't take a card left from an earlier offer.
    rlCard = nullptr;
    if (!cardList.empty()) Onclick(cardList.front(), 1);
    else eventparts::ShowSkill(extractBag, path, "ExplainText1", "ExplainText2", nullptr);
    AddListeners();
}

template <class Mode, class Self>
void CardPickPanel<Mode, Self>::Onclick(const std::shared_ptr<RogueLikeCard>& _card, int index) {
    rlCard = _card;
    const std::string& path = Path();
    for (int i = 1; i <= num && i <= static_cast<int>(cardList.size()); ++i)
        if (CardView* v = eventparts::ViewOf(extractBag, path, "playercard_" + std::to_string(i))) {
            if (i == index) v->SelecteState();
            else v->HideSelectedState();
        }
    RefreshSkill();
}

template <class Mode, class Self> void CardPickPanel<Mode, Self>::RefreshSkill() {
    eventparts::ShowSkill(extractBag, Path(), "ExplainText1", "ExplainText2", rlCard);
}

// The first button gives up: it ends the event on this panel and then on the frame. The second
// goes to Keep.
template <class Mode, class Self> void CardPickPanel<Mode, Self>::AddListeners() {
    auto frame = Mode::GetFrame();
    frame->AddTwoButtons(
        "Tid_1115",
        [] {
            auto p = Self::GetInstance();
            p->RemoveListeners();
            p->GiveUpEvent();
            Mode::GetFrame()->GiveUpEvent();
        },
        "Tid_1116", [] { Self::GetInstance()->Keep(); });
    if (cardList.empty()) {
        // Nothing to keep: only giving up remains.
        tLog::Log("card pick: nothing was drawn; only giving up is offered", "", 1);
        if (eng::GameObject* keep = UIHelper::Get(frame->buttonbag, "Button2")) keep->SetActive(false);
    }
}

template <class Mode, class Self> void CardPickPanel<Mode, Self>::Keep() {
    auto bag = Mode::Bag();
    if (!rlCard || !bag) return;
    if (!bag->GetNewCard(rlCard)) {
        // The run refused the card. The listeners are untouched, so the player can select another
        // card or give up.
        ReminderUI::GetInstance()->InitReminderUI("Tid_1165", "", nullptr);
        return;
    }
    // Only now, with the card in the deck, are the clicks removed; a press during the effect could
    // otherwise add another card.
    RemoveListeners();
    eventparts::ToastCardGained(rlCard);
    AddEffect([] {
        eventparts::RemoveEffect("CardObtainTX");
        // Despite its name this also ends a successful pick, since marking the port and closing
        // the panels are the same in both cases.
        Self::GetInstance()->GiveUpEvent();
        Mode::GetFrame()->ExecuteEvent();
    });
}

template <class Mode, class Self> void CardPickPanel<Mode, Self>::RemoveListeners() {
    // Goes over six slots even for the two-card view; Detach passes over names the view doesn't
    // have.
    for (int i = 1; i <= 6; ++i) eventparts::Detach(extractBag, "playercard_" + std::to_string(i));
    Mode::GetFrame()->RemoveListeners();
}

template <class Mode, class Self> void CardPickPanel<Mode, Self>::AddEffect(Global::CallBack callback) {
    eventparts::PlayObtainEffect(rlCard, std::move(callback));
}

template <class Mode, class Self> void CardPickPanel<Mode, Self>::GiveUpEvent() {
    // Marked before the redraw, so Redraw runs with the event already done and its panels closed.
    Mode::MarkDone();
    DestroyPanel();
    Mode::Redraw();
}

template <class Mode, class Self> void CardPickPanel<Mode, Self>::DestroyPanel() {
    auto frame = Mode::GetFrame();
    frame->CloseEventPanels(1);
    frame->DestroyPanel();
}

// The bodies are in this .cpp, so a further twin needs its own line here to link.
template class CardPickPanel<StreetRun, SwithOneByTwoUI>;
template class CardPickPanel<TrialRun, SeaCardSwithCardUI>;
