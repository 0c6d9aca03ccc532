/*
 * Shows the backpack's gems, twelve to a page, and gives one to the girl. RefreshGems rebuilds
 * gems from the treasure bag and draws the page, and a tapped cell opens GirlGiftComfirm with a
 * copy of its gem. Give takes that gem from the backpack, raises the friendliness, refreshes the
 * list and closes the menu before the reply plays. A tap finds its gem from the cell number and
 * currentPage, so the drawn page has to match gems.
 */
#include "story/girls/SendGirlGift.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/cards/CardParts.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/Girl.h"
#include "story/GirlUI.h"
#include "story/girls/GirlGiftDialog.h"

namespace eng {
REGISTER_COMPONENT(SendGirlGift);
REGISTER_COMPONENT(GirlGiftComfirm);
}  // namespace eng

namespace {
void OnTap(eng::GameObject* g, std::function<void()> handler) {
    if (!g) return;
    if (auto* b = g->GetComponent<eng::Button>()) {
        b->onClick.Clear();
        b->onClick.Add(std::move(handler));
    }
}
}  // namespace

// Cells count from 0: Cell(3, "icon") looks for "cell3/icon". A missing one is logged and comes
// back null, which callers have to expect.
eng::GameObject* SendGirlGift::Cell(int i, const char* child) const {
    const std::string path = "cell" + std::to_string(i) + (child ? std::string("/") + child : std::string());
    eng::GameObject* g = gameObject()->FindChild(path);
    if (!g) tLog::LogError("UI resource " + GirlGiftDialog::PanelPath + ": giftBox has no \"" + path + "\"", "");
    return g;
}

void SendGirlGift::Start() {
    // Set before RefreshGems, whose page drawing already asks this atlas for pictures.
    iconMgr = GetComponent<PreciousIconManager>();
    RefreshGems();
    eng::Ref<SendGirlGift> self = this;
    for (int i = 0; i < pageCount; ++i)
        OnTap(Cell(i), [self, i] {
            SendGirlGift* s = self.get();
            if (!s) return;
            // Worked out at tap time, so the handler follows page turns: cell 3 on page index 1 is
            // gem 3 + 1 * 12 = 15. An empty cell lands past the end and is ignored.
            const size_t at = static_cast<size_t>(i) + static_cast<size_t>(s->currentPage) * pageCount;
            if (at < s->gems.size()) GirlGiftComfirm::ShowWithGift(s->gems[at], s);
        });
    OnTap(gameObject()->FindChild("leftBtn"), [self] {
        if (SendGirlGift* s = self.get()) s->PrevPage();
    });
    OnTap(gameObject()->FindChild("rightBtn"), [self] {
        if (SendGirlGift* s = self.get()) s->NextPage();
    });
}

void SendGirlGift::RefreshGems() {
    gems.clear();
    if (Grid::userData)
        for (const std::string& id : Grid::userData->backpack.treasureBag) {
            if (auto row = GemConf::ById(id)) gems.push_back(std::move(*row));
            else tLog::LogError("girl's gifts: gem \"" + id + "\" has no row in table \"gem\"; left out", "");
        }
    // Rounds up: 12 gems make (12 + 11) / 12 = 1 page, 13 make 2, and none make 0.
    totalPage = static_cast<int>((gems.size() + pageCount - 1) / pageCount);
    if (eng::GameObject* t = gameObject()->FindChild("pageText")) pageText = t->GetComponent<eng::Text>();
    // Giving the only gem of the last page leaves currentPage past the end: from 13 gems at index
    // 1 down to 12, totalPage becomes 1 and the list steps back to index 0. pageText is looked up
    // first because WriteLabel writes to it.
    if (currentPage >= totalPage) {
        currentPage = std::max(currentPage - 1, 0);
        WriteLabel();
    }
    UpdatePage();
}

void SendGirlGift::UpdatePage() {
    for (int i = 0; i < pageCount; ++i) {
        if (eng::GameObject* s = Cell(i, "select")) s->SetActive(false);
        eng::GameObject* icon = Cell(i, "icon");
        if (!icon) continue;
        const size_t at = static_cast<size_t>(i) + static_cast<size_t>(currentPage) * pageCount;
        // A cell past the last gem loses only its icon; the cell itself stays.
        icon->SetActive(at < gems.size());
        if (at < gems.size())
            if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(Get(gems[at].icon));
    }
}

void SendGirlGift::PrevPage() {
    if (currentPage <= 0) return;
    --currentPage;
    UpdatePage();
    WriteLabel();
}

void SendGirlGift::NextPage() {
    // On an empty list totalPage - 1 is -1, so the page does not turn there either.
    if (currentPage >= totalPage - 1) return;
    ++currentPage;
    UpdatePage();
    WriteLabel();
}

void SendGirlGift::WriteLabel() {
    if (eng::Text* t = pageText.get()) t->SetText(std::to_string(currentPage + 1) + "/" + std::to_string(totalPage));
}

std::shared_ptr<eng::Sprite> SendGirlGift::Get(const std::string& name) const {
    if (PreciousIconManager* atlas = iconMgr.get())
        if (auto s = atlas->Get(name)) return s;
    return eng::Resources::LoadSprite("Sprites/icon/gem/" + name);
}

// gem is copied because RefreshGems clears the vector it comes from. Both fields have to be set
// before Start runs, as it reads them.
void GirlGiftComfirm::ShowWithGift(const GemConf& gem, SendGirlGift* giftPanel) {
    eng::GameObject* p = UIManager::PushUI(GirlGiftDialog::GiftPath);
    if (!p) return;
    auto* c = p->AddComponent<GirlGiftComfirm>();
    c->gem = gem;
    c->panel = giftPanel;
}

void GirlGiftComfirm::Start() {
    const std::string& P = GirlGiftDialog::GiftPath;
    bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    eng::GameObject* frame = DialogParts::Find(bag, P, "Image0");
    if (eng::GameObject* icon = frame ? frame->FindChild("icon") : nullptr) {
        // Without the list there is no atlas to ask, so the picture comes straight from the gem
        // folder.
        if (auto* img = icon->GetComponent<eng::Image>())
            img->SetSprite(panel ? panel->Get(gem.icon) : eng::Resources::LoadSprite("Sprites/icon/gem/" + gem.icon));
    } else {
        tLog::LogError("UI resource " + P + " has no \"Image0/icon\"", "");
    }
    DialogParts::SetText(bag, P, "nameTxt", gem.name);
    DialogParts::SetText(bag, P, "descTxt", gem.info);
    DialogParts::SetText(bag, P, "rareTxt", gem.GetTypeName());
    eng::Ref<GirlGiftComfirm> self = this;
    OnTap(DialogParts::Find(bag, P, "cancelBtn"), [self] {
        if (GirlGiftComfirm* s = self.get()) UIManager::PopSpecifiedUI(s->gameObject());
    });
    OnTap(DialogParts::Find(bag, P, "reportBtn"), [self] {
        if (GirlGiftComfirm* s = self.get()) s->Give();
    });
}

void GirlGiftComfirm::Give() {
    Girl* girl = GirlUI::GetInstance()->girl();
    if (!girl || !Grid::userData) return;
    // A local copy, because the reply still needs the gem's name after this panel is closed.
    const GemConf given = gem;
    Grid::userData->backpack.DeleteTreasure(given.id);
    const int32_t gain = girl->AddGiftFriendly(given);
    girl->RecordLastTime();
    girl->isSendGift = true;
    // Has to follow DeleteTreasure, or the given gem would be read back into the list.
    if (SendGirlGift* list = panel.get()) list->RefreshGems();
    const GirlConf* gc = girl->GetConf();
    // Closes the box, the menu and this panel: nothing of this component is touched after it.
    GirlUI::ClearGirlUpUI();
    if (!gc) return;
    const std::string& reply = Reply(*gc, gain);
    GirlUI::PlayReply(reply, given.name);
}

// 20 picks loveG, 19 and 10 pick likeG, 9 or less picks kindG. The bounds differ from those for
// finds, where a gain of 5 already earns the like line.
const std::string& GirlGiftComfirm::Reply(const GirlConf& girl, int32_t gain) {
    return gain >= 20 ? girl.loveG : gain >= 10 ? girl.likeG : girl.kindG;
}
