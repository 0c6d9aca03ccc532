/*
 * Runs the ship yard panel: it pages through the offered ships, shows the chosen one's figures and
 * cost, and builds it. Choosing a cell copies the ship into `data`, and RefreshUI derives
 * `requirement` and `needmoney` from it; the checks and the payment use those two. JudegBuild
 * asks, BuildShip repeats the checks and then pays money, pays materials and adds the ship, each
 * failure undoing the steps before it. A ship must therefore be selected and drawn before the
 * build button has meaningful amounts.
 */
#include "port/ancestor/AncestorShipBuildUI.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "data/player/UserData.h"
#include "fleet/ShipYardMainUI.h"
#include "port/CommonUI.h"
#include "port/PortSenceUI.h"
#include "port/TeamInfoUI.h"
#include "port/ancestor/YardList.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"

namespace {

// An unknown equipment id gives an empty text instead of an error.
std::string EquipRank(const std::string& equipId) {
    auto row = EquipConf::ById(equipId);
    return row ? row->e_rank : std::string();
}

// The crew a ship needs at level 1: "minsa" of the level row "1" (else of its grade's first
// level) times the ship's `minsn`.
std::string MinSailors(const ShipConf& ship) {
    auto table = JsonDataManager::getData("upgradego");
    const rows::Json* row = nullptr;
    if (table && table->is_object()) {
        // The plain key wins; for a ship of rank "A" the second try is "A_1".
        for (const std::string& key : {std::string("1"), ship.rank + "_1"})
            if (auto it = table->find(key); it != table->end() && it->is_object()) {
                row = &*it;
                break;
            }
    }
    // The default iterator is only a placeholder for a missing row. The test below has to check
    // row first, because cell may be compared or read only when there is one.
    auto cell = row ? row->find("minsa") : rows::Json::const_iterator{};
    if (!row || cell == row->end() || !cell->is_string()) {
        tLog::LogError("AncestorShipBuildUI: table upgradego has no \"minsa\" for level 1", "");
        return std::to_string(ship.minsn);
    }
    // stoll throws when the text does not start with a number or the number is out of range, and
    // the ship's own figure is then used unmultiplied. It reads leading digits only: "3" with a
    // `minsn` of 20 gives 60, and "2.5" counts as 2.
    try {
        return std::to_string(std::stoll(cell->get<std::string>()) * ship.minsn);
    } catch (...) {
        return std::to_string(ship.minsn);
    }
}

}  // namespace

void AncestorShipBuildUI::Init(std::vector<ShipConf> allShip) {
    eng::GameObject* root = UIManager::PushUI(PanelPath, [] { AncestorShipBuildUI::DestroyInstance(); });
    if (!root) return;
    AncestorShipBuildUI& ui = *GetInstance();
    ui.panel = root;
    ui.bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(root, nullptr, true);
    ui.BackBtn = PortSenceUI::GetInstance()->InitBackBtn();
    ui.allShip = std::move(allShip);
    // Finds the parts and clears the previous cost, so it comes before the buttons are bound and
    // the page is drawn.
    ui.InitData();
    ui.SetButtonScript();
    ui.PageView();
}

void AncestorShipBuildUI::InitData() {
    FindParts();
    requirement.clear();
    needmoney = 0;
}

void AncestorShipBuildUI::SetButtonScript() {
    BindPaging();
    DialogParts::OnClick(bag, PanelPath, "btn", [] { AncestorShipBuildUI::GetInstance()->JudegBuild(); });
    // The ship is read at the time of the click, so the diagram is that of the current selection.
    DialogParts::OnClick(bag, PanelPath, "bgCollider", [] { ShipYardMainUI::InitShipDiagram(AncestorShipBuildUI::GetInstance()->data); });
}

void AncestorShipBuildUI::PageView() {
    ShowPage(PagedList<ShipConf>(allShip, currentPage, yard::kPage), [this](eng::GameObject* item, int i) {
        if (auto* img = item->FindDeep("icon") ? item->FindDeep("icon")->GetComponent<eng::Image>() : nullptr)
            img->SetSprite(GetIcon(pageList[static_cast<size_t>(i)]));
        // The label's own name carries the slot number, so slot 3 looks for "lv_text3".
        yard::SetText(item->FindDeep("lv_text" + std::to_string(i)), "lv 1");
    });
}

void AncestorShipBuildUI::onCellSelected(eng::GameObject* item, int num) {
    if (num < 0 || num >= static_cast<int>(pageList.size())) return;
    // A copy, so turning the page and refilling pageList does not change which ship is built.
    data = pageList[static_cast<size_t>(num)];
    if (eng::GameObject* box = selectBox.get(); box && item) box->transform()->SetPosition(item->transform()->position());
    RefreshUI();
}

std::shared_ptr<eng::Sprite> AncestorShipBuildUI::GetIcon(const ShipConf& ship) {
    return SpritesDataManager::getSprite("icon/shipIcon/" + ship.id);
}

void AncestorShipBuildUI::RefreshUI() {
    eng::GameObject* root = panel.get();
    auto at = [&](const char* name) { return BaseShipUI::Below(root, "info", name); };
    // Cuts the fraction instead of rounding: 120.9 is shown as 120.
    auto whole = [](float v) { return std::to_string(static_cast<int64_t>(v)); };
    yard::SetText(at("hpTxt"), whole(data.edc));
    yard::SetText(at("qualityTxt"), data.rank);
    yard::SetText(at("cabinTxt"), data.cabinnum);
    yard::SetText(at("nameTxt"), LanguageUtil::get(data.name));
    yard::SetText(at("amrTxt"), std::to_string(data.amr));
    yard::SetText(at("infoTxt"), LanguageUtil::get(data.batai == "1" ? "chatId_56" : "chatId_57"));
    yard::SetText(at("yinqingtxt"), EquipRank(data.engine));
    if (auto* img = at("icon") ? at("icon")->GetComponent<eng::Image>() : nullptr) img->SetSprite(GetIcon(data));
    yard::SetText(at("contentTxt"), LanguageUtil::get(data.info));
    yard::SetText(at("minSailorTxt"), MinSailors(data));
    yard::SetSprite(at("quality"), "icon/qualityIcon/" + data.rank);
    yard::SetText(at("shiplv_text"), "LV 1");
    DialogParts::SetText(bag, PanelPath, "moneyTxt", std::to_string(data.price));
    ShowRequirement();
}

void AncestorShipBuildUI::ShowRequirement() {
    // Cleared first because the amounts are added with +=; otherwise each redraw would pile the
    // cost on top of the last one.
    requirement.clear();
    // A requirement text that cannot be parsed leaves the map empty, so no materials are asked
    // for.
    if (auto items = StringUtil::StringToDic(data.requirement))
        for (const auto& [id, n] : *items) requirement[id] += n;
    needmoney = data.price;
    yard::ShowRequirement(panel.get(), requirement);
    DialogParts::SetText(bag, PanelPath, "moneyTxt", std::to_string(needmoney));
}

std::string AncestorShipBuildUI::Refusal() const {
    // Missing user data is reported as missing materials. An empty answer thus also guarantees
    // that Grid::userData is set, which BuildShip relies on when it dereferences it.
    if (!Grid::userData) return "Tid_649";
    const UserData& user = *Grid::userData;
    if (!user.CheckMericalEnough(requirement)) return "Tid_649";
    if (user.GetMoneyNum() < needmoney) return "Tid_648";
    // A bag holding exactly shipBagSpace ships is already full: with space for 10, the tenth ship
    // is accepted and the eleventh refused.
    if (static_cast<int>(user.shipBag.size()) >= Global::shipBagSpace) return "Tid_832";
    return "";
}

void AncestorShipBuildUI::JudegBuild() {
    // The refusal comes before the question, so the player is never asked about a ship that cannot
    // be built at that moment.
    if (std::string no = Refusal(); !no.empty()) return CommonUI::ReminderUIShow(no);
    std::string ask = LanguageUtil::get("chatId_187");
    StringUtil::ReplaceAll(ask, "{name}", LanguageUtil::get(data.name));
    JudgeUI::GetInstance()->InitJudgeUI([] { AncestorShipBuildUI::GetInstance()->BuildShip(); }, ask);
}

void AncestorShipBuildUI::BuildShip() {
    auto closeJudge = [] {
        if (JudgeUI::HasInstance()) JudgeUI::GetInstance()->DestroyJudgeUI();
    };
    // Checked again on yes: the world may have moved since the question.
    if (std::string no = Refusal(); !no.empty()) {
        closeJudge();
        return CommonUI::ReminderUIShow(no);
    }
    UserData& user = *Grid::userData;
    // Money goes first, and at this point a failure has nothing to undo.
    if (!user.ChangeMoney(-needmoney, true)) {
        closeJudge();
        return CommonUI::ReminderUIShow("Tid_648");
    }
    if (!user.ChangeMaterialByList(requirement)) {
        // Only the money has been taken so far, so only the money goes back.
        user.ForceChangeMoney(needmoney);
        closeJudge();
        return CommonUI::ReminderUIShow("Tid_649");
    }
    if (!user.AddShipToShipBag(data.id, false, true)) {
        // Paid, but the ship could not be made: everything goes back.
        user.ForceChangeMoney(needmoney);
        user.AddMaterialByDic(requirement, true);
        closeJudge();
        return CommonUI::ReminderUIShow("Tid_832");
    }
    closeJudge();
    BaseShipUI::AddBuildEffect([] {
        // The same line is spoken either way; the check only avoids fetching an instance after the
        // panel has closed.
        if (AncestorShipBuildUI::HasInstance()) AncestorShipBuildUI::GetInstance()->ShowDiag();
        else NpcChatControl::ShowNpcChat("Tid_779");
    });
    // Comes after the ship is added, so both the cost display and the fleet bar read the new
    // state.
    RefreshInfo();
    Global::NewShip = true;
    AudioUtil::PlaySound("repair");
}

void AncestorShipBuildUI::RefreshInfo() {
    ShowRequirement();
    // When the fleet bar is not shown this has no effect, because Refresh returns early without a
    // panel.
    TeamInfoUI::GetInstance()->Refresh();
}

void AncestorShipBuildUI::ShowDiag() { NpcChatControl::ShowNpcChat("Tid_779"); }
