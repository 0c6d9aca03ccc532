// Reward lists: a story step's, a side story's, a rank or market task's gain or loss.
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/fleet/EquipConf.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/say/ScreenSay.h"
#include "story/TaskBag.h"
#include "story/tasks/NoPlayerOnce.h"
#include "world/GoodStuct.h"

namespace {

void Broken(const std::string& gift, const std::string& entry, const std::string& why) {
    tLog::LogError("TaskBag::SetGift " + gift + ": entry \"" + entry + "\" " + why + "; skipped", "");
}

// One entry; false when it is malformed (the caller names it).
bool Apply(UserData& u, const std::vector<std::string>& f, std::string& why) {
    // The caller has made sure that there is a first field and that it is not empty.
    const std::string& code = f[0];
    // Has to pass before a field is indexed: `amount` below reads f[i] without a check, so need(3)
    // goes before amount(2).
    auto need = [&](size_t n) {
        if (f.size() >= n) return true;
        why = "lacks the fields its code reads";
        return false;
    };
    auto amount = [&](size_t i) -> std::optional<int32_t> {
        std::optional<int32_t> n = rows::ReadInt(f[i]);
        if (!n) why = "has no whole amount";
        return n;
    };
    // Accepted here so that SetGift does not report them as broken; the deck in a "6" entry is
    // read by CheckHavaCardBattle.
    if (code == "6" || code == "7") return true;  // a side story's card duel; nothing
    if (code == "1") {
        if (!need(2)) return false;
        u.AddSailor(f[1]);
    } else if (code == "3") {
        if (!need(2)) return false;
        // SetGift goes on with the entries behind this one after the call returns.
        TaskBag::StoryBattle(f[1]);
    } else if (code == "5") {
        if (!need(2)) return false;
        u.AddCard(f[1]);
    } else if (code == "8" || code == "12") {
        if (!need(3)) return false;
        // Both codes change a port's owner: "8" to the player's nation, "12" to none.
        const bool ours = code == "8";
        UserData::ChangePortBelong(f[1], f[2], ours ? u.rank.countryType : CountryType::Country_None);
        ScreenSay::Toast(ours ? "9" : "18", f[2], 1);
    } else if (code == "9") {
        if (!need(3)) return false;
        auto n = amount(2);
        if (!n) return false;
        GoodStuct goods;
        goods.id = f[1];
        goods.num = *n;
        u.team.SeilGoods(goods);
    } else if (code == "10") {
        if (!need(3)) return false;
        auto n = amount(2);
        if (!n) return false;
        u.ChangeFishNum(f[1], *n);
    } else if (code == "11") {
        if (!need(2)) return false;
        // One piece of the material named in the second field; in the last branch the code itself
        // is the material's id.
        u.ChangeMaterialNum(f[1], 1);
    } else if (code == "13") {
        if (!need(2)) return false;
        // Looked up first, so an unknown id is neither added nor announced.
        std::optional<EquipConf> equip = EquipConf::ById(f[1]);
        if (!equip) {
            why = "names no equipment";
            return false;
        }
        u.AddEquip(f[1]);
        ScreenSay::Toast("5", LanguageUtil::get(equip->e_name), 1);
    } else if (code == "14") {
        if (!need(2)) return false;
        for (SecretTreasure& t : u.backpack.GetAllSecretTreasures()) {
            if (t.id != f[1]) continue;
            t.isAcquire = true;
            t.debrisNumber = 0;
            const SecretTreasureConf* conf = t.GetConf();
            ScreenSay::Toast("10", conf ? LanguageUtil::get(conf->name) : t.id, 1);
            break;
        }
    } else if (code == "15") {
        if (!need(3)) return false;
        auto nation = rows::ReadInt(f[1]);
        auto n = amount(2);
        // Both fields are read before either is judged; when both are bad, this reason replaces
        // the one about the amount.
        if (!nation) why = "names no nation";
        if (!nation || !n) return false;
        u.rank.ChangeContribution(*n, static_cast<CountryType>(*nation));
    } else {
        // Every code not handled above is taken as a material id: "2,500" changes material "2" by
        // 500.
        if (!need(2)) return false;
        auto n = amount(1);
        if (!n) return false;
        u.ChangeMaterialNum(code, *n);
    }
    return true;
}

}  // namespace

// Applies the entries from left to right, each on its own. In "1,12;2,500;5" the sailor and the
// material are granted, then "5" is reported for its missing field; nothing already given is taken
// back. The texts for "no reward" return before the player is looked for, so they log nothing.
void TaskBag::SetGift(const std::string& gift) {
    if (gift.empty() || gift == "0" || gift == "null") return;
    if (!Grid::userData) {
        NoPlayerOnce("TaskBag::SetGift");
        return;
    }
    for (const std::string& entry : rows::Split(gift, ';')) {
        std::vector<std::string> f = rows::SplitComma(entry);
        if (f.empty() || f[0].empty()) {
            Broken(gift, entry, "has no code");
            continue;
        }
        std::string why;
        if (!Apply(*Grid::userData, f, why)) Broken(gift, entry, why);
    }
}
