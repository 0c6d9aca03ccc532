/*
 * Builds the state of one pub visit from the port's row, the player's officers and the map save,
 * and hands the chosen stake to the card scene. Awake runs InitData, which empties the static
 * lists and then fills them through GetPrice and InitsailorsFree; both ask CurrentPort where the
 * player is. The choices are plain indexes: sailorChoose into sailorsFree and prestige, which must
 * keep the same length and order, and cardWagerChoose into wagerList. The recruiting code changes
 * these statics directly, so an index has to be tested before use.
 */
#include "governance/pub/PubManager.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "data/rows/cards/Npcdeck.h"
#include "data/rows/fleet/SailorConf.h"
#include "data/rows/world/PortConf.h"
#include "data/rows/world/PubSailors.h"
#include "governance/pub/RecruitCrewUI.h"
#include "port/PortSceneManager.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "world/MapSaveData.h"
#include "world/PortInfo.h"

REGISTER_COMPONENT(PubManager);

const std::map<std::string, std::string>& PubManager::SpecialSailorPorts() { return PubSailors::SpecialSailorPorts(); }

void PubManager::Awake() {
    baseInfo = std::make_unique<BasePortWelcome>(PortBuildId::pub);
    InitData();
}

void PubManager::InitData() {
    // Emptied before the fillers run, because GetPrice appends to wagerList and both fillers
    // return early when no port is found. The pub then has empty lists instead of the last port's.
    sailorsFree.clear();
    prestige.clear();
    wagerList.clear();
    cardWagerChoose = 0;
    sailorChoose = 0;
    GetPrice();
    InitsailorsFree();
}

std::optional<PortConf> PubManager::CurrentPort() {
    // The port scene's own row comes first; the id left for the scene's start is the fallback when
    // there is no manager or its row is blank.
    if (PortSceneManager* port = PortSceneManager::Find(); port && !port->portConf.id.empty()) return port->portConf;
    if (std::optional<PortConf> conf = PortConf::ById(PortSceneInitData::portTypeId.value_or(""))) return conf;
    tLog::LogError("PubManager: no port is being visited", "");
    return std::nullopt;
}

void PubManager::GetPrice() {
    std::optional<PortConf> port = CurrentPort();
    if (!port) return;
    if (JsonDataManager::Table table = JsonDataManager::getData(Wager::kTable))
        for (const auto& [id, row] : table->items()) {
            std::optional<Wager> w = Wager::ByRow(row);
            // Stakes belong to a class of port, not to a single port, so ports with the same
            // classInfo share them.
            if (w && w->port == port->classInfo) wagerList.push_back(*w);
        }
    if (wagerList.empty()) tLog::LogError("PubManager: table \"wager\" has no stake for port class \"" + port->classInfo + "\"", "");
    // Equal stakes keep the table's order.
    std::stable_sort(wagerList.begin(), wagerList.end(), [](const Wager& a, const Wager& b) { return a.money < b.money; });
}

std::vector<std::string> PubManager::FreeSailorsAt(const PortConf& port) {
    std::vector<std::string> out;
    const UserData* user = Grid::userData.get();
    // Without a loaded player nobody counts as owned, so the full offer is given.
    const auto owned = [user](const std::string& id) { return user && user->GetSailorById(id); };
    const auto offer = [&out](const std::string& id) {
        if (!SailorConf::ById(id)) return;  // the row reader has named the missing row
        // Offers come in the order port list, special sailors, common sailor, so the common one is
        // the first to lose his place. With three ids from the list and one special sailor, the
        // size is already 4 when he is offered.
        if (out.size() >= kMaxOffers) {
            tLog::LogError("PubManager: port offers more than " + std::to_string(kMaxOffers) + " sailors; \"" + id +
                               "\" is left out",
                           "");
            return;
        }
        out.push_back(id);
    };
    size_t start = 0;
    const std::string& list = port.smarine;
    // Splits on commas and drops blank pieces. For "7,null," it offers 7, skips "null", then
    // starts at 7, the text's length, where substr gives "" and the missing comma ends the loop.
    while (start <= list.size() && !list.empty()) {
        const size_t comma = list.find(',', start);
        const std::string id = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!id.empty() && id != "null" && !owned(id)) offer(id);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    for (const auto& [id, at] : SpecialSailorPorts())
        if (at == port.id && !owned(id)) offer(id);
    std::shared_ptr<PortInfo> info = MapSaveData::GetPortInfoByPortIdInCurrentMap(port.id);
    // He is not tested against the sailors owned: he can be recruited once at every port.
    if (!info || !info->commonSailorRecruit) offer(kCommonSailor);
    return out;
}

void PubManager::InitsailorsFree() {
    std::optional<PortConf> port = CurrentPort();
    if (!port) return;
    sailorsFree = FreeSailorsAt(*port);
    // One zero per offer keeps prestige in step with sailorsFree, so nobody starts the visit won
    // over.
    prestige.assign(sailorsFree.size(), 0);
}

void PubManager::CommonSailorRecruit() {
    std::shared_ptr<PortInfo> info = MapSaveData::GetPortInfoByPortIdInCurrentMap(PortSceneInitData::portTypeId.value_or(""));
    if (!info) {
        tLog::LogError("PubManager::CommonSailorRecruit: no saved state for port \"" +
                           PortSceneInitData::portTypeId.value_or("") + "\"",
                       "");
        return;
    }
    // This flag is what FreeSailorsAt reads to keep the common sailor out of later offers.
    info->commonSailorRecruit = true;
}

bool PubManager::InitPubCards() {
    // An empty wagerList fails this test even with the default choice 0, so a pub without stakes
    // starts no battle.
    if (cardWagerChoose < 0 || cardWagerChoose >= static_cast<int>(wagerList.size())) {
        tLog::LogError("PubManager::InitPubCards: no stake " + std::to_string(cardWagerChoose) + " in this pub", "");
        return false;
    }
    const Wager& w = wagerList[cardWagerChoose];
    CardSceneInitData::money = w.money;
    // Looked up here so that the error line can name the wager along with its missing deck.
    if (!JsonDataManager::getDataById(Npcdeck::kTable, w.deck)) {
        tLog::LogError("PubManager::InitPubCards: wager \"" + w.id + "\" names deck \"" + w.deck +
                           "\", which table \"npcdeck\" lacks",
                       "");
        return false;
    }
    return CardSceneInitData::InitBattle(w.deck, CardBattleType::normalBattle, "");
}

// Gives "" without an error line when no stake is chosen, unlike InitPubCards.
std::string PubManager::GetBossTalk() {
    if (cardWagerChoose < 0 || cardWagerChoose >= static_cast<int>(wagerList.size())) return "";
    std::optional<Npcdeck> deck = Npcdeck::ById(wagerList[cardWagerChoose].deck);
    return deck ? deck->talk : "";
}

void PubManager::ChooseSailorToTalk() { RecruitCrewUI::GetInstance()->InitRecruitCrew(); }
