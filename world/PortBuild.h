#pragma once
// One building in a slot of a developed port. The save keeps the row id only; the row comes with
// the port buildings.
#include <string>

class PortBuild {
public:
    std::string id;

    PortBuild() = default;
    explicit PortBuild(std::string rowId) : id(std::move(rowId)) {}

    template <class Self, class V> static void SaveMembers(Self& self, V& v) { v("id", self.id); }
};
