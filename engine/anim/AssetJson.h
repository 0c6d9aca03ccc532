#pragma once
// Small readers shared by the controller and skeleton loaders: every fault is an error that names the
// asset and the key, and the caller decides what to leave out.
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace eng::anim_json {

// Contexts are "<asset>: " at the top of a file and "<asset>: list[i]" below it; keys are joined to them.
void Error(const std::string& context, const std::string& message);
// Reports keys of `obj` that are not in `allowed` (a typo would otherwise be a silent default).
void CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> allowed, const std::string& context);
// Each returns false when the key is absent; a wrong shape is an error and also false.
bool ReadString(const nlohmann::json& obj, const char* key, std::string& out, const std::string& context);
bool ReadNumber(const nlohmann::json& obj, const char* key, float& out, const std::string& context);
bool ReadBool(const nlohmann::json& obj, const char* key, bool& out, const std::string& context);
// An array under `key`, or null (absent, or an error when it is something else).
const nlohmann::json* ReadArray(const nlohmann::json& obj, const char* key, const std::string& context);

}  // namespace eng::anim_json
