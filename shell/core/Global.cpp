/*
 * Holds the Global functions that do more than keep a value: the language setting, the raised log
 * level and the card list. Cards are built aside and stored in allCards only when each row could
 * be read, after which later calls return that list.
 */
#include "shell/core/Global.h"

#include <algorithm>

#include "data/rows/cards/Card.h"
#include "engine/core/Log.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/log/tLog.h"

std::string Global::CheckAndSetUserLanguage() {
    language = "zh";
    return language;
}

void Global::SetLang(const std::string& lan) { language = lan; }

// Only ever raises the level: 1 becomes 3, while 5 stays 5.
void Global::ApplyEngineLogLevel() {
    // Level 3 is where the server client and the identity check put their details.
    if (eng::Log::GetLevel() == eng::LogLevel::Debug) LogLv = std::max(LogLv, 3);
}

const std::vector<std::shared_ptr<Card>>& Global::GetAllCards() {
    // An empty list counts as not read yet, so after an error or an empty table the next call
    // tries again.
    if (!allCards.empty()) return allCards;
    JsonDataManager::Table table = JsonDataManager::getData(Card::kTable);
    static const std::vector<std::shared_ptr<Card>> kNone;
    if (!table || !table->is_object()) {
        tLog::LogError("Global::GetAllCards: table \"card\" is missing or not an object; no cards", "");
        return kNone;
    }
    std::vector<std::shared_ptr<Card>> cards;
    for (auto it = table->begin(); it != table->end(); ++it) {
        std::optional<Card> card = Card::ByRow(it.value());
        if (!card) {
            // A half list would stay for the rest of the process.
            tLog::LogError("Global::GetAllCards: row \"" + it.key() + "\" of table \"card\" is unreadable; no cards", "");
            return kNone;
        }
        cards.push_back(std::make_shared<Card>(std::move(*card)));
    }
    allCards = std::move(cards);
    return allCards;
}
