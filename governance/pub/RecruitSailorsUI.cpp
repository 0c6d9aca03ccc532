/*
 * Hires sailors for the fleet: up to the maximum, to half of it, or to the need. Each choice works
 * out the gap between crew and target, prices it and plays an offer through PlayRow; a yes closes
 * the box and the window and runs a second step, which reads the numbers afresh, pays and changes
 * the crew. isHalf, set by the button, carries the choice through both steps. Closing the window
 * drops the singleton, so a pending yes keeps its own shared pointer to it.
 */
#include "governance/pub/RecruitSailorsUI.h"

#include <cmath>
#include <cstdlib>

#include "data/TimePause.h"
#include "data/fleet/FleetHooks.h"
#include "data/player/UserData.h"
#include "data/rows/story/GirlConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/ExitCurrentUIBtn.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"

void RecruitSailorsUI::InitRecruitSailorsUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<RecruitSailorsUI>::DestroyInstance);
    if (!panel) return;
    recruitSailorsUI = panel;
    RecruitSailorsUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The bag must be filled by now: InitData finds the text and the buttons through it.
    InitData();
}

void RecruitSailorsUI::InitData() {
    if (!Grid::userData) return;
    const Team& team = Grid::userData->team;
    const DecendantsBag& bag = RecruitSailorsUIDecendantsBag;
    std::string text = LanguageUtil::get("chatId_226");
    // An "@" in the text row marks a line break.
    StringUtil::ReplaceAll(text, "@", "\n");
    StringUtil::ReplaceAll(text, "{totalSailorNum}", std::to_string(team.totalSailorNum));
    StringUtil::ReplaceAll(text, "{totalMaxSailorNum}", std::to_string(team.totalMaxSailorNum));
    StringUtil::ReplaceAll(text, "{necessarySailorNum}", std::to_string(team.sailorNeed));
    StringUtil::ReplaceAll(text, "{d%}", std::to_string(GetSailorPrice()));
    DialogParts::SetText(bag, PanelPath, "text_content_1", text);
    if (eng::GameObject* exit = DialogParts::Find(bag, PanelPath, "button_exit")) exit->AddComponent<ExitCurrentUIBtn>();
    DialogParts::OnClick(bag, PanelPath, "button_full", [] { GetInstance()->MoveOver(); });
    DialogParts::OnClick(bag, PanelPath, "button_half", [] {
        // Set before EnoughBtn runs, because Target reads it there and again after the yes.
        GetInstance()->isHalf = true;
        GetInstance()->EnoughBtn();
    });
    DialogParts::OnClick(bag, PanelPath, "button_enough", [] {
        GetInstance()->isHalf = false;
        GetInstance()->EnoughBtn();
    });
}

// `e` is the share taken off, and the result is rounded up per sailor, not per order. With a base
// price of 10 and e = 0.25, 7.5 becomes 8, so ten sailors cost 80, not 75.
int RecruitSailorsUI::SailorPriceFor(float e) {
    return static_cast<int>(std::ceil((1.0f - e) * static_cast<float>(Global::sailorPrice)));
}

int RecruitSailorsUI::GetSailorPrice() { return SailorPriceFor(GirlConf::JudgeInfatuationEffect("2")); }

// fill[i] holds the placeholder and value pairs for line i of the row. Every check runs before a
// box opens, so false means that nothing was shown and `yes` will not run.
bool RecruitSailorsUI::PlayRow(const std::string& rowId,
                               const std::vector<std::vector<std::pair<std::string, std::string>>>& fill,
                               std::function<void()> yes) {
    JsonDataManager::Table row = JsonDataManager::getDataById(Global::shiliTaskTalk, rowId);
    const auto bad = [&rowId](const std::string& why) {
        tLog::LogError("RecruitSailorsUI: \"" + Global::shiliTaskTalk + "\" row \"" + rowId + "\" " + why + "; no hiring", "");
        return false;
    };
    if (!row) return bad("is missing");
    for (const char* col : {"icon", "part", "name", "mes"})
        if (!row->contains(col) || !(*row)[col].is_array()) return bad(std::string("has no list \"") + col + "\"");
    std::vector<std::string> lines;
    for (const auto& m : (*row)["mes"]) {
        if (!m.is_string()) return bad("has a line that is no text id");
        std::string line = LanguageUtil::get(m.get<std::string>());
        // lines.size() is the index of the line being built, since the push comes after. Lines
        // beyond the end of `fill` are played as they are.
        if (lines.size() < fill.size())
            for (const auto& [from, to] : fill[lines.size()]) StringUtil::ReplaceAll(line, from, to);
        lines.push_back(std::move(line));
    }
    // A row too short for its fills would drop a number the player has to see, such as the price.
    // With two fills a one-line row is refused, while a three-line row plays.
    if (lines.size() < fill.size()) return bad("has " + std::to_string(lines.size()) + " lines, not " + std::to_string(fill.size()));
    if (!yes) {
        NpcChatControl::PlayNpcChat((*row)["icon"], (*row)["part"], (*row)["name"], lines, 420, "0", "",
                                    [] { TimePause::Reduce(); }, false, 0);
        return true;
    }
    // Held as a Ref so that a window closed before the yes reads as null and is not popped.
    eng::Ref<eng::GameObject> window = recruitSailorsUI;
    auto self = GetInstance();  // the window's close resets the singleton; the outcome still needs it
    NpcChatControl::PlayNpcChat(
        (*row)["icon"], (*row)["part"], (*row)["name"], lines, 420, "0", "",
        [window, self, yes] {
            TimePause::Reduce();
            // The order matters: the old box and the window go first, because `yes` may open a new
            // box for the outcome.
            NpcChatUI::GetInstance()->InitRecruitSailor([window, self, yes] {
                NpcChatUI::GetInstance()->DestroyNpcChat();
                if (eng::GameObject* w = window.get()) UIManager::PopSpecifiedUI(w);
                yes();
            });
        },
        true, 0);
    return true;
}

void RecruitSailorsUI::MoveOver() {
    if (!Grid::userData) return;
    const Team& team = Grid::userData->team;
    const int64_t toHire = team.totalMaxSailorNum - team.totalSailorNum;
    const int64_t cost = toHire * GetSailorPrice();
    // Nothing to hire means nothing to offer, so the outcome line plays at once. Otherwise, 80
    // sailors of 100 at a price of 8 give an offer of 20 for 160.
    if (toHire == 0) return MoveOverTwo();
    auto self = GetInstance();
    PlayRow("recruitfull",
            {{{"{%d}", std::to_string(toHire)}}, {{"{%d}", std::to_string(toHire)}, {"{%m}", std::to_string(cost)}}},
            [self] { self->MoveOverTwo(); });
}

void RecruitSailorsUI::MoveOverTwo() {
    if (!Grid::userData) return;
    const Team& team = Grid::userData->team;
    const int64_t toHire = team.totalMaxSailorNum - team.totalSailorNum;
    const int64_t cost = toHire * GetSailorPrice();
    // Money is tested first. A full fleet costs 0, so it gets past that test, unless the balance
    // is negative, and ends at "fullSailor".
    const std::string key = Grid::userData->money < cost ? "noMoney"
                            : team.totalSailorNum < team.totalMaxSailorNum ? "ok"
                                                                           : "fullSailor";
    // The outcome row is played before the payment, so a row that does not read stops the hiring
    // with nothing paid.
    if (!PlayRow("recruitfullAfter" + key,
                 {{{"{%m}", std::to_string(cost)}},
                  {{"{%c}", std::to_string(toHire)}, {"{%d}", std::to_string(team.totalMaxSailorNum)}}},
                 nullptr))
        return;
    if (key == "ok") SuccRecruit(cost);
}

bool RecruitSailorsUI::SuccRecruit(int64_t money) {
    if (!Grid::userData) return false;
    // Paid before the crew comes aboard: a refused payment hires nobody.
    if (!Grid::userData->ChangeMoney(-money)) {
        tLog::LogError("RecruitSailorsUI: " + std::to_string(money) + " cannot be paid; no crew hired", "");
        return false;
    }
    Grid::userData->team.ShipAddSailors(1.0f);
    return true;
}

// Reads the user data unchecked; callers test Grid::userData first.
int32_t RecruitSailorsUI::Target() const {
    const Team& team = Grid::userData->team;
    return isHalf ? team.GetHalfSailor() : team.sailorNeed;
}

void RecruitSailorsUI::EnoughBtn() {
    if (!Grid::userData) return;
    const Team& team = Grid::userData->team;
    const int64_t target = Target();
    const int64_t diff = std::llabs(target - team.totalSailorNum);
    const int64_t cost = diff * GetSailorPrice();
    // With a target of 40, a crew of 55 is "Much" with a gap of 15, 40 is "equal" and 30 is
    // "Little" with a gap of 10.
    const std::string flag = target < team.totalSailorNum ? "Much" : target == team.totalSailorNum ? "equal" : "Little";
    auto self = GetInstance();
    PlayRow("recruitenough" + flag,
            {{{"{%d}", std::to_string(diff)}}, {{"{%d}", std::to_string(diff)}, {"{%m}", std::to_string(cost)}}},
            [self, flag] {
                // The flag is the one the player agreed to; EnoughHelp works out the amounts
                // again. The levelling and the refresh below follow whatever branch it took.
                self->EnoughHelp(flag);
                if (!Grid::userData) return;
                Grid::userData->team.AverageSailor();
                FleetHooks::RefreshTeamInfo();
            });
}

void RecruitSailorsUI::EnoughHelp(const std::string& flag) {
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    const Team& team = user.team;
    const int64_t target = Target();
    const int64_t diff = std::llabs(target - team.totalSailorNum);
    const int64_t cost = diff * GetSailorPrice();
    // 0.5 asks for half of the maximum; -1 is no share but the mark for filling to the need.
    const float ratio = isHalf ? 0.5f : -1.0f;
    // Taken before ShipAddSailors changes the crew, so the lines tell the gap as it was.
    const std::string t = std::to_string(target), d = std::to_string(diff), m = std::to_string(cost);
    // No payment and no refund here: a crew above the target is cut down for nothing.
    if (flag == "Much" || flag == "equal") {
        PlayRow("recruitenoughAfter" + flag, {{{"{%d}", t}}}, nullptr);
        user.team.ShipAddSailors(ratio);
    } else if (user.money >= cost) {
        // Paid first: a refused payment leaves the crew as it is.
        if (!user.ChangeMoney(-cost)) {
            tLog::LogError("RecruitSailorsUI: " + m + " cannot be paid; no crew hired", "");
            return;
        }
        PlayRow("recruitenoughAfterLittle0", {{{"{%m}", m}}, {{"{%d}", t}, {"{%c}", d}}}, nullptr);
        user.team.ShipAddSailors(ratio);
    } else if (isHalf) {
        // Half is a wish, not a need, so without the money the crew stays as it is.
        PlayRow("recruitfullAfternoMoney", {{{"{%m}", m}}, {{"{%c}", d}, {"{%d}", std::to_string(team.totalMaxSailorNum)}}},
                nullptr);
    } else {
        // Short of the need, the crew is made up free: a fleet must be able to sail.
        PlayRow("recruitenoughAfterLittle1", {{}, {}, {}, {}, {{"{%d}", t}}}, nullptr);
        user.team.ShipAddSailors(ratio);
    }
}
