#pragma once
// What the shipyard's four list panels share: eight cells to a page over a paged copy of their
// entries, the selected entry's details, its requirement and price, and the build flow (check,
// confirmation, payment, the hammer effect and the yard master's three lines).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/save/SaveTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "fleet/shipyard/PageList2.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/StringUtil.h"

class Ship;

class BaseShipUI : public eng::Behaviour {
public:
    static constexpr int kPageSize = 8;
    static constexpr int kRequirementSlots = 6;

    eng::Ref<eng::GameObject> commonButton;
    eng::Ref<eng::GameObject> needMoney;
    std::shared_ptr<Ship> data;
    eng::Ref<eng::GameObject> PageFilePanel;
    eng::Ref<eng::GameObject> Content;
    eng::Ref<eng::GameObject> selectBox;
    eng::Ref<eng::GameObject> topBtn, nextBtn;
    eng::Ref<eng::GameObject> bgCollider;
    eng::Ref<eng::GameObject> selfItem;
    eng::Ref<eng::GameObject> qualityTxt, cabinTxt, yinqingtxt, infoTxt, hpTxt, amrTxt, minSailorTxt, contentTxt, nameTxt;
    eng::Ref<eng::GameObject> icon, quality;
    PageList2<std::shared_ptr<Ship>> dataArray;

    // In slot order.
    virtual void InitTidTxt();
    virtual void onCellSelected(eng::GameObject* item);
    virtual void updateCell(int index, int i, bool isNull);
    virtual void AttributeAssignment() = 0;
    virtual void RefreshUI() = 0;
    virtual void DoBuild() = 0;
    virtual void BuildSuccess() = 0;

    void setCommonButton(const std::string& name, std::function<void()> call);
    void setBgCollider(std::function<void()> call);
    static std::string ShowK(int64_t number);
    void initRequirement(const std::string& requirement);
    void PageView();
    void setDefaultSelection();
    void ToPrevPage();
    void ToNextPage();
    void setListener();
    // Pushes "Port/ShipYard/ShipBuilding", a full-screen catch of taps while its clip plays once,
    // then closes it and calls back; the street's ancestor yards use it too.
    static void AddBuildEffect(Global::CallBack callback);
    void buildShowChat(const std::vector<std::string>& textIds);
    void BuildOver();

    // "parent/child" below root, the parent searched at any depth: cells and requirement slots
    // repeat the names "item0"...
    static eng::GameObject* Below(eng::GameObject* root, const std::string& parent, const std::string& child);
    // The ship's place in the fleet by identity, -1 when it is not there.
    static int FleetIndex(const Ship& ship);
    static void SetText(eng::GameObject* g, const std::string& text);
    static void SetSprite(eng::GameObject* g, const std::string& path);
    static void SetUsable(eng::GameObject* button, bool usable);
    // The text a check code shows; `levelUp` picks the level-up's meaning of 3.
    static std::string CodeText(int code, bool levelUp);

    eng::GameObject* Cell(int i) const;
    // The price read back from its text; none, after an error line, when it is no whole number.
    std::optional<int64_t> ReadPrice() const;
    // Money "6093" a requirement asks for on top of the price.
    static int64_t RequirementMoney(const std::vector<StringUtil::ItemEntry>& items);
    // The build check the money test, with the requirement's money added to the price: 1 materials
    // short, 2 money short, else 0.
    static int CheckCost(const std::vector<StringUtil::ItemEntry>& items, int64_t price);
    // The requirement's entries; none for an empty or broken list (the reader says why).
    static std::vector<StringUtil::ItemEntry> Items(const std::string& requirement);
    // Both payments, materials with no toasts and the price as a market payment; false, with
    // nothing taken, when either cannot be paid.
    static bool Pay(const std::vector<StringUtil::ItemEntry>& items, int64_t price);
    // Runs `check`: 0 asks `question`, whose yes checks again before building; another code shows its
    // text.
    void Ask(std::function<int()> check, const std::string& question, bool levelUp);

protected:
    std::string panelPath;
    DecendantsBag bag;
    PageState* paging = &dataArray;
    std::function<int()> recheck;
    bool levelUpCodes = false;
    // Set by DoBuild when it paid and granted; the effect and the lines follow only then.
    bool built = false;
    bool listening = false;

    // The bag of the panel and the parts every list panel has.
    void FindCommonParts(const std::string& path);
    // A detail part: below the ship panels' "info", else below "content".
    eng::GameObject* Detail(const std::string& name) const;
    // The selection box moved onto the cell.
    void MoveSelectBox(eng::GameObject* item);
    void ShowFlagshipMarker(eng::GameObject* cell, int i, const Ship& ship);
    // The detail texts and pictures of the build and the sale panels.
    void FindShipDetails();
    // Each content label "Tid_00" + 1..upTo shows the text of the id it holds.
    void ReplaceTidLabels(int upTo);
    // Ship details shared by the build and the sale panels.
    void ShowShipDetails(const Ship& ship);
};
