#pragma once
// The object serialiser of saves and local records. Each saved type lists its members once, in
// declared order:
//
//     template <class Self, class V> static void SaveMembers(Self& self, V& v) {
//         v("musicOn", self.musicOn);
//     }
//
// The writer and the reader walk the same list, so the text keeps the declared order and a member
// cannot be written under one name and read under another. Reading fills an object its
// constructor made: members the text lacks keep their values, members the type lacks are skipped,
// and a member of the wrong kind (or a number that does not fit) refuses the whole text.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace SaveJson {

using Json = nlohmann::ordered_json;

template <class T> Json ToJson(const T& obj);

namespace detail {

template <class T, class = void> struct HasMembers : std::false_type {};
template <class T>
struct HasMembers<T, std::void_t<decltype(T::SaveMembers(std::declval<T&>(), std::declval<int&>()))>> : std::true_type {};

template <class T> Json WriteValue(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(v);
    } else if constexpr (std::is_integral_v<T>) {
        return Json(v);
    } else {
        static_assert(HasMembers<T>::value, "a saved type needs SaveMembers");
        return ToJson(v);
    }
}

struct Writer {
    Json* out;
    template <class T> void operator()(const char* name, const T& member) { (*out)[name] = WriteValue(member); }
};

template <class T> bool ReadValue(const Json& j, T& out, const std::string& path, std::string& error);

struct Reader {
    const Json* in;
    const std::string* path;
    std::string* error;
    bool ok = true;
    template <class T> void operator()(const char* name, T& member) {
        if (!ok) return;
        auto it = in->find(name);
        if (it == in->end()) return;
        std::string where = path->empty() ? std::string(name) : *path + "." + name;
        ok = ReadValue(*it, member, where, *error);
    }
};

inline bool Fail(std::string& error, const std::string& path, const char* why) {
    error = (path.empty() ? std::string("(top)") : path) + ": " + why;
    return false;
}

template <class T> bool ReadValue(const Json& j, T& out, const std::string& path, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Fail(error, path, "expected true or false");
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return Fail(error, path, "expected a text");
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return Fail(error, path, "number too large for its type");
            out = static_cast<T>(u);
            return true;
        }
        if (j.is_number_integer()) {
            auto i = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                return Fail(error, path, "expected a number of at least 0");
            } else {
                if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    return Fail(error, path, "number out of range for its type");
                out = static_cast<T>(i);
                return true;
            }
        }
        return Fail(error, path, "expected a whole number");
    } else {
        static_assert(HasMembers<T>::value, "a saved type needs SaveMembers");
        if (!j.is_object()) return Fail(error, path, "expected an object");
        Reader r{&j, &path, &error};
        T::SaveMembers(out, r);
        return r.ok;
    }
}

}  // namespace detail

template <class T> Json ToJson(const T& obj) {
    Json out = Json::object();
    detail::Writer w{&out};
    T::SaveMembers(obj, w);
    return out;
}

// Compact text, no white space between tokens.
template <class T> std::string ToText(const T& obj) {
    return ToJson(obj).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Fills `out` from `j`; false with `error` = "member.path: reason", `out` then half-filled (use a copy).
template <class T> bool FromJson(const Json& j, T& out, std::string& error) {
    return detail::ReadValue(j, out, std::string(), error);
}

// A new T from its parameterless constructor, filled from `text`; none (and `error`) for a text
// that is not JSON, not an object, or holds a member of the wrong kind.
template <class T> std::optional<T> FromText(std::string_view text, std::string& error) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    T out{};
    if (!FromJson(j, out, error)) return std::nullopt;
    return out;
}

}  // namespace SaveJson
