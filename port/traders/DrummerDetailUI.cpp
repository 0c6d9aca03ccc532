/*
 * Runs a fish-for-material exchange in which clicks only build up an offer and the player's
 * holdings change at the very end. InitUI opens the panel, InitData fills one fish per material
 * and reads its stock, and SetScripts binds the buttons. A row click moves one fish from
 * `remaining` to `given` and is mirrored to other rows of the same fish. Exchange sums the rows,
 * checks the sums against the stock, books them and closes; leaving by the exit button discards
 * the offer.
 */
#include "port/traders/DrummerDetailUI.h"

#include "data/player/UserData.h"
#include "data/rows/items/FishConf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "port/PortSceneManager.h"
#include "port/street/StreetTexts.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"

namespace {
// A missing object, sprite or Image component leaves the icon as it was, so callers can pass
// lookups unchecked.
void SetIcon(eng::GameObject* g, std::shared_ptr<eng::Sprite> sprite) {
    if (!g || !sprite) return;
    if (auto* img = g->GetComponent<eng::Image>()) img->SetSprite(std::move(sprite));
}
}  // namespace

std::shared_ptr<eng::Sprite> DrummerDetailUI::GetMaterialIcon(const std::string& id) { return StreetTexts::MaterialIcon(id); }

// The port is checked before the panel is pushed, so without one nothing opens. portConf and
// portInfo must be set before InitData, which reads the materials from them.
void DrummerDetailUI::InitUI() {
    PortSceneManager* port = PortSceneManager::Find();
    if (!port || !port->portInfo) {
        tLog::LogError("DrummerDetailUI: no port scene; no exchange", "");
        return;
    }
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { DrummerDetailUI::DestroyInstance(); });
    if (!panel) return;
    detailUI = panel;
    uiBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    portConf = port->portConf;
    portInfo = port->portInfo;
    InitData();
    SetScripts();
}

// A non-empty list saved on the port wins, so the offer stays the same between visits. Otherwise
// the list comes from portConf and is handed to the port, before any trimming to the four rows.
void DrummerDetailUI::InitData() {
    if (const auto& saved = portInfo->GetMaterials(); saved && !saved->empty()) {
        materials = *saved;
    } else {
        materials = portConf.GetExchangeMaterial().value_or(std::vector<std::string>{});
        portInfo->SetMaterials(materials);
    }
    if (materials.size() != static_cast<size_t>(kRows)) {
        tLog::Log("DrummerDetailUI: port " + portConf.id + " exchanges " + std::to_string(materials.size()) +
                      " materials; the panel shows four rows",
                  "", 1);
        // Only a longer list is changed: six materials become four, while three stay three and the
        // fourth row is hidden below.
        if (materials.size() > static_cast<size_t>(kRows)) materials.resize(kRows);
    }
    fishes.clear();
    // Each row uses two sets of widgets: index i for the fish side and i + 4 for the material
    // side, so row 1 fills FishIcon_1 and FishIcon_5. Shown rows are always the first ones, which
    // keeps indexes into `fishes`, `materials`, `given` and `remaining` equal to the row number.
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i), m = std::to_string(i + kRows);
        const bool shown = i < static_cast<int>(materials.size());
        for (const std::string& part : {"Button_" + n, "FishIcon_" + n, "changeNum_" + n, "hasNum_" + n, "FishIcon_" + m,
                                        "changeNum_" + m, "rateNum_" + m})
            if (eng::GameObject* g = UIHelper::Get(uiBag, part)) g->SetActive(shown);
        given[static_cast<size_t>(i)] = 0;
        remaining[static_cast<size_t>(i)] = 0;
        if (!shown) continue;
        const std::string& material = materials[static_cast<size_t>(i)];
        ExchangeFish fish = PortUtil::GetFishByMaterial(material);
        fishes.push_back(fish);
        SetIcon(DialogParts::Find(uiBag, PanelPath, "FishIcon_" + n), SpritesDataManager::getSprite("icon/fish/" + fish.id));
        DialogParts::SetText(uiBag, PanelPath, "changeNum_" + n, "0/");
        // Rows of the same fish each start from the full stock; ChangeOtherFish keeps them level
        // after that. Without user data the stock is 0, so clicks do nothing.
        remaining[static_cast<size_t>(i)] = Grid::userData ? Grid::userData->GetFishNum(fish.id) : 0;
        ShowRemaining(i);
        SetIcon(DialogParts::Find(uiBag, PanelPath, "FishIcon_" + m), GetMaterialIcon(material));
        DialogParts::SetText(uiBag, PanelPath, "changeNum_" + m, "0");
        DialogParts::SetText(uiBag, PanelPath, "rateNum_" + m, "x" + std::to_string(fish.rate));
    }
}

void DrummerDetailUI::ShowRemaining(int row) {
    const int left = remaining[static_cast<size_t>(row)];
    if (eng::Text* t = DialogParts::FindText(uiBag, PanelPath, "hasNum_" + std::to_string(row))) {
        t->SetText(std::to_string(left));
        t->color = left == 0 ? Global::InsufficentRed : eng::Color(0, 0, 0, 1);
    }
}

// All four row buttons are bound, even hidden ones. Each handler captures its row by value and
// fetches the instance at the time of the click.
void DrummerDetailUI::SetScripts() {
    for (int i = 0; i < kRows; ++i)
        DialogParts::OnClick(uiBag, PanelPath, "Button_" + std::to_string(i), [i] { DrummerDetailUI::GetInstance()->ClickItem(i); });
    DialogParts::OnClick(uiBag, PanelPath, "exitPortBtn", [] { DrummerDetailUI::GetInstance()->Exit(); });
    DialogParts::OnClick(uiBag, PanelPath, "supplyBtn", [] { DrummerDetailUI::GetInstance()->Exchange(); });
}

void DrummerDetailUI::ClickItem(int row) {
    if (row >= 0 && row < kRows) RefreshByFish(row);
}

// Gives one more fish from a row. With a stock of 5 and a rate of 3, two clicks leave given 2 and
// remaining 3, and show "2/" beside the fish and "6" beside the material. A row beyond `fishes` or
// with no stock left is ignored.
void DrummerDetailUI::RefreshByFish(int row) {
    if (row >= static_cast<int>(fishes.size())) return;
    const auto r = static_cast<size_t>(row);
    hasNum = remaining[r];
    if (hasNum == 0) return;
    changeNum = ++given[r];
    hasNum = --remaining[r];
    rate = fishes[r].rate;
    DialogParts::SetText(uiBag, PanelPath, "changeNum_" + std::to_string(row), std::to_string(changeNum) + "/");
    ShowRemaining(row);
    DialogParts::SetText(uiBag, PanelPath, "changeNum_" + std::to_string(row + kRows), std::to_string(changeNum * rate));
    ChangeOtherFish(row);
}

// Copies the clicked row's remaining count to the other rows of that fish, leaving their `given`
// alone. If rows 0 and 2 share a stock of 5, one click on each leaves 3 in both, so together they
// cannot offer more than was held.
void DrummerDetailUI::ChangeOtherFish(int row) {
    const auto r = static_cast<size_t>(row);
    for (size_t i = 0; i < fishes.size(); ++i) {
        if (i == r || fishes[i].id != fishes[r].id) continue;
        remaining[i] = remaining[r];
        ShowRemaining(static_cast<int>(i));
    }
}

// Summing by id merges rows that share a fish or a material: 2 from one row and 1 from another are
// checked as 3 against the stock. Every fish is checked before the first change, so a refusal
// leaves the holdings untouched. Rows without clicks add 0 and are skipped.
void DrummerDetailUI::Exchange() {
    SaveMap<int32_t> fishSum, materialSum;
    for (size_t i = 0; i < fishes.size(); ++i) {
        fishSum[fishes[i].id] += given[i];
        materialSum[materials[i]] += given[i] * fishes[i].rate;
    }
    if (Grid::userData) {
        UserData& user = *Grid::userData;
        for (const auto& [fish, n] : fishSum)
            if (n > user.GetFishNum(fish)) {
                tLog::LogError("DrummerDetailUI::Exchange: " + std::to_string(n) + " of fish " + fish + " given, " +
                                   std::to_string(user.GetFishNum(fish)) + " held; nothing exchanged",
                               "");
                return Exit();
            }
        // The fish first: the materials are only given for fish really taken.
        for (const auto& [fish, n] : fishSum)
            if (n > 0) user.ChangeFishNum(fish, -n, true);
        for (const auto& [material, n] : materialSum)
            if (n > 0) user.ChangeMaterialNum(material, n);
    }
    Exit();
}

// Popping the panel leads to the close callback given in InitUI, which destroys this instance, so
// nothing here may touch members afterwards.
void DrummerDetailUI::Exit() {
    if (eng::GameObject* p = detailUI.get()) UIManager::PopSpecifiedUI(p);
}
