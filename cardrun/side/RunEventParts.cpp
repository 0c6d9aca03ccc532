/*
 * Builds the tables of child names, component kinds and animation clips expected in each panel
 * resource. Every table is a function-local static, filled on the first call and returned by const
 * reference, so callers share one copy. Lists that several panels have in common are composed from
 * small helpers, which keeps a renamed HP bar child to a single edit.
 */
#include "cardrun/side/RunEventParts.h"

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;

// The red bar, its text and "life" are common to all callers; `yellow` adds the second bar. The
// name of the hurt text differs between resources, so it is passed in, and null adds no entry.
Parts HpParts(bool yellow, const char* hurt) {
    Parts p{{"lifetext_1", K::Text}, {"playerslider_r", K::Object}, {"life", K::Object}};
    if (yellow) p.push_back({"playerslider_y", K::Object});
    if (hurt) p.push_back({hurt, K::Text});
    return p;
}
// `a` is taken by value, so joining onto a shared list such as `point` leaves that list unchanged
// for its next use.
Parts Join(Parts a, const Parts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RunEventParts::RequiredParts() {
    static const std::vector<std::pair<std::string, Parts>> parts = [] {
        std::vector<std::pair<std::string, Parts>> all;
        const Parts offer{{"image_1", K::Object}, {"ExplainText1", K::Text}, {"ExplainText2", K::Text}};
        all.emplace_back("RLCard/secretweapon", offer);
        all.emplace_back("RLCard/weaponObtainTX", Parts{{"NewWeapon", K::Object}});
        Parts bar{{"Text_6", K::Text}, {"Text_7", K::Text}, {"Buttonno", K::Button}, {"ButtonYes", K::Button}};
        // Indices start at 0 here: icon0, Toggle0, Energz0 up to icon7, Toggle7, Energz7, which
        // makes 24 entries on top of the four above.
        for (int i = 0; i < 8; ++i)
            for (const char* n : {"icon", "Toggle", "Energz"}) bar.push_back({n + std::to_string(i), K::Object});
        all.emplace_back("RLCard/fullsecretweapon", bar);
        all.emplace_back("RLCard/lifesecretweapon",
                         Join({{"image_2", K::Object}, {"ExplainText1", K::Text}, {"ExplainText2", K::Text},
                               {"Transformation", K::Object}},
                              HpParts(true, "lifetext_2")));
        Parts info;
        // Numbering starts at 1 here, and the two text names differ in form: for n = 3 they are
        // "text_3 1" with a space and "text_3_2" with an underscore. Keep both spellings, since
        // they are lookup keys.
        for (int n = 1; n <= 8; ++n) {
            const std::string s = std::to_string(n);
            info.push_back({"ImageBG_" + s, K::Object});
            info.push_back({"text_" + s + " 1", K::Text});
            info.push_back({"text_" + s + "_2", K::Text});
            info.push_back({"secretweapon_" + s, K::Object});
        }
        all.emplace_back("RLCard/secretweaponinfo", info);
        all.emplace_back("RLCard/messageBG", Parts{{"Button_1", K::Object}});
        const Parts point{{"Text_1", K::Text}, {"Text_2", K::Text}, {"BuffObtain", K::Object}, {"01", K::Object},
                          {"circle", K::Object}, {"buff", K::Object}};
        all.emplace_back("RLCard/addPoint", point);
        // Six point parts, five HP parts and "Transformation" make 12 entries.
        all.emplace_back("RLCard/lifeaddPoint", Join(Join(point, HpParts(true, "lifetext_2_txt")), {{"Transformation", K::Object}}));
        all.emplace_back("RLCard/addmaxlife", Join({{"ExplainText2", K::Text}}, HpParts(false, nullptr)));
        all.emplace_back("RLCard/replylife", Join({{"ExplainText2", K::Text}, {"lifetext_2", K::Text}}, HpParts(true, nullptr)));
        all.emplace_back("RLCard/selectevent", Parts{{"ImageBG_1", K::Button}, {"ImageBG_2", K::Button}, {"Text_1_3", K::Text}});
        return all;
    }();
    return parts;
}

const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& RunEventParts::RequiredClips() {
    // The part is written as a slash-separated path in the two "hurt" rows, unlike the bare child
    // names in RequiredParts.
    static const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> clips = {
        {"RLCard/weaponObtainTX", {"", "weaponObtainTX"}},
        {"RLCard/lifesecretweapon", {"plate/lifetext_2", "hurt"}},
        {"RLCard/lifeaddPoint", {"plate/lifetext_2_txt", "hurt"}},
    };
    return clips;
}

const std::set<std::string>& RunEventParts::SharedNames() {
    static const std::set<std::string> names = {"Fill Area", "Fill"};
    return names;
}
