#pragma once
// The object reader (SaveJson.h) over simdjson's document of a plain text (JsonDocument.h): the
// same values as the tree of that text, so the same reading and the same messages, without the
// tree being built and freed.
#include <optional>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "data/save/SaveJson.h"
#include "engine/core/JsonDocument.h"

namespace SaveJson {

// A value of the document, for the reader: as detail::JsonNode is for the tree.
struct DocNode {
    using Kind = SaveJson::detail::Kind;
    simdjson::dom::element e;
    const char* hidden = nullptr;  // a member the reader does not see (the format member, at the top)

    Kind kind() const {
        using Type = simdjson::dom::element_type;
        switch (e.type()) {
            case Type::OBJECT: return Kind::Object;
            case Type::ARRAY: return Kind::List;
            case Type::STRING: return Kind::String;
            case Type::INT64: return e.get_int64().value_unsafe() >= 0 ? Kind::Unsigned : Kind::Integer;
            case Type::UINT64: return Kind::Unsigned;
            case Type::DOUBLE: return Kind::Float;
            case Type::BOOL: return Kind::Bool;
            case Type::NULL_VALUE: return Kind::Null;
        }
        return Kind::Other;
    }
    bool Bool() const { return e.get_bool().value_unsafe(); }
    int64_t Integer() const { return e.get_int64().value_unsafe(); }
    uint64_t Unsigned() const { return e.get_uint64().value_unsafe(); }
    double Number() const { return e.get_double().value_unsafe(); }
    std::string_view Text() const { return e.get_string().value_unsafe(); }
    size_t size() const { return e.is_array() ? e.get_array().value_unsafe().size() : e.get_object().value_unsafe().size(); }
    template <class F> bool EachItem(F&& f) const {
        const simdjson::dom::array items = e.get_array().value_unsafe();
        for (simdjson::dom::element item : items)
            if (!f(DocNode{item})) return false;
        return true;
    }
    template <class F> bool EachMember(F&& f) const {
        const simdjson::dom::object members = e.get_object().value_unsafe();
        for (simdjson::dom::key_value_pair m : members)
            if (!f(m.key, DocNode{m.value})) return false;
        return true;
    }
    struct Members {
        simdjson::dom::object object;
        simdjson::dom::object::iterator next;
        const char* hidden;
        std::optional<DocNode> Take(const char* name) {
            const std::string_view want(name);
            if (hidden && want == hidden) return std::nullopt;
            if (next != object.end() && next.key() == want) {
                DocNode v{next.value()};
                ++next;
                return v;
            }
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (it.key() != want) continue;
                DocNode v{it.value()};
                next = it;
                ++next;
                return v;
            }
            return std::nullopt;
        }
    };
    Members members() const {
        simdjson::dom::object o = e.get_object().value_unsafe();
        return Members{o, o.begin(), hidden};
    }
};

// `out` filled from a plain text: true or false as FromJson on its tree would give, or none (and
// `out` untouched) when the text is not plain and only the tree can say.
template <class T> std::optional<bool> FromPlainText(std::string_view text, T& out, std::string& error) {
    std::optional<bool> done;
    eng::ReadPlainJson(text, [&](simdjson::dom::element doc) { done = FromNode(DocNode{doc}, out, error); });
    return done;
}

}  // namespace SaveJson
