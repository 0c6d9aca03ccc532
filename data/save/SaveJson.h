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
//
// Shapes (see SaveTypes.h): bool, signed and unsigned integers (exact; a number that is not whole
// or does not fit is refused, never narrowed), enumerations as their number (only the values
// their SaveEnum, beside the enumeration, lists: SaveEnum.h), float as the shortest text that reads back to the same float, double,
// std::string, std::optional<T> (none is null), std::shared_ptr<T> (null is none, but never as an
// item of a list or map), std::vector<T> and std::array<T, N> (replaced whole), SaveMap<V> (set by
// key, new keys after the old ones).
// Errors name the member path: "team.ships[2].rooms[0].lv: expected a whole number".
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/JsonText.h"
#include "data/save/SaveEnum.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedJson.h"

namespace SaveJson {

using Json = nlohmann::ordered_json;

namespace detail {

// ---- shapes ----
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStdArray : std::false_type {};
template <class T, size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsTextMap : std::false_type {};
template <class V> struct IsTextMap<nlohmann::ordered_map<std::string, V>> : std::true_type {};

template <class T>
concept HasOwnMembers = requires(T& t, int& v) { T::SaveMembers(t, v); };
template <class E>
concept HasEnumValues = requires(int64_t n) {
    { SaveEnum<E>::Known(n) } -> std::convertible_to<bool>;
};

template <class T, class V> void WalkMembers(T& obj, V& v) {
    std::remove_const_t<T>::SaveMembers(obj, v);
}

// ---- member paths, built only when something goes wrong ----
struct Path {
    const Path* parent = nullptr;
    const char* name = nullptr;  // member name
    std::string_view key;        // map key (when name is null and isIndex false)
    size_t index = 0;
    bool isIndex = false;

    static Path Member(const Path* parent, const char* name) { return {parent, name, {}, 0, false}; }
    static Path Key(const Path* parent, std::string_view key) { return {parent, nullptr, key, 0, false}; }
    static Path Index(const Path* parent, size_t i) { return {parent, nullptr, {}, i, true}; }
};
inline void AppendPath(const Path* p, std::string& out) {
    if (!p) return;
    AppendPath(p->parent, out);
    if (p->isIndex) {
        out += '[';
        out += std::to_string(p->index);
        out += ']';
    } else if (p->name) {
        if (!out.empty()) out += '.';
        out += p->name;
    } else {
        out += "[\"";
        out += p->key;
        out += "\"]";
    }
}
inline std::string PathText(const Path* p) {
    std::string out;
    AppendPath(p, out);
    return out.empty() ? std::string("(top)") : out;
}

// An object containing itself would never end; no saved shape nests this deep.
inline constexpr int kMaxDepth = 64;

// ---- writing ----
struct WriteCtx {
    std::string* error;
    int depth = 0;
    void Fail(const Path* p, const std::string& why) {
        if (error->empty()) error->assign(PathText(p) + ": " + why);
    }
};

// The shortest decimal that reads back to `f`, held as the double of that decimal, so the JSON
// text says 36.9 rather than the double expansion of 36.9f.
inline double ShortestFloat(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

template <class T> Json WriteValue(const T& v, const Path* path, WriteCtx& ctx);

// Member names of one type are distinct (each type's member list says so once), so members are
// appended without searching the object first.
struct MemberWriter {
    Json::object_t* out;
    const Path* path;
    WriteCtx* ctx;
    template <class T> void operator()(const char* name, const T& member) {
        Path here = Path::Member(path, name);
        out->emplace_back(name, WriteValue(member, &here, *ctx));
    }
};

struct MemberCounter {
    size_t n = 0;
    template <class T> void operator()(const char*, const T&) { ++n; }
};

template <class T> Json WriteValue(const T& v, const Path* path, WriteCtx& ctx) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(v);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(HasEnumValues<T>, "a saved enumeration needs SaveJson::SaveEnum<E>");
        return Json(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) {
            ctx.Fail(path, "not a finite number, written as 0");
            return Json(0.0);
        }
        if constexpr (std::is_same_v<T, float>)
            return Json(ShortestFloat(v));
        else
            return Json(static_cast<double>(v));
    } else if constexpr (IsOptional<T>::value) {
        return v ? WriteValue(*v, path, ctx) : Json(nullptr);
    } else if constexpr (IsShared<T>::value) {
        return v ? WriteValue(*v, path, ctx) : Json(nullptr);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        Json out = Json::array();
        out.get_ref<Json::array_t&>().reserve(v.size());
        size_t i = 0;
        for (const auto& item : v) {
            Path here = Path::Index(path, i++);
            out.push_back(WriteValue(static_cast<const typename T::value_type&>(item), &here, ctx));
        }
        return out;
    } else if constexpr (IsTextMap<T>::value) {
        Json out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(v.size());
        for (const auto& [key, value] : v) {  // a map's keys are distinct
            Path here = Path::Key(path, key);
            members.emplace_back(key, WriteValue(value, &here, ctx));
        }
        return out;
    } else {
        static_assert(HasOwnMembers<T>, "a saved type needs SaveMembers");
        Json out = Json::object();
        if (ctx.depth >= kMaxDepth) {
            ctx.Fail(path, "nested too deep (an object that contains itself?), written as null");
            return Json(nullptr);
        }
        ++ctx.depth;
        // Room for every member up front: growing the list would copy each member's whole tree
        // (a member with a constant name cannot be moved).
        MemberCounter count;
        WalkMembers(v, count);
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(count.n);
        MemberWriter w{&members, path, &ctx};
        WalkMembers(v, w);
        --ctx.depth;
        return out;
    }
}

// ---- writing straight to text ----
// The same bytes as dumping what WriteValue builds, without building it: no tree to allocate,
// copy and free, and strings escaped in runs. Numbers go through the JSON library's own
// formatting, so every integer and double reads the same as before.
inline void AppendNumber(std::string& out, double d) {
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, static_cast<size_t>(end - buf));
}
template <class I> void AppendInteger(std::string& out, I i) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, i);
    out.append(buf, static_cast<size_t>(r.ptr - buf));
}

template <class T> void WriteText(const T& v, const Path* path, WriteCtx& ctx, std::string& out);

struct MemberTextWriter {
    std::string* out;
    const Path* path;
    WriteCtx* ctx;
    const char* skip = nullptr;  // a member left out (the format member, appended by the caller)
    bool first = true;
    template <class T> void operator()(const char* name, const T& member) {
        if (skip && std::string_view(name) == skip) return;
        if (!first) *out += ',';
        first = false;
        tidemark::AppendJsonString(*out, name);
        *out += ':';
        Path here = Path::Member(path, name);
        WriteText(member, &here, *ctx, *out);
    }
};

// An object's members, without its braces; false when nothing was written.
template <class T> bool WriteMembersText(const T& v, const Path* path, WriteCtx& ctx, std::string& out,
                                         const char* skip = nullptr) {
    MemberTextWriter w{&out, path, &ctx, skip};
    WalkMembers(v, w);
    return !w.first;
}

template <class T> void WriteText(const T& v, const Path* path, WriteCtx& ctx, std::string& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out += v ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        tidemark::AppendJsonString(out, v);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(HasEnumValues<T>, "a saved enumeration needs SaveJson::SaveEnum<E>");
        AppendInteger(out, static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(out, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) {
            ctx.Fail(path, "not a finite number, written as 0");
            out += "0.0";
        } else if constexpr (std::is_same_v<T, float>) {
            AppendNumber(out, ShortestFloat(v));
        } else {
            AppendNumber(out, static_cast<double>(v));
        }
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (v) WriteText(*v, path, ctx, out);
        else out += "null";
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        out += '[';
        size_t i = 0;
        for (const auto& item : v) {
            if (i) out += ',';
            Path here = Path::Index(path, i++);
            WriteText(static_cast<const typename T::value_type&>(item), &here, ctx, out);
        }
        out += ']';
    } else if constexpr (IsTextMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : v) {
            if (!first) out += ',';
            first = false;
            tidemark::AppendJsonString(out, key);
            out += ':';
            Path here = Path::Key(path, key);
            WriteText(value, &here, ctx, out);
        }
        out += '}';
    } else {
        static_assert(HasOwnMembers<T>, "a saved type needs SaveMembers");
        if (ctx.depth >= kMaxDepth) {
            ctx.Fail(path, "nested too deep (an object that contains itself?), written as null");
            out += "null";
            return;
        }
        ++ctx.depth;
        out += '{';
        WriteMembersText(v, path, ctx, out);
        out += '}';
        --ctx.depth;
    }
}

// ---- reading ----
// The reader walks a parsed value through a node: the tree of values (JsonNode, below) or a
// parsed document that holds the same values (SaveText.cpp reads simdjson's that way, skipping
// the tree). Kinds are the tree's: a whole number without a sign is unsigned.
enum class Kind { Null, Bool, Integer, Unsigned, Float, String, List, Object, Other };

struct JsonNode {
    const Json* j;

    Kind kind() const {
        switch (j->type()) {
            case Json::value_t::null: return Kind::Null;
            case Json::value_t::boolean: return Kind::Bool;
            case Json::value_t::number_integer: return Kind::Integer;
            case Json::value_t::number_unsigned: return Kind::Unsigned;
            case Json::value_t::number_float: return Kind::Float;
            case Json::value_t::string: return Kind::String;
            case Json::value_t::array: return Kind::List;
            case Json::value_t::object: return Kind::Object;
            default: return Kind::Other;
        }
    }
    bool Bool() const { return j->get<bool>(); }
    int64_t Integer() const { return j->get<int64_t>(); }
    uint64_t Unsigned() const { return j->get<uint64_t>(); }
    double Number() const { return j->get<double>(); }
    const std::string& Text() const { return j->get_ref<const std::string&>(); }
    size_t size() const { return j->size(); }
    // f(item) for each item of a list, f(name, value) for each member of an object, in order,
    // until one gives false.
    template <class F> bool EachItem(F&& f) const {
        for (const Json& item : j->get_ref<const Json::array_t&>())
            if (!f(JsonNode{&item})) return false;
        return true;
    }
    template <class F> bool EachMember(F&& f) const {
        for (const auto& [name, value] : j->get_ref<const Json::object_t&>())
            if (!f(std::string_view(name), JsonNode{&value})) return false;
        return true;
    }
    // An object's members by name. Texts we wrote hold them in list order: the next one is
    // tried first.
    struct Members {
        const Json::object_t* in;
        size_t next = 0;
        std::optional<JsonNode> Take(const char* name) {
            if (next < in->size() && (in->begin() + next)->first == name) return JsonNode{&(in->begin() + next++)->second};
            auto it = in->find(name);
            if (it == in->end()) return std::nullopt;
            next = static_cast<size_t>(it - in->begin()) + 1;
            return JsonNode{&it->second};
        }
    };
    Members members() const { return Members{&j->get_ref<const Json::object_t&>()}; }
};

struct ReadCtx {
    std::string* error;
    bool Fail(const Path* p, const std::string& why) {
        error->assign(PathText(p) + ": " + why);
        return false;
    }
};

template <class T, class N> bool ReadValue(const N& j, T& out, const Path* path, ReadCtx& ctx);

template <class N> struct MemberReader {
    typename N::Members in;
    const Path* path;
    ReadCtx* ctx;
    bool ok = true;
    template <class T> void operator()(const char* name, T& member) {
        if (!ok) return;
        std::optional<N> value = in.Take(name);
        if (!value) return;
        Path here = Path::Member(path, name);
        ok = ReadValue(*value, member, &here, *ctx);
    }
};

inline const char* KindName(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Object: return "an object";
        case Kind::List: return "a list";
        case Kind::String: return "a text";
        case Kind::Bool: return "true or false";
        case Kind::Float: return "a number with a fraction";
        case Kind::Integer:
        case Kind::Unsigned: return "a whole number";
        default: return "something else";
    }
}
inline const char* KindName(const Json& j) { return KindName(JsonNode{&j}.kind()); }
template <class N> bool Expected(ReadCtx& ctx, const Path* p, const char* want, const N& got) {
    return ctx.Fail(p, std::string("expected ") + want + ", found " + KindName(got.kind()));
}

// A whole number that fits T exactly.
template <class T, class N> bool ReadInteger(const N& j, T& out, const Path* path, ReadCtx& ctx) {
    const Kind kind = j.kind();
    if (kind == Kind::Unsigned) {
        uint64_t u = j.Unsigned();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return ctx.Fail(path, std::to_string(u) + " does not fit its type");
        out = static_cast<T>(u);
        return true;
    }
    if (kind == Kind::Integer) {
        int64_t i = j.Integer();
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0) return ctx.Fail(path, std::to_string(i) + " is below 0");
            if (static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                return ctx.Fail(path, std::to_string(i) + " does not fit its type");
        } else {
            if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                i > static_cast<int64_t>(std::numeric_limits<T>::max()))
                return ctx.Fail(path, std::to_string(i) + " does not fit its type");
        }
        out = static_cast<T>(i);
        return true;
    }
    return Expected(ctx, path, "a whole number", j);
}

template <class T, class N> bool ReadValue(const N& j, T& out, const Path* path, ReadCtx& ctx) {
    const Kind kind = j.kind();
    if constexpr (std::is_same_v<T, bool>) {
        if (kind != Kind::Bool) return Expected(ctx, path, "true or false", j);
        out = j.Bool();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind != Kind::String) return Expected(ctx, path, "a text", j);
        out = j.Text();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(HasEnumValues<T>, "a saved enumeration needs SaveJson::SaveEnum<E>");
        std::underlying_type_t<T> n{};
        if (!ReadInteger(j, n, path, ctx)) return false;
        if (!SaveEnum<T>::Known(static_cast<int64_t>(n)))
            return ctx.Fail(path, std::to_string(static_cast<int64_t>(n)) + " is not a known value");
        out = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out, path, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (kind != Kind::Integer && kind != Kind::Unsigned && kind != Kind::Float) return Expected(ctx, path, "a number", j);
        double d = j.Number();
        // For float: everything below FLT_MAX + half its step still rounds to FLT_MAX.
        constexpr double top = std::is_same_v<T, float> ? 0x1.ffffffp+127 : std::numeric_limits<double>::max();
        if (!std::isfinite(d) || (std::is_same_v<T, float> ? std::fabs(d) >= top : std::fabs(d) > top))
            return ctx.Fail(path, "number out of range for its type");
        out = static_cast<T>(d);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (kind == Kind::Null) {
            out.reset();
            return true;
        }
        // A value the constructor made is filled in place, like a plain member.
        if (!out) out.emplace();
        return ReadValue(j, *out, path, ctx);
    } else if constexpr (IsShared<T>::value) {
        using Obj = typename T::element_type;
        if (kind == Kind::Null) {
            out.reset();
            return true;
        }
        // An object the constructor made is filled in place, like a plain member.
        if (!out) out = std::make_shared<Obj>();
        return ReadValue(j, *out, path, ctx);
    } else if constexpr (IsVector<T>::value) {
        if (kind != Kind::List) return Expected(ctx, path, "a list", j);
        T items;
        items.reserve(j.size());
        size_t i = 0;
        bool ok = j.EachItem([&](const N& itemNode) {
            Path here = Path::Index(path, i++);
            // The game never keeps an empty place in a list of objects; code walking one would trip on it.
            if constexpr (IsShared<typename T::value_type>::value)
                if (itemNode.kind() == Kind::Null) return ctx.Fail(&here, "a list holds objects, not null");
            typename T::value_type item{};
            if (!ReadValue(itemNode, item, &here, ctx)) return false;
            items.push_back(std::move(item));
            return true;
        });
        if (!ok) return false;
        out = std::move(items);
        return true;
    } else if constexpr (IsStdArray<T>::value) {
        if (kind != Kind::List) return Expected(ctx, path, "a list", j);
        if (j.size() != out.size())
            return ctx.Fail(path, "expected " + std::to_string(out.size()) + " items, found " + std::to_string(j.size()));
        size_t i = 0;
        return j.EachItem([&](const N& itemNode) {
            Path here = Path::Index(path, i);
            typename T::value_type item{};
            if (!ReadValue(itemNode, item, &here, ctx)) return false;
            out[i++] = std::move(item);
            return true;
        });
    } else if constexpr (IsTextMap<T>::value) {
        if (kind != Kind::Object) return Expected(ctx, path, "an object", j);
        return j.EachMember([&](std::string_view key, const N& value) {
            Path here = Path::Key(path, key);
            if constexpr (IsShared<typename T::mapped_type>::value)
                if (value.kind() == Kind::Null) return ctx.Fail(&here, "a map holds objects, not null");
            typename T::mapped_type item{};
            if (!ReadValue(value, item, &here, ctx)) return false;
            std::string name(key);
            auto it = out.find(name);
            if (it != out.end())
                it->second = std::move(item);
            else
                out.emplace(std::move(name), std::move(item));
            return true;
        });
    } else {
        static_assert(HasOwnMembers<T>, "a saved type needs SaveMembers");
        if (kind != Kind::Object) return Expected(ctx, path, "an object", j);
        MemberReader<N> r{j.members(), path, &ctx};
        WalkMembers(out, r);
        return r.ok;
    }
}

}  // namespace detail

// `error` gets the first problem met (a non-finite float, written as 0); the JSON is whole anyway.
template <class T> Json ToJson(const T& obj, std::string& error) {
    error.clear();
    detail::WriteCtx ctx{&error};
    return detail::WriteValue(obj, nullptr, ctx);
}
// Problems are logged.
template <class T> Json ToJson(const T& obj) {
    std::string error;
    Json out = ToJson(obj, error);
    if (!error.empty()) eng::Log::Error("SaveJson: ", error);
    return out;
}

// Compact text, no white space between tokens.
inline std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
// Dump(ToJson(obj)), byte for byte, written straight from the object.
template <class T> std::string ToText(const T& obj, std::string& error) {
    error.clear();
    detail::WriteCtx ctx{&error};
    std::string out;
    detail::WriteText(obj, nullptr, ctx, out);
    return out;
}
template <class T> std::string ToText(const T& obj) {
    std::string error;
    std::string out = ToText(obj, error);
    if (!error.empty()) eng::Log::Error("SaveJson: ", error);
    return out;
}
// An object's text with one whole-number member appended last (in place of any member of that
// name it has): the same bytes as appending it to ToJson(obj) and dumping.
template <class T> std::string ToTextWithLast(const T& obj, const char* name, int64_t value, std::string& error) {
    static_assert(detail::HasOwnMembers<T>, "only an object takes a member");
    error.clear();
    detail::WriteCtx ctx{&error, 1};
    std::string out = "{";
    if (detail::WriteMembersText(obj, nullptr, ctx, out, name)) out += ',';
    tidemark::AppendJsonString(out, name);
    out += ':';
    detail::AppendInteger(out, value);
    out += '}';
    return out;
}

// Fills `out` from `j`; false with `error` = "member.path: reason", `out` then half-filled (use a copy).
template <class T> bool FromJson(const Json& j, T& out, std::string& error) {
    error.clear();
    detail::ReadCtx ctx{&error};
    return detail::ReadValue(detail::JsonNode{&j}, out, nullptr, ctx);
}
// The same from any node holding the same values as a tree (see JsonNode).
template <class T, class N> bool FromNode(const N& node, T& out, std::string& error) {
    error.clear();
    detail::ReadCtx ctx{&error};
    return detail::ReadValue(node, out, nullptr, ctx);
}

// The parsed text; none with `error` when it is not JSON (truncated texts included), names a
// member twice or nests absurdly deep. Members are appended without searching the object first:
// a hostile text with a million members must not take a million squared steps.
inline std::optional<Json> Parse(std::string_view text, std::string& error) {
    std::optional<Json> j = eng::ParseOrderedJson(text, eng::RepeatedMembers::Refuse, error);
    if (!j) error = "not JSON: " + error;
    return j;
}

// A new T from its parameterless constructor, filled from `text`; none (and `error`) for a text
// that is not JSON, not an object, or holds a member of the wrong kind.
template <class T> std::optional<T> FromText(std::string_view text, std::string& error) {
    std::optional<Json> j = Parse(text, error);
    if (!j) return std::nullopt;
    T out{};
    if (!FromJson(*j, out, error)) return std::nullopt;
    return out;
}

}  // namespace SaveJson
