#pragma once
// The arrival report "Explore/seaReport" on entering a port from the sea: the sailors who levelled
// up on the voyage, eight to a page, marked when they reached their star's cap; then the port.
#include <string>
#include <vector>

#include "data/fleet/Sailor.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"
#include "fleet/shipyard/PageList2.h"

namespace eng {
class Button;
}

class SeaReportUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SeaReportUI)
public:
    inline static const std::string PanelPath = "Explore/seaReport";
    static constexpr int kPerPage = 8;

    // Pushes the report with this component on it; straight into the port when it cannot be shown.
    static void Open();

    PageList2<SailorPtr> plist;
    std::vector<SailorPtr> temp;
    eng::Ref<eng::GameObject> current;
    eng::Ref<eng::GameObject> image_bg;
    eng::Ref<eng::GameObject> btn;
    eng::Ref<eng::GameObject> btnNext;
    SailorPtr sailor;

    void Start() override;
    void pageView();
    void NextPage();
    // Stores the fleet's place and loads the port's main screen.
    static void EnterPort();
};
