#pragma once
// Easing curves by name. Data files name them too ("OutBack"), so names parse case-insensitively.
#include <string>
#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

namespace Easing {
// t in [0, 1]; 0 maps to 0 and 1 to 1, values between may overshoot (back, elastic).
float Evaluate(Ease ease, float t);
const char* Name(Ease ease);
// False when the name is unknown; `out` is kept then.
bool TryParse(std::string_view name, Ease& out);
// Unknown names are an error naming the name and `context` (the asset and key), and give Linear.
Ease Parse(std::string_view name, const std::string& context = {});
}  // namespace Easing

}  // namespace eng
