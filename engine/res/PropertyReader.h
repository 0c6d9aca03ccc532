#pragma once
// Reads one component's properties from its prefab node. Every key a component reads is marked;
// Finish() reports the keys nobody read, so a typo in a prefab is an error, not a silent default.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class PropertyReader {
public:
    PropertyReader(const nlohmann::json& props, std::string context, std::vector<std::string>* errors,
                   GameObject* node = nullptr);

    bool Has(const char* key) const;
    // Each returns true when the key was present and of the right shape; otherwise `out` is kept
    // and a wrong shape is reported.
    bool Read(const char* key, std::string& out);
    bool Read(const char* key, bool& out);
    bool Read(const char* key, int& out);
    bool Read(const char* key, float& out);
    bool Read(const char* key, double& out);
    bool Read(const char* key, Vec2& out);
    bool Read(const char* key, Vec3& out);
    bool Read(const char* key, Color& out);  // [r,g,b(,a)] in 0..1, or "#RRGGBB(AA)"
    bool Read(const char* key, std::vector<std::string>& out);
    bool Read(const char* key, std::vector<float>& out);
    bool ReadJson(const char* key, nlohmann::json& out);
    template <class E>
    bool ReadEnum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        std::string s;
        if (!Has(key)) return false;
        if (!Read(key, s)) return false;
        for (auto& [n, v] : names)
            if (s == n) {
                out = v;
                return true;
            }
        std::string allowed;
        for (auto& [n, v] : names) allowed += std::string(allowed.empty() ? "" : ", ") + n;
        Error(key, "unknown value \"" + s + "\" (allowed: " + allowed + ")");
        return false;
    }

    void Error(const char* key, const std::string& message);
    // Reports keys that were never read. Called by the prefab reader after ReadProperties.
    void Finish();
    GameObject* node() const { return node_; }
    const std::string& context() const { return context_; }

private:
    const nlohmann::json* Get(const char* key);
    const nlohmann::json& props_;
    std::string context_;
    std::vector<std::string>* errors_;
    GameObject* node_;
    std::vector<std::string> used_;
};

}  // namespace eng
