/*
 * Paints one card onto a face object and switches its selection light. Painting and both light
 * calls go through SetUp first, so it does not matter whether Awake has run yet. SetUp does its
 * work once, and later paints reuse the same part bag and atlas.
 */
#include "cards/view/CardView.h"

#include <map>

#include "cards/view/CardFaceParts.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(CardView);

void CardView::Awake() { SetUp(); }

void CardView::SetUp() {
    // Without a game object the flag stays unset, so a later call can still do the set-up.
    if (setUp_ || !gameObject()) return;
    setUp_ = true;
    cardpanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, false);
    cardIconManager = cardface::MainCardAtlas();
}

void CardView::RefreshCardView(const std::shared_ptr<RogueLikeCard>& shown) {
    SetUp();
    card = shown;
    // A null card is stored, but the face keeps the look it had.
    if (!card) return;
    const RogueLikeCardConf& conf = card->GetConf();
    auto part = [this](const std::string& name) { return cardface::Part(cardpanelBag, name, gameObject()); };

    cardface::PaintName(part("name"), conf.name, card->lvup);
    if (eng::GameObject* star = part("Star")) star->SetActive(card->lvup);

    std::string box, back;
    if (cardface::FrameFor(conf.rare, box, back)) {
        cardface::SetSprite(part("cardbox"), cardIconManager, box);
        cardface::SetSprite(part("cardback"), cardIconManager, back);
    }
    // The numbers do not run in step: job "2" takes cardbattle_0 and "4" takes cardbattle_2. A job
    // outside the table leaves the icon unchanged.
    static const std::map<std::string, const char*> kJobs = {
        {"1", "cardbattle_1"}, {"2", "cardbattle_0"}, {"3", "cardbattle_4"}, {"4", "cardbattle_2"}};
    if (auto job = kJobs.find(conf.job); job != kJobs.end()) cardface::SetSprite(part("job"), cardIconManager, job->second);

    cardface::SetText(part("def_text"), std::to_string(conf.def));
    cardface::SetText(part("cost_text"), std::to_string(conf.cost));
    cardface::SetText(part("cardtext"), conf.skill ? conf.skill->skill : std::string());
    cardface::SetText(part("atk_text"), std::to_string(conf.atk));
    cardface::SetSprite(part("cardnpc"), cardIconManager, conf.id);
}

void CardView::SelecteState() {
    SetUp();
    if (eng::GameObject* light = cardface::Part(cardpanelBag, "light", gameObject())) light->SetActive(true);
}

void CardView::HideSelectedState() {
    SetUp();
    if (eng::GameObject* light = cardface::Part(cardpanelBag, "light", gameObject())) light->SetActive(false);
}
