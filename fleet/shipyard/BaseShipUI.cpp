/*
 * Shared working of the shipyard's list panels: it pages ships through a fixed set of cells, shows
 * the selected ship with its requirement, and runs a purchase. FindCommonParts has to come first,
 * because the other methods work on the bag and parts it finds. PageView fills the cells through
 * updateCell and selects the first, which sets `data` and calls the derived RefreshUI. A purchase
 * runs from Ask through the confirmation to BuildOver, which calls the derived DoBuild and, if
 * that set `built`, plays the effect and ends in BuildSuccess.
 */
#include "fleet/shipyard/BaseShipUI.h"

#include <charconv>

#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "fleet/shipyard/NumberText.h"
#include "fleet/shipyard/ShipItemUI.h"
#include "port/CommonUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/EffectAutoDestoryWhenOver.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string kSpritesPrefix = "Sprites/";
}

eng::GameObject* BaseShipUI::Below(eng::GameObject* root, const std::string& parent, const std::string& child) {
    eng::GameObject* p = root ? root->FindDeep(parent) : nullptr;
    return p ? p->FindDeep(child) : nullptr;
}

void BaseShipUI::SetText(eng::GameObject* g, const std::string& text) {
    if (auto* t = g ? g->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}

void BaseShipUI::SetSprite(eng::GameObject* g, const std::string& path) {
    auto* img = g ? g->GetComponent<eng::Image>() : nullptr;
    if (!img) return;
    // Sprites are asked for relative to "Sprites/", so "Sprites/icon/a" and "icon/a" reach
    // getSprite as the same path. Searching backwards from position 0 matches the prefix only at
    // the very start.
    const bool prefixed = path.rfind(kSpritesPrefix, 0) == 0;
    img->SetSprite(SpritesDataManager::getSprite(prefixed ? path.substr(kSpritesPrefix.size()) : path));
}

void BaseShipUI::SetUsable(eng::GameObject* button, bool usable) {
    if (auto* b = button ? button->GetComponent<eng::Button>() : nullptr) b->interactable = usable;
}

// Returns text ids, not texts. CheckCost yields only 0, 1 and 2, so 3 and 4 are left to the checks
// that callers hand to Ask.
std::string BaseShipUI::CodeText(int code, bool levelUp) {
    switch (code) {
        case 1: return "Tid_649";
        case 2: return "Tid_648";
        case 3: return levelUp ? "Tid_655" : "Tid_650";
        case 4: return "Tid_747";
        default: return "";
    }
}

std::string BaseShipUI::ShowK(int64_t number) { return NumberText::ShowK(number); }

int BaseShipUI::FleetIndex(const Ship& ship) {
    if (!Grid::userData) return -1;
    const auto& ships = Grid::userData->team.ships;
    for (size_t i = 0; i < ships.size(); ++i)
        if (ships[i].get() == &ship) return static_cast<int>(i);
    return -1;
}

void BaseShipUI::FindCommonParts(const std::string& path) {
    panelPath = path;
    bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    Content = DialogParts::Find(bag, panelPath, "content");
    PageFilePanel = DialogParts::Find(bag, panelPath, "PageFile");
    selectBox = DialogParts::Find(bag, panelPath, "selectBox");
    topBtn = DialogParts::Find(bag, panelPath, "topBtn");
    nextBtn = DialogParts::Find(bag, panelPath, "nextBtn");
    commonButton = DialogParts::Find(bag, panelPath, "btn");
    // Looked for below the action button only, so a label of the same name elsewhere in the panel
    // is not taken. ReadPrice gets the amount from this text; without the label there is no price
    // to read.
    if (eng::GameObject* b = commonButton.get()) needMoney = b->FindDeep("moneyTxt");
    if (!needMoney) tLog::LogError("UI resource " + panelPath + ": the action button has no part \"moneyTxt\"", "");
}

eng::GameObject* BaseShipUI::Detail(const std::string& name) const {
    // The ship panels keep their figures apart from the requirement slots, which have icons too.
    if (eng::GameObject* g = Below(gameObject(), "info", name)) return g;
    return Content ? Content->FindDeep(name) : nullptr;
}

eng::GameObject* BaseShipUI::Cell(int i) const {
    eng::GameObject* page = PageFilePanel.get();
    return page ? page->FindDeep("item" + std::to_string(i)) : nullptr;
}

void BaseShipUI::setCommonButton(const std::string& name, std::function<void()> call) {
    eng::GameObject* b = commonButton.get();
    if (!b) return;
    // Adds a handler and removes none: calling this twice makes one click run both calls.
    if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Add(std::move(call));
    SetText(b->FindDeep("Tid_009"), LanguageUtil::get(name));
}

void BaseShipUI::setBgCollider(std::function<void()> call) {
    if (auto* button = bgCollider ? bgCollider->GetComponent<eng::Button>() : nullptr) button->onClick.Add(std::move(call));
}

void BaseShipUI::InitTidTxt() {
    DialogParts::SetText(bag, panelPath, "titleTxt", LanguageUtil::get("Tid_411"));
    ReplaceTidLabels(8);
}

void BaseShipUI::ReplaceTidLabels(int upTo) {
    eng::GameObject* content = Content.get();
    if (!content) return;
    for (int d = 1; d <= upTo; ++d) {
        // The fixed "00" suits one digit only: 8 gives "Tid_008", but 10 would give "Tid_0010".
        eng::GameObject* label = content->FindDeep("Tid_00" + std::to_string(d));
        auto* t = label ? label->GetComponent<eng::Text>() : nullptr;
        // The label's own text serves as the id, so this is for one run per panel; a second would
        // hand the translated text to the lookup as if it were an id.
        if (t) t->SetText(LanguageUtil::get(t->text()));
    }
}

// Needs the bag and Content from FindCommonParts, since Detail falls back on Content. Until this
// has run, bgCollider is unset and setBgCollider does nothing.
void BaseShipUI::FindShipDetails() {
    bgCollider = DialogParts::Find(bag, panelPath, "bgCollider");
    qualityTxt = Detail("qualityTxt");
    cabinTxt = Detail("cabinTxt");
    yinqingtxt = Detail("yinqingtxt");
    infoTxt = Detail("infoTxt");
    hpTxt = Detail("hpTxt");
    amrTxt = Detail("amrTxt");
    minSailorTxt = Detail("minSailorTxt");
    contentTxt = Detail("contentTxt");
    nameTxt = Detail("nameTxt");
    icon = Detail("icon");
    quality = Detail("quality");
}

std::vector<StringUtil::ItemEntry> BaseShipUI::Items(const std::string& requirement) {
    if (requirement.empty()) return {};
    return StringUtil::StringToItems(requirement).value_or(std::vector<StringUtil::ItemEntry>{});
}

void BaseShipUI::initRequirement(const std::string& requirement) {
    std::optional<std::vector<StringUtil::ItemEntry>> items;
    if (!requirement.empty()) items = StringUtil::StringToItems(requirement);
    // With two entries, item0 and item1 are filled and item2 to item5 switched off; with eight,
    // the first six are shown. An empty or unreadable requirement gives 0 and hides all slots.
    const size_t shown = items ? std::min<size_t>(items->size(), kRequirementSlots) : 0;
    for (int i = 0; i < kRequirementSlots; ++i) {
        eng::GameObject* slot = Content ? Content->FindDeep("item" + std::to_string(i)) : nullptr;
        if (!slot) continue;
        slot->SetActive(static_cast<size_t>(i) < shown);
        if (static_cast<size_t>(i) >= shown) continue;
        const StringUtil::ItemEntry& e = (*items)[static_cast<size_t>(i)];
        const int64_t held = Grid::userData ? Grid::userData->GetMaterialNum(e.itemId) : 0;
        SetSprite(slot->FindDeep("icon"), "icon/materialIcon/" + e.itemId);
        SetText(slot->FindDeep("numTxt"), "/" + ShowK(held));
        if (auto* t = slot->FindDeep("needNumTxt") ? slot->FindDeep("needNumTxt")->GetComponent<eng::Text>() : nullptr) {
            t->SetText(std::to_string(e.num));
            // Holding exactly the needed amount is enough: 5 of 5 is green, 4 of 5 red.
            t->color = held < e.num ? Global::InsufficentRed : eng::Color(0, 1, 0, 1);
        }
    }
}

void BaseShipUI::PageView() {
    const PageState& p = *paging;
    if (p.TotalCount == 0) return;
    for (int i = 0; i < p.PageSize; ++i) {
        // PageIndex counts from 0. With 10 ships and 8 cells, page 1 covers indices 8 to 15: cells
        // 0 and 1 show ships 8 and 9, and the other six are hidden.
        const int index = p.PageIndex * p.PageSize + i;
        updateCell(index, i, index >= p.TotalCount);
    }
    // Has to follow the loop, because updateCell leaves `data` on the last ship it filled. In a
    // page showing ships 8 and 9 it would stay on 9; this sets it to 8 and refreshes the details
    // to match.
    setDefaultSelection();
    if (eng::GameObject* t = topBtn.get()) t->SetActive(p.HasPreviousPage());
    if (eng::GameObject* n = nextBtn.get()) n->SetActive(p.HasNextPage());
}

void BaseShipUI::setDefaultSelection() {
    if (eng::GameObject* first = Cell(0)) onCellSelected(first);
}

void BaseShipUI::ToPrevPage() {
    if (!paging->HasPreviousPage()) return;
    --paging->PageIndex;
    PageView();
}

void BaseShipUI::ToNextPage() {
    if (!paging->HasNextPage()) return;
    ++paging->PageIndex;
    PageView();
}

void BaseShipUI::setListener() {
    // The handlers below add up, so a second pass would make one tap turn two pages. The flag is
    // set at once, so the cells and page buttons must already be found when this is first called.
    if (listening) return;
    listening = true;
    eng::Ref<BaseShipUI> me(this);
    for (int i = 0; i < kPageSize; ++i)
        if (eng::GameObject* cell = Cell(i))
            if (auto* button = cell->GetComponent<eng::Button>()) {
                // Held as references and tested on the tap, as the handler may be called when the
                // panel or the cell is gone.
                eng::Ref<eng::GameObject> c(cell);
                button->onClick.Add([me, c] {
                    if (me && c) me->onCellSelected(c.get());
                });
            }
    if (auto* b = topBtn ? topBtn->GetComponent<eng::Button>() : nullptr) b->onClick.Add([me] {
            if (me) me->ToPrevPage();
        });
    if (auto* b = nextBtn ? nextBtn->GetComponent<eng::Button>() : nullptr) b->onClick.Add([me] {
            if (me) me->ToNextPage();
        });
}

void BaseShipUI::MoveSelectBox(eng::GameObject* item) {
    // World position, so the box and the cell need not share a parent.
    if (eng::GameObject* box = selectBox.get(); box && item) box->transform()->SetPosition(item->transform()->position());
}

void BaseShipUI::onCellSelected(eng::GameObject* item) {
    if (!item) return;
    auto* cell = item->GetComponent<ShipItemUI>();
    if (!cell || !cell->data) return;
    // Set before RefreshUI, so the derived panel draws the new selection. A cell that carries no
    // ship returns above and leaves the old selection in place.
    data = cell->data;
    RefreshUI();
    MoveSelectBox(item);
}

void BaseShipUI::updateCell(int index, int i, bool isNull) {
    eng::GameObject* cell = Cell(i);
    if (!cell) return;
    cell->SetActive(!isNull);
    if (isNull) return;
    const std::shared_ptr<Ship>* entry = dataArray.At(index);
    if (!entry || !*entry) return;
    data = *entry;
    SetText(cell->FindDeep("lv_text" + std::to_string(i)), "LV " + std::to_string(data->lv));
    // Made on the cell's first use and reused on later pages. onCellSelected reads the ship from
    // this component, so it must be given the new one on every fill.
    auto* item = cell->GetComponent<ShipItemUI>();
    if (!item) item = cell->AddComponent<ShipItemUI>();
    item->setData(cell, data);
    ShowFlagshipMarker(cell, i, *data);
}

void BaseShipUI::ShowFlagshipMarker(eng::GameObject* cell, int i, const Ship& ship) {
    const int at = FleetIndex(ship);
    // A ship outside the fleet gives -1, which must not count as a match should the stored
    // flagship index be -1 as well.
    const bool flagship = at >= 0 && Grid::userData && at == Grid::userData->team.ultimateShipIndex;
    // One marker per cell, made the first time the cell shows the flagship and then only switched.
    eng::GameObject* marker = cell->FindChild("selfItem");
    if (!flagship) {
        if (marker) marker->SetActive(false);
        return;
    }
    if (!marker) {
        marker = eng::Resources::Instantiate("Prefabs/UI/Common/Map/selfItem", cell->transform());
        if (!marker) return;
        // This is the name FindChild looks for above; without it the next refresh could miss the
        // marker and make another.
        marker->name = "selfItem";
        selfItem = marker;
        const eng::GameObject* bg = cell->FindDeep("lv_bg" + std::to_string(i));
        const float y = bg ? bg->transform()->localPosition().y : 0.0f;
        // A tenth further out than the level background: at y = 50 the marker sits at 55, at -40
        // it sits at -44. Without a background it stays at 0.
        marker->transform()->SetLocalPosition({0, 1.1f * y, 0});
    }
    marker->SetActive(true);
}

std::optional<int64_t> BaseShipUI::ReadPrice() const {
    auto* t = needMoney ? needMoney->GetComponent<eng::Text>() : nullptr;
    const std::string s = t ? t->text() : std::string();
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that does not fit, so `end` must reach the end of
    // the text: "1200" passes, while "1200g", "1.2K", "+5", a negative number, an empty text and
    // one too large for 64 bits are refused. The price label must therefore hold plain digits.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < 0) {
        tLog::LogError("UI resource " + panelPath + ": the price \"" + s + "\" is no whole number; nothing done", "");
        return std::nullopt;
    }
    return v;
}

int64_t BaseShipUI::RequirementMoney(const std::vector<StringUtil::ItemEntry>& items) {
    int64_t sum = 0;
    // Entries with a zero or negative amount are passed over, so they cannot lower the total: 200
    // and 300 of the money item give 500.
    for (const auto& e : items)
        if (e.itemId == Global::MoneyItemID && e.num > 0) sum += e.num;
    return sum;
}

namespace {
// UserData takes items as tables of strings, so an amount of 5 is passed as "5".
std::vector<UserData::ItemTable> Tables(const std::vector<StringUtil::ItemEntry>& items) {
    std::vector<UserData::ItemTable> out;
    for (const auto& e : items) out.push_back({{"itemId", e.itemId}, {"num", std::to_string(e.num)}});
    return out;
}
}  // namespace

int BaseShipUI::CheckCost(const std::vector<StringUtil::ItemEntry>& items, int64_t price) {
    if (!Grid::userData) return 1;
    const UserData& user = *Grid::userData;
    // Materials come before money, so a player short of both is told 1. Missing user data also
    // counts as 1.
    if (!user.checkMericalEnough(Tables(items))) return 1;
    // The price and the requirement's own money must be covered together: a price of 500 with 200
    // in the requirement needs 700, so 699 gives 2 and 700 passes.
    if (user.GetMoneyNum() < price + RequirementMoney(items)) return 2;
    return 0;
}

bool BaseShipUI::Pay(const std::vector<StringUtil::ItemEntry>& items, int64_t price) {
    if (!Grid::userData || CheckCost(items, price) != 0) return false;
    UserData& user = *Grid::userData;
    // The whole requirement is paid here, its money entries included. That is why the next step
    // charges the price alone, and why the way back returns money entries separately from
    // materials.
    if (!user.ChangeMaterialByList(Tables(items), true)) return false;
    if (!user.ChangeMoney(-price, true)) {
        // Checked above, so only a broken state lands here: the materials go back.
        for (const auto& e : items)
            if (e.itemId == Global::MoneyItemID) user.ForceChangeMoney(e.num);
            else user.ChangeMaterialNum(e.itemId, e.num, true);
        return false;
    }
    return true;
}

void BaseShipUI::Ask(std::function<int()> check, const std::string& question, bool levelUp) {
    levelUpCodes = levelUp;
    // A missing check counts as a data error and ends quietly, so no question is asked without
    // one.
    const int code = check ? check() : -1;
    if (code < 0) return;  // a data error, already said
    if (code != 0) return CommonUI::ReminderUIShow(CodeText(code, levelUp));
    // Kept for BuildOver, which runs it again on yes. It is stored only after the first run
    // passed, and before the question can be answered.
    recheck = std::move(check);
    eng::Ref<BaseShipUI> me(this);
    JudgeUI::GetInstance()->InitJudgeUI([me] {
        if (me) me->BuildOver();
    }, question);
}

void BaseShipUI::BuildOver() {
    auto closeJudge = [] {
        if (JudgeUI::HasInstance()) JudgeUI::GetInstance()->DestroyJudgeUI();
    };
    // Checked again on yes: the money or the bag may have changed since the question.
    const int code = recheck ? recheck() : 0;
    // A negative code closes the question without a message, as the check has already reported it;
    // a positive one also tells the player why.
    if (code != 0) {
        closeJudge();
        if (code > 0) CommonUI::ReminderUIShow(CodeText(code, levelUpCodes));
        return;
    }
    // Cleared first, so a true left from an earlier purchase cannot play the effect for one that
    // failed. DoBuild must set it once it has paid and granted.
    built = false;
    DoBuild();
    closeJudge();
    if (!built) return;
    eng::Ref<BaseShipUI> me(this);
    // BuildSuccess waits for the effect to end, by which time the payment is already made. The
    // panel may have been closed meanwhile, hence the test.
    AddBuildEffect([me] {
        if (me) me->BuildSuccess();
    });
    AudioUtil::PlaySound("repair");
}

void BaseShipUI::AddBuildEffect(Global::CallBack callback) {
    eng::GameObject* effect = UIManager::PushUI("Port/ShipYard/ShipBuilding");
    if (!effect) {
        // Without the effect panel the callback runs at once, so a paid build still reaches
        // BuildSuccess.
        if (callback) callback();
        return;
    }
    effect->AddComponent<EffectAutoDestoryWhenOver>()->InitData("ShipBuilding", std::move(callback), 1, true);
}

void BaseShipUI::buildShowChat(const std::vector<std::string>& textIds) {
    // The lists below have three entries each, one for each line of the talk. Fewer texts play
    // nothing, and those after the third are not used.
    if (textIds.size() < 3) return;
    NpcChatControl::PlayNpcChat(std::vector<std::string>{"9999", "6001", "9999"}, std::vector<int>{1, 2, 1},
                                std::vector<std::string>{"9000", "chatId_15", "9000"},
                                std::vector<std::string>{textIds[0], textIds[1], textIds[2]}, 420, "", "", nullptr, false, 0);
}

void BaseShipUI::ShowShipDetails(const Ship& ship) {
    const ShipConf& c = ship.shipConf;
    SetText(hpTxt.get(), NumberText::Plain(c.edc));
    SetText(amrTxt.get(), std::to_string(c.amr));
    SetText(qualityTxt.get(), LanguageUtil::get(c.rank));
    SetText(cabinTxt.get(), c.cabinnum);
    SetText(nameTxt.get(), LanguageUtil::get(c.name));
    SetText(contentTxt.get(), LanguageUtil::get(c.info));
    SetText(infoTxt.get(), LanguageUtil::get(c.batai == "1" ? "chatId_56" : "chatId_57"));
    std::string engineRank;
    // The ship's row holds only the engine's id; the rank shown comes from the "equip" table. A
    // missing row or an "e_rank" that is not a string leaves the rank empty, which is logged and
    // shown as a blank.
    if (auto row = JsonDataManager::getDataById("equip", c.engine); row && row->is_object())
        if (auto it = row->find("e_rank"); it != row->end() && it->is_string()) engineRank = it->get<std::string>();
    if (engineRank.empty()) tLog::LogError("BaseShipUI: no engine row \"" + c.engine + "\" for ship " + c.id, "");
    SetText(yinqingtxt.get(), engineRank.empty() ? "" : LanguageUtil::get(engineRank));
    SetSprite(icon.get(), "icon/shipIcon/" + c.id);
    SetSprite(quality.get(), "icon/qualityIcon/" + c.rank);
    int64_t minsa = 0;
    bool read = false;
    // The minimum crew is a base figure, stored as text in row "1", times the ship's own minsn: a
    // base of 3 and a minsn of 20 show 60. If the row or the field is missing the base stays 0,
    // and 0 is shown after the error line.
    if (auto row = JsonDataManager::getDataById("upgradego", std::string("1")); row && row->is_object())
        if (auto it = row->find("minsa"); it != row->end() && it->is_string()) {
            const std::string& s = it->get_ref<const std::string&>();
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), minsa);
            read = ec == std::errc() && end == s.data() + s.size();
        }
    if (!read) tLog::LogError("BaseShipUI: table upgradego has no whole \"minsa\" in row \"1\"", "");
    SetText(minSailorTxt.get(), std::to_string(minsa * c.minsn));
}
