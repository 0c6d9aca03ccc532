#pragma once
// Component types by name, so prefabs can name them. Register with REGISTER_COMPONENT(Type) in the
// type's .cpp (inside its namespace); the build links every library whole, so the registration runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string& type, Factory factory);
    static std::unique_ptr<Component> Create(const std::string& type);
    static bool Has(const std::string& type);
    static std::vector<std::string> Types();
};

}  // namespace eng

#define ENG_REGISTER_CAT2(a, b) a##b
#define ENG_REGISTER_CAT(a, b) ENG_REGISTER_CAT2(a, b)
#define REGISTER_COMPONENT_AS(Type, Name)                                                                   \
    static const bool ENG_REGISTER_CAT(eng_registered_, __LINE__) = ::eng::ComponentRegistry::Register( \
        Name, [] { return std::unique_ptr<::eng::Component>(new Type()); })
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)

// Inside a component class: its prefab/dump name and a copy for Instantiate of live objects.
#define ENG_COMPONENT(Type)                                                  \
public:                                                                      \
    const char* TypeName() const override { return #Type; }                 \
    ::eng::Component* CloneComponent() const override { return new Type(*this); }

#define ENG_COMPONENT_NOCOPY(Type) \
public:                            \
    const char* TypeName() const override { return #Type; }
