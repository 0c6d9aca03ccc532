/*
 * Shows a fleet ship's current level row beside the next one and sells the step between them.
 * RefreshUI loads both rows into upInfo and upInfoNextLv, which JudegLevelUp and levelUp then
 * read, so it has to run again whenever the ship or its level changes. levelUp asks the player
 * through a check that records the cost, and DoBuild pays that recorded cost before it raises the
 * level and redraws. A missing next row turns the button off.
 */
#include "fleet/shipyard/ShipLevelUpUI.h"

#include "data/fleet/FleetHooks.h"
#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "fleet/ShipYardMainUI.h"
#include "fleet/shipyard/NumberText.h"
#include "governance/HeadUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(ShipLevelUpUI);

void ShipLevelUpUI::Awake() {
    std::vector<std::shared_ptr<Ship>> ships;
    // Without player data the page list starts from an empty vector. The vector is a copy, but its
    // shared pointers lead to the fleet's own ships, so a level-up here changes the fleet itself.
    if (Grid::userData) ships = Grid::userData->team.ships;
    dataArray = PageList2<std::shared_ptr<Ship>>(ships, 0, kPageSize);
    AttributeAssignment();
    InitTidTxt();
    eng::Ref<ShipLevelUpUI> me(this);
    setCommonButton("Tid_338", [me] {
        if (me) me->levelUp();
    });
    PageView();
    setListener();
    setBgCollider([me] {
        if (me && me->data) ShipYardMainUI::InitShipDiagram(me->data->shipConf);
    });
}

void ShipLevelUpUI::AttributeAssignment() {
    FindCommonParts(PanelPath);
    bgCollider = DialogParts::Find(bag, panelPath, "bgCollider");
    rank = Detail("rank");
    rank2 = Detail("rank2");
    lv = Detail("lv");
    lv2 = Detail("lv2");
    edc = Detail("edc");
    edc2 = Detail("edc2");
    armor = Detail("armor");
    armor2 = Detail("armor2");
    maxRoom = Detail("maxRoom");
    maxRoom2 = Detail("maxRoom2");
    shipLV = Detail("shiplv_text");
    nameTxt = Detail("nameTxt");
    icon = Detail("icon");
    quality = Detail("quality");
}

void ShipLevelUpUI::InitTidTxt() { ReplaceTidLabels(8); }

void ShipLevelUpUI::onCellSelected(eng::GameObject* item) {
    BaseShipUI::onCellSelected(item);
    // DoBuild compares the page's cells with this one to find the level label it has to rewrite.
    selectItem = item;
}

void ShipLevelUpUI::RefreshUI() {
    if (!data) return;
    const ShipConf& c = data->shipConf;
    const int L = data->lv;
    upInfo = Ship::GetUpgradegoInfo(c.rank, L);
    // The next row is looked up only when the current one exists, so a filled upInfoNextLv also
    // means a filled upInfo. The block under "next" relies on that when it reads upInfo untested.
    // A ship at level 3 reads rows 3 and 4.
    upInfoNextLv = upInfo ? Ship::GetUpgradegoInfo(c.rank, L + 1) : std::nullopt;
    if (!upInfo)
        tLog::LogError("ShipLevelUpUI: table upgradego has no row for grade " + c.rank + " level " + std::to_string(L), "");
    if (upInfo) {
        SetText(rank.get(), upInfo->rank);
        SetText(lv.get(), std::to_string(upInfo->shiplv));
        // The row's value is added to the ship's own: a row edc of 20 on a ship edc of 100 shows
        // 120.
        SetText(edc.get(), NumberText::Plain(upInfo->edc + c.edc));
        SetText(armor.get(), std::to_string(upInfo->amr + c.amr));
        SetText(maxRoom.get(), std::to_string(upInfo->shiplv));
    }
    SetSprite(icon.get(), "icon/shipIcon/" + c.id);
    SetSprite(quality.get(), "icon/qualityIcon/" + c.rank);
    SetText(shipLV.get(), "LV " + std::to_string(L));
    SetText(nameTxt.get(), LanguageUtil::get(c.name));
    const bool next = upInfoNextLv.has_value();
    eng::GameObject* button = commonButton.get();
    SetUsable(button, next);
    if (button) {
        for (const char* part : {"Tid_009", "Image"})
            if (eng::GameObject* g = button->FindDeep(part)) g->SetActive(next);
        if (eng::GameObject* end = button->FindDeep("EndText")) end->SetActive(!next);
    }
    if (eng::GameObject* t = Detail("Tid_003")) t->SetActive(next);
    for (eng::GameObject* g : {rank2.get(), lv2.get(), edc2.get(), armor2.get(), maxRoom2.get()})
        if (g) g->SetActive(next);
    if (next) {
        // The step is priced by the row being left: going from level 3 to 4 takes the materials
        // and gold of row 3.
        initRequirement(upInfo->material);
        SetText(rank2.get(), upInfoNextLv->rank);
        SetText(lv2.get(), std::to_string(upInfoNextLv->shiplv));
        SetText(edc2.get(), NumberText::Plain(upInfoNextLv->edc + c.edc));
        SetText(armor2.get(), std::to_string(upInfoNextLv->amr + c.amr));
        SetText(maxRoom2.get(), std::to_string(upInfoNextLv->shiplv));
        SetText(needMoney.get(), std::to_string(upInfo->upgradegold));
    } else {
        initRequirement("");
        SetText(needMoney.get(), "");
    }
}

int ShipLevelUpUI::JudegLevelUp() {
    if (!data || !upInfo || !upInfoNextLv) return 3;
    auto price = ReadPrice();
    if (!price) return -1;
    return CheckCost(Items(upInfo->material), *price);
}

void ShipLevelUpUI::levelUp() {
    if (!data) return;
    if (!upInfoNextLv) return Ask([] { return 3; }, "", true);
    std::string ask = LanguageUtil::get("chatId_182");
    StringUtil::ReplaceAll(ask, "{ename}", data->shipConf.name);
    eng::Ref<ShipLevelUpUI> me(this);
    auto check = [me] {
        if (!me) return -1;
        const int code = me->JudegLevelUp();
        // Code 0 can only come from CheckCost, past the tests for both rows and the price, so
        // upInfo and the price can be dereferenced here. The cost is copied because a RefreshUI
        // before DoBuild would replace upInfo.
        if (code == 0) {
            me->askedMaterial = me->upInfo->material;
            me->askedPrice = *me->ReadPrice();
        }
        return code;
    };
    Ask(check, ask, true);
}

void ShipLevelUpUI::DoBuild() {
    if (!data || !Grid::userData) return;
    // Paid first, from the row the player was shown; only then the level.
    if (!Pay(Items(askedMaterial), askedPrice)) return;
    data->LvUp();
    built = true;
    // The label's name carries the slot number, "lv_text2" in slot 2, and selectItem doesn't hold
    // that number, so the slots are searched for it.
    for (int i = 0; i < kPageSize; ++i)
        if (eng::GameObject* cell = Cell(i); cell && cell == selectItem.get())
            SetText(cell->FindDeep("lv_text" + std::to_string(i)), "LV " + std::to_string(data->lv));
    // Until this call upInfo still holds the row of the level just left, and the next check would
    // price the old step again.
    RefreshUI();
    HeadUI::UpdateMoneyUI();
    Grid::userData->team.UpdateData(true);
    FleetHooks::RefreshTeamInfo();
}

void ShipLevelUpUI::BuildSuccess() { buildShowChat({"chatId_197", "chatId_195", "chatId_198"}); }
