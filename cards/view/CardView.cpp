#include "cards/view/CardView.h"

#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"

REGISTER_COMPONENT(CardView);

namespace {
void Light(eng::GameObject* face, bool on) {
    if (!face) return;
    if (eng::GameObject* l = face->FindDeep("light")) l->SetActive(on);
}
}  // namespace

void CardView::RefreshCardView(const std::shared_ptr<RogueLikeCard>& c) {
    card = c;
    if (!c || !gameObject()) return;
    if (eng::GameObject* n = gameObject()->FindDeep("name"))
        if (auto* t = n->GetComponent<eng::Text>()) t->SetText(LanguageUtil::get(c->GetConf().name));
}

void CardView::SelecteState() { Light(gameObject(), true); }

void CardView::HideSelectedState() { Light(gameObject(), false); }
