/*
 * Maps component type names to the factories that make them; REGISTER_COMPONENT fills the table
 * during static initialisation, and prefab loading creates components from it.
 */
#include "engine/res/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Built on first use, because registrations in other source files run in no fixed order among
// themselves.
std::map<std::string, ComponentRegistry::Factory>& Table() {
    static std::map<std::string, ComponentRegistry::Factory> t;
    return t;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& type, Factory factory) {
    auto [it, fresh] = Table().emplace(type, std::move(factory));
    if (!fresh) Log::Error("ComponentRegistry: type \"", type, "\" registered twice; the first one stays");
    return fresh;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type) {
    auto it = Table().find(type);
    if (it == Table().end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(const std::string& type) { return Table().count(type) > 0; }

// Names come out sorted, since the table is a std::map.
std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    for (auto& [n, f] : Table()) out.push_back(n);
    return out;
}

}  // namespace eng
