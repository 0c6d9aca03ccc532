#pragma once
// One girl, from her row of "girlconf" and the row of "Gossip" with the same id.
#include <optional>
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/Enums.h"

class GirlConf {
public:
    inline static const std::string kTable = "girlconf";
    inline static const std::string kGossipTable = "Gossip";
    inline static const std::string kPackageTable = "girlpackage";

    std::string name;
    std::string icon;
    SailKnowledge sailKnowledge = SailKnowledge::None;
    GiftLike giftLike = GiftLike::None;
    rows::Dict<float> infatuationEffect;  // effect key -> value while she is infatuated
    // "GirlStory" rows (and mail text ids) of the Gossip row.
    std::string talkId;
    std::string missm;
    std::string kindm;
    std::string likem;
    std::string lovem;
    std::string normalc;
    std::string kindc;
    std::string likec;
    std::string lovec;
    std::string kindD;
    std::string likeD;
    std::string loveD;
    std::string noD;
    std::string kindG;
    std::string likeG;
    std::string loveG;
    std::string noG;
    std::string normalS;
    std::string kindS;
    std::string likeS;
    std::string loveS;
    std::string loveSup;

    GirlConf() = default;
    // The constructor by id: none (one error line) when either row is missing or does not read.
    static std::optional<GirlConf> ById(const std::string& id);

    // The last-digit readings of a kind code; none (one error line) for a code without one.
    static std::optional<SailKnowledge> GetSailKnowledge(const std::string& code);
    static std::optional<GiftLike> GetGiftLike(const std::string& code);
    // A plain pair list with float values; none (one error line) when it does not read.
    static std::optional<rows::Dict<float>> GetInfatuationEffect(const std::string& text);

    // A material pack: member "1", "2" or "3" of "girlpackage", drawn with the clock-seeded
    // source; none (one error line) when that member is missing or does not read.
    static std::optional<rows::Dict<int32_t>> GetRandomMaterial();
    // The value of `key` in the effects of the first infatuated girl (in the order met) who has
    // it; 0 for an empty key or when none has it.
    static float JudgeInfatuationEffect(const std::string& key);
};
