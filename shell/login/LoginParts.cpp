/*
 * Holds the start-up's required resources as one constant table, built on the first call and
 * returned by reference from then on.
 */
#include "shell/login/LoginParts.h"

const std::vector<LoginParts::Resource>& LoginParts::RequiredParts() {
    using K = DialogParts::Part::Kind;
    // An entry reads path, parts, clips. `uiMask`, for example, names four parts, then one clip
    // for the animator on `down` and two for the one on `up`. `share/Tools` has both lists empty,
    // so it names nothing beyond the resource itself.
    static const std::vector<Resource> parts = {
        {"UI/Login/LoginCorvane", {}, {{"", "LoginCorvane"}}},
        {"UI/Login/LoginBg",
         {{"button_1", K::Button}, {"button_2", K::Button}, {"button_3", K::Button}, {"button_4", K::Button},
          {"button_5", K::Button}, {"button_6", K::Button}, {"Age", K::Button}, {"BBHext", K::Text}},
         {{"", "LoginBg"}}},
        {"UI/Login/weixinLogin", {{"button", K::Button}, {"storeLogin", K::Button}}, {}},
        {"UI/Login/loginTeam", {{"Button_1", K::Button}, {"Button_2", K::Button}}, {}},
        {"UI/Login/Notice",
         {{"Button", K::Button}, {"Content", K::Text}, {"Image5/Text", K::Text}, {"Scroll View/Viewport/Content", K::Text}},
         {}},
        {"IDSystem",
         {{"Image", K::Object}, {"Image/Input/IDText", K::Text}, {"Image/NameInput/Text", K::Text},
          {"Image/VerifyBtn", K::Button}},
         {}},
        {"uiMask",
         {{"down", K::Object}, {"down/things", K::Object}, {"down/things_1", K::Object}, {"up", K::Button}},
         {{"down", "uiMask_down"}, {"up", "uiMask_up1"}, {"up", "uiMask_up2"}}},
        {"share/Tools", {}, {}},
    };
    return parts;
}
