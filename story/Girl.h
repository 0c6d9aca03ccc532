#pragma once
// One girl the player has met, saved in UserData.allGirls in the order first met. Two girls are
// the same girl when their ids are equal.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/story/GirlConf.h"
#include "data/rows/story/GirlEvent.h"

class GemConf;
class Discovry;

enum class Relation : int32_t { Dislike = 0, Favorable = 1, Love = 2, Infatuation = 3 };

class Girl {
public:
    // ---- saved, in this order ----
    std::string id;
    bool isMarriaged = false;
    std::array<int32_t, 3> friendly{};  // knowledge, gift and event affection
    std::string contactTime;            // alldays of the last contact as decimal text; "" never met
    bool isKnowledge = false;
    bool isSendGift = false;
    bool isLoveSupGift = false;  // this year's infatuation gift was given
    int32_t mailCount = 0;       // missing-you mails since the last contact
    std::vector<bool> talkEvents;

    Girl() = default;
    explicit Girl(const std::string& id);

    bool operator==(const Girl& other) const { return id == other.id; }

    // The cached row, read on first use; none (after one error line) when her rows are missing.
    const GirlConf* GetConf() const;
    int32_t GetKnowledgeFriendly() const { return friendly[0]; }
    int32_t GetGiftFriendly() const { return friendly[1]; }
    int32_t GetEventFriendly() const { return friendly[2]; }
    Relation GetRelation() const;
    // The seven answered-event flags; a save without them gets seven false ones, a save with some
    // other count is padded with false or cut (warning).
    std::vector<bool>& GetTalkEvents();
    // Each affection is capped at 100 on the way up; nothing holds it above 0.
    void AddKnowledgeFriendly(int32_t num);
    void AddGiftFriendly(int32_t num);
    // Adds and marks the event at `index` of her chain answered.
    void AddEventFriendly(int32_t num, int32_t index);
    void AddEventFriendly(int32_t num);
    // The gain as computed (doubled for her liked kind), before the cap.
    int32_t AddGiftFriendly(const GemConf& gem);
    int32_t AddKnowledgeFriendly(const Discovry& dis);
    // The first unanswered event of her chain when its thresholds are met; later ones are not tried.
    std::optional<GirlEvent> CheckTalkEvent();
    // Today as the last contact; the missing-you count starts again.
    void RecordLastTime();
    const std::string& GetLastTime() const { return contactTime; }
    // Days since the last contact (Grid.userData's alldays) at least 90 * n; false never met.
    bool BeyondQuarter(int32_t n) const;
    void ClearFlag();
    // Kept as a call point: a second missing-you mail clears nothing yet.
    void ClearFriendly() {}

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("id", self.id);
        v("isMarriaged", self.isMarriaged);
        v("friendly", self.friendly);
        v("contactTime", self.contactTime);
        v("isKnowledge", self.isKnowledge);
        v("isSendGift", self.isSendGift);
        v("isLoveSupGift", self.isLoveSupGift);
        v("mailCount", self.mailCount);
        v("talkEvents", self.talkEvents);
    }

private:
    // Shared and immutable, so girls copy and assign like the plain records they are.
    mutable std::shared_ptr<const GirlConf> conf;  // not saved
    mutable bool confTried = false;                // not saved
};
