#pragma once
// The street of a port's plots.
#include <memory>

class PortInfo;

class PortBuildingUI {
public:
    PortBuildingUI() = delete;
    // isPortComing: entered from the port itself rather than viewed from afar.
    static void PortBuildPanel(std::shared_ptr<PortInfo> portInfo, bool isPortComing);
};
