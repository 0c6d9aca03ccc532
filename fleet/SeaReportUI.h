#pragma once
// The sea report "Explore/seaReport" on entering a port: the sailors who levelled up on the
// voyage, eight to a page; with none, or once closed, the port. The least the sea map needs
// until the fleet management builds its own.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class SeaReportUI : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(SeaReportUI)
public:
    inline static const std::string PanelPath = "Explore/seaReport";
    static constexpr size_t kPerPage = 8;

    // Pushes the report with this component on it; straight into the port when it cannot be shown.
    static void Open();

    // Lines of the sailors flagged as levelled up, the flags cleared.
    std::vector<std::string> lines;
    size_t page = 0;

    void Start() override;
    void NextPage();
    // Stores the fleet's place and loads the port's main screen.
    static void EnterPort();

private:
    void ShowPage();
};
