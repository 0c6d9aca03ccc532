/*
 * Carries out a treat and a hiring on the pub's static lists and the player's save, and picks what
 * a sailor says. Both changes act on the sailor at PubManager::sailorChoose and test that index
 * first. Talk is drawn in two steps: matching "barsailor" rows give a talk id, and that "npcchat"
 * row gives the lines. chatId and messageDesc remember the last draw so that talk varies; the
 * caller clears them when the speaker changes.
 */
#include "governance/pub/RecruitCrewManager.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "data/rows/npc/NpcchatConf.h"
#include "governance/pub/Barsailor.h"
#include "governance/pub/PubManager.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"

bool RecruitCrewManager::Treat() {
    const int at = PubManager::sailorChoose;
    if (!Grid::userData || at < 0 || at >= static_cast<int>(PubManager::prestige.size())) {
        tLog::LogError("RecruitCrewManager::Treat: no sailor " + std::to_string(at) + " in this pub", "");
        return false;
    }
    // The drink is paid before anything is drawn; a won-over sailor drinks at the same price.
    if (!Grid::userData->ChangeMoney(-kDrinkCost, true)) {
        tLog::LogError("RecruitCrewManager::Treat: the money cannot pay the drink", "");
        return false;
    }
    // The upper bound is left out, so the draw is 0 to 3 and one value in four wins. For a sailor
    // already won over, no draw is made.
    if (PubManager::prestige[at] == 0 && MathUtil::GetIntRandom(0, 4, true) == 0) PubManager::prestige[at] = 1;
    return true;
}

void RecruitCrewManager::RecruitSuc() {
    const int at = PubManager::sailorChoose;
    if (!Grid::userData || at < 0 || at >= static_cast<int>(PubManager::sailorsFree.size())) {
        tLog::LogError("RecruitCrewManager::RecruitSuc: no sailor " + std::to_string(at) + " in this pub", "");
        return;
    }
    // Copied, because the erase below destroys the list's own string.
    const std::string id = PubManager::sailorsFree[at];
    Grid::userData->AddSailor(id);
    if (id == PubManager::kCommonSailor) PubManager::CommonSailorRecruit();
    PubManager::sailorsFree.erase(PubManager::sailorsFree.begin() + at);
    // Both lists lose the same index to stay in step: ids 7, 9, 1170 with prestige 0, 1, 0 become
    // 7, 1170 with 0, 0 after hiring index 1.
    if (at < static_cast<int>(PubManager::prestige.size())) PubManager::prestige.erase(PubManager::prestige.begin() + at);
    // Index 0 may point at nothing if the last sailor has just left, so users of it must still
    // test the range.
    PubManager::sailorChoose = 0;
}

std::string RecruitCrewManager::GetNpcChat(const SailorConf& s, int acttype, int friendly, int poptype) {
    const std::string spec = getMaxSpec(s);
    std::vector<std::string> candidates;
    if (JsonDataManager::Table table = JsonDataManager::getData(Barsailor::kTable))
        for (const auto& [key, row] : table->items()) {
            Barsailor b;
            // A row that does not read is passed over, and the search goes on with the others.
            if (b.InitBarsailor(row) && b.sexual == s.sexual && b.acttype == acttype && b.friendly == friendly &&
                b.poptype == poptype)
                candidates.push_back(b.npctalkid);
        }
    const std::string call = "(" + s.sexual + ", " + std::to_string(acttype) + ", " + std::to_string(friendly) + ", " +
                             std::to_string(poptype) + ")";
    if (candidates.empty()) {
        tLog::LogError("RecruitCrewManager: table \"barsailor\" has no talk for sailor \"" + s.id + "\" " + call, "");
        return "";
    }
    // The talk drawn last is not drawn again while there is another.
    if (chatId && candidates.size() >= 2) {
        auto last = std::find(candidates.begin(), candidates.end(), *chatId);
        if (last != candidates.end()) candidates.erase(last);
    }
    chatId = candidates[MathUtil::GetIntRandom(0, static_cast<int>(candidates.size()), true)];
    std::optional<NpcchatConf> chat = NpcchatConf::ById(*chatId);
    std::vector<std::string> lines;
    if (chat)
        for (const std::string& m : chat->message) lines.push_back(LanguageUtil::get(m));
    if (lines.empty()) {
        tLog::LogError("RecruitCrewManager: \"npcchat\" row \"" + *chatId + "\" has no line to say " + call, "");
        return "";
    }
    if (messageDesc && lines.size() >= 2) {
        auto last = std::find(lines.begin(), lines.end(), *messageDesc);
        if (last != lines.end()) lines.erase(last);
    }
    std::string line = lines[MathUtil::GetIntRandom(0, static_cast<int>(lines.size()), true)];
    // Kept before {%g} is filled in, since the next call compares it with the raw lines; a filled
    // line would not match its source.
    messageDesc = line;
    StringUtil::ReplaceAll(line, "{%g}", spec);
    return line;
}

std::string RecruitCrewManager::getMaxSpec(const SailorConf& s) {
    const std::pair<const char*, float> growth[] = {
        {"chatId_371", s.lplvup}, {"chatId_372", s.kllvup}, {"chatId_373", s.salvup}, {"chatId_374", s.fplvup}};
    // Strictly greater, so a tie keeps the earlier entry: growths 1, 2, 2, 0 give "chatId_372".
    // When no growth is above 0 the result is "".
    float best = 0;
    std::string result;
    for (const auto& [textId, value] : growth)
        if (value > best) {
            best = value;
            result = LanguageUtil::get(textId);
        }
    return result;
}

std::string RecruitCrewManager::getJob(const SailorConf& s) { return SailorConf::TransJob(s.job).value_or(""); }
