/*
 * Runs the equipment yard panel, from paging through the offered equipment to paying for a piece.
 * Init takes over the list, finds the parts, binds the buttons and shows a page; choosing a cell
 * copies that row into `equip`, which the figures, the cost display and the purchase all read.
 * Build checks and asks, and the confirmation leads to BuildOver, which pays, adds the equipment
 * and redraws. The parts must be found before paging is bound or a page is shown.
 */
#include "port/ancestor/AncestorEquipBuildUI.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "governance/HeadUI.h"
#include "port/CommonUI.h"
#include "port/PortSenceUI.h"
#include "port/ancestor/YardList.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/PortBuild.h"

namespace {

// One decimal is printed and a trailing ".0" dropped: 12.0 becomes "12", 12.5 stays "12.5".
std::string Shortest(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

// A figure missing from the row reads "0". Whole values go through an integer so that large ones
// are not written with an exponent; others keep up to six significant digits.
std::string Stat(const EquipConf& e, const char* key) {
    auto it = e.e_status.find(key);
    if (it == e.e_status.end()) return "0";
    const float v = it->second;
    if (v == std::trunc(v)) return std::to_string(static_cast<int64_t>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string AncestorEquipBuildUI::SpeedText(const EquipConf& equip) {
    // A zero is caught together with a missing entry, as it would be the divisor below.
    auto it = equip.e_status.find("c_sp");
    if (it == equip.e_status.end() || it->second == 0) return "0";
    const double v = 10000.0 / static_cast<double>(it->second);
    // nearbyint follows the current rounding mode, so nearest-even is set first. With "c_sp" 1600
    // the quotient is 6.25, times ten 62.5, which rounds to 62 and reads "6.2"; with 300 it reads
    // "33.3".
    std::fesetround(FE_TONEAREST);
    return Shortest(std::nearbyint(v * 10.0) / 10.0);  // halves to even
}

void AncestorEquipBuildUI::Init(const PortBuild&, std::vector<EquipConf> allEquip) {
    eng::GameObject* root = UIManager::PushUI(PanelPath, [] { AncestorEquipBuildUI::DestroyInstance(); });
    // Without a panel nothing is set up, and the list passed in is dropped.
    if (!root) return;
    AncestorEquipBuildUI& ui = *GetInstance();
    ui.panel = root;
    ui.bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(root, nullptr, true);
    ui.BackBtn = PortSenceUI::GetInstance()->InitBackBtn();
    ui.allEquip = std::move(allEquip);
    ui.InitData();
    ui.SetButtonScript();
    ui.PageView();
}

void AncestorEquipBuildUI::InitData() { FindParts(); }

void AncestorEquipBuildUI::SetButtonScript() {
    BindPaging();
    DialogParts::OnClick(bag, PanelPath, "btn", [] { AncestorEquipBuildUI::GetInstance()->Build(); });
}

void AncestorEquipBuildUI::PageView() {
    std::vector<int> all(allEquip.size());
    // The list is simply 0, 1, 2 and so on; paging then cuts the current page out of it.
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    // Here i is the slot on the page, and pageList turns it into the index in allEquip. Using i
    // directly would be right only for a page that starts at index 0.
    ShowPage(PagedList<int>(all, currentPage, yard::kPage), [this](eng::GameObject* item, int i) {
        if (auto* img = item->FindDeep("icon") ? item->FindDeep("icon")->GetComponent<eng::Image>() : nullptr)
            img->SetSprite(GetIcon(allEquip[static_cast<size_t>(pageList[static_cast<size_t>(i)])]));
    });
}

void AncestorEquipBuildUI::onCellSelected(eng::GameObject* item, int num) {
    // Slots past the end of a short page are ignored, and the earlier selection stays.
    if (num < 0 || num >= static_cast<int>(pageList.size())) return;
    equip.reset();
    // The row is copied into the optional in place, since it cannot be assigned. The selection
    // therefore does not depend on which page is shown later.
    equip.emplace(allEquip[static_cast<size_t>(pageList[static_cast<size_t>(num)])]);
    if (eng::GameObject* box = selectBox.get(); box && item) box->transform()->SetPosition(item->transform()->position());
    RefreshUI();
    ShowRequirement();
}

std::shared_ptr<eng::Sprite> AncestorEquipBuildUI::GetIcon(const EquipConf& equip) {
    return SpritesDataManager::getSprite("icon/AncestorsPendant/" + equip.icon);
}

void AncestorEquipBuildUI::RefreshUI() {
    if (!equip) return;
    const EquipConf& e = *equip;
    eng::GameObject* c = content.get();
    auto at = [&](const std::string& name) { return c ? c->FindChild(name) : nullptr; };
    // A missing icon child, or one without an image, is skipped and the texts are still filled.
    if (auto* img = at("icon") ? at("icon")->GetComponent<eng::Image>() : nullptr) img->SetSprite(GetIcon(e));
    yard::SetText(at("qualityTxt"), e.e_rank);
    yard::SetText(at("hpTxt"), e.e_level);
    yard::SetText(at("nameTxt"), LanguageUtil::get(e.e_name));
    yard::SetText(at("name0"), LanguageUtil::get("Tid_801"));
    yard::SetText(at("num0"), Stat(e, "c_atk"));
    yard::SetText(at("name1"), LanguageUtil::get("Tid_462") + "：");
    yard::SetText(at("num1"), Stat(e, "c_des"));
    yard::SetText(at("name2"), LanguageUtil::get("Tid_166") + "：");
    yard::SetText(at("num2"), Stat(e, "c_rog"));
    yard::SetText(at("name3"), LanguageUtil::get("Tid_164") + "：");
    yard::SetText(at("num3"), SpeedText(e));
    yard::SetText(at("contentTxt"), LanguageUtil::get(e.e_info));
}

// Empty when nothing is selected or the row yields no requirement. The display, the check and the
// payment all call this, so they work from the same amounts.
SaveMap<int32_t> AncestorEquipBuildUI::Requirement() const {
    SaveMap<int32_t> need;
    if (!equip) return need;
    if (auto items = equip->GetRequirement()) need = SaveMap<int32_t>(items->begin(), items->end());
    return need;
}

void AncestorEquipBuildUI::ShowRequirement() {
    yard::ShowRequirement(panel.get(), Requirement());
    DialogParts::SetText(bag, PanelPath, "moneyTxt", std::to_string(equip ? equip->e_price : 0));
}

void AncestorEquipBuildUI::Build() {
    if (!equip) return;
    // Answer 2 means too little money and 1 too few materials; with any other answer the question
    // is asked.
    const int answer = buildAncestorEquip.Build(Requirement(), equip->e_price);
    if (answer == 2) return CommonUI::ReminderUIShow("Tid_648");
    if (answer == 1) return CommonUI::ReminderUIShow("Tid_649");
    std::string ask = LanguageUtil::get("chatId_187");
    StringUtil::ReplaceAll(ask, "{name}", LanguageUtil::get(equip->e_name));
    JudgeUI::GetInstance()->InitJudgeUI([] { AncestorEquipBuildUI::GetInstance()->BuildOver(); }, ask);
}

void AncestorEquipBuildUI::BuildOver() {
    auto closeJudge = [] {
        if (JudgeUI::HasInstance()) JudgeUI::GetInstance()->DestroyJudgeUI();
    };
    // The selection and user data are tested again because the answer arrives later than the
    // question; if either is gone, the dialog just closes.
    if (!Grid::userData || !equip) return closeJudge();
    UserData& user = *Grid::userData;
    // Worked out before any payment, so the materials charged are those of the piece whose price
    // is taken.
    const SaveMap<int32_t> need = Requirement();
    // Both payments must go through; a failed second one gives the first back.
    if (!user.ChangeMoney(-static_cast<int64_t>(equip->e_price), true)) {
        closeJudge();
        return CommonUI::ReminderUIShow("Tid_648");
    }
    if (!user.ChangeMaterialByList(need)) {
        // Returns exactly the price taken above, so a refusal over materials leaves the money as
        // it was.
        user.ForceChangeMoney(equip->e_price);
        closeJudge();
        return CommonUI::ReminderUIShow("Tid_649");
    }
    user.AddEquip(equip->id);
    // Redrawn only after both payments, so the panel reflects what is left.
    ShowRequirement();
    HeadUI::UpdateMoneyUI();
    closeJudge();
    BaseShipUI::AddBuildEffect([] {
        // The callback may run once the panel has closed, so it looks for the instance instead of
        // holding on to this one.
        if (AncestorEquipBuildUI::HasInstance()) AncestorEquipBuildUI::GetInstance()->ShowDialog();
    });
    AudioUtil::PlaySound("repair");
}

void AncestorEquipBuildUI::ShowDialog() { NpcChatControl::PlayNpcChat("else_14", 420, "", "", nullptr, false, 0); }
