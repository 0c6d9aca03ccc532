#include "engine/core/OrderedJson.h"

#include "engine/core/JsonDocument.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <simdjson.h>

namespace eng {
namespace {

using Json = nlohmann::ordered_json;
using Members = Json::object_t;

// Positions of an object's members by name, open addressing. Built only for objects past a few
// dozen members: below that a scan of the names is cheaper than hashing.
class MemberIndex {
public:
    static constexpr size_t kFrom = 32;

    // The position of `name` in `members`, or none; `members` holds every member indexed so far.
    std::optional<size_t> Find(const Members& members, std::string_view name) const {
        if (slots_.empty()) return std::nullopt;
        for (size_t s = Hash(name) & mask_;; s = (s + 1) & mask_) {
            uint32_t at = slots_[s];
            if (at == kEmpty) return std::nullopt;
            if ((members.begin() + at)->first == name) return at;
        }
    }
    // Indexes the member just appended at `at`.
    void Add(const Members& members, size_t at) {
        if ((count_ + 1) * 2 > slots_.size()) Grow(members);
        Put(std::hash<std::string_view>{}((members.begin() + at)->first), static_cast<uint32_t>(at));
        ++count_;
    }
    bool built() const { return !slots_.empty(); }
    // Indexes every member already there.
    void Build(const Members& members) {
        count_ = 0;
        slots_.clear();
        for (size_t i = 0; i < members.size(); ++i) Add(members, i);
    }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    std::vector<uint32_t> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;

    static size_t Hash(std::string_view s) { return std::hash<std::string_view>{}(s); }
    void Put(size_t hash, uint32_t at) {
        size_t s = hash & mask_;
        while (slots_[s] != kEmpty) s = (s + 1) & mask_;
        slots_[s] = at;
    }
    void Grow(const Members& members) {
        size_t size = slots_.empty() ? 128 : slots_.size() * 2;
        slots_.assign(size, kEmpty);
        mask_ = size - 1;
        for (size_t i = 0; i < count_; ++i) Put(Hash((members.begin() + i)->first), static_cast<uint32_t>(i));
    }
};

class Builder {
public:
    using Str = Json::string_t;

    explicit Builder(RepeatedMembers repeated) : repeated_(repeated) {}

    Json root;
    std::string problem;  // set when the builder itself refused the text

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const Str&) { return Put(Json(v)); }
    bool string(Str& v) { return Put(Json(std::move(v))); }
    bool binary(Json::binary_t&) { return Refuse("binary values are not JSON text"); }
    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Str& k) {
        Level& top = stack_.back();
        auto& members = top.value->get_ref<Members&>();
        std::optional<size_t> earlier;
        if (top.index.built()) {
            earlier = top.index.Find(members, k);
        } else {
            for (size_t i = 0; i < members.size() && !earlier; ++i)
                if ((members.begin() + i)->first == k) earlier = i;
        }
        if (earlier) {
            if (repeated_ == RepeatedMembers::Refuse) return Refuse("member \"" + k + "\" given twice");
            slot_ = &(members.begin() + *earlier)->second;
            return true;
        }
        members.emplace_back(std::move(k), nullptr);
        if (top.index.built()) top.index.Add(members, members.size() - 1);
        else if (members.size() >= MemberIndex::kFrom) top.index.Build(members);
        slot_ = &members.back().second;
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: ..." -> after the id.
        auto cut = what.find("] ");
        problem = cut == std::string::npos ? what : what.substr(cut + 2);
        return false;
    }

private:
    struct Level {
        Json* value;
        MemberIndex index;  // objects only
    };
    RepeatedMembers repeated_;
    std::vector<Level> stack_;
    Json* slot_ = nullptr;

    bool Refuse(std::string why) {
        problem = std::move(why);
        return false;
    }
    Json* Place(Json&& v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Json* top = stack_.back().value;
        if (top->is_array()) {
            auto& items = top->get_ref<Json::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool Put(Json&& v) {
        Place(std::move(v));
        return true;
    }
    bool Open(Json&& v) {
        if (stack_.size() >= kMaxJsonNesting) return Refuse("nested deeper than " + std::to_string(kMaxJsonNesting));
        stack_.push_back(Level{Place(std::move(v)), {}});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
};

// Names of one object seen so far. Below a few dozen a scan is cheapest, and a bit for each
// name's length and last letter spares most scans; past that, open addressing. The names stay
// in the document, which outlives the set.
class NameSet {
public:
    // False when `name` was there already.
    bool Add(std::string_view name) {
        if (!slots_.empty()) return Put(name);
        const uint64_t bit = uint64_t{1} << ((name.size() * 7 + (name.empty() ? 0u : static_cast<unsigned char>(name.back()))) & 63);
        if (seen_ & bit)
            for (size_t i = 0; i < count_; ++i)
                if (small_[i] == name) return false;
        seen_ |= bit;
        if (count_ < small_.size()) {
            small_[count_++] = name;
            return true;
        }
        Grow(256);
        for (std::string_view earlier : small_) Put(earlier);
        return Put(name);
    }

private:
    std::array<std::string_view, 32> small_{};
    size_t count_ = 0;
    uint64_t seen_ = 0;
    std::vector<std::string_view> slots_;  // an empty slot has no data pointer; a name always has one
    size_t filled_ = 0;

    bool Put(std::string_view name) {
        if ((filled_ + 1) * 2 > slots_.size()) Grow(slots_.size() * 2);
        const size_t mask = slots_.size() - 1;
        for (size_t s = std::hash<std::string_view>{}(name) & mask;; s = (s + 1) & mask) {
            if (!slots_[s].data()) {
                slots_[s] = name;
                ++filled_;
                return true;
            }
            if (slots_[s] == name) return false;
        }
    }
    void Grow(size_t size) {
        std::vector<std::string_view> old = std::move(slots_);
        slots_.assign(size, std::string_view());
        filled_ = 0;
        for (std::string_view name : old)
            if (name.data()) Put(name);
    }
};

bool Nested(size_t depth) { return depth >= kMaxJsonNesting; }

// What the builder reads to the same values: no repeated member, nesting within the limit.
bool Plain(simdjson::dom::element e, size_t depth) {
    using Type = simdjson::dom::element_type;
    switch (e.type()) {
        case Type::OBJECT: {
            if (Nested(depth)) return false;
            NameSet names;
            const simdjson::dom::object object = e.get_object().value_unsafe();
            for (simdjson::dom::key_value_pair field : object)
                if (!names.Add(field.key) || !Plain(field.value, depth + 1)) return false;
            return true;
        }
        case Type::ARRAY: {
            if (Nested(depth)) return false;
            const simdjson::dom::array array = e.get_array().value_unsafe();
            for (simdjson::dom::element item : array)
                if (!Plain(item, depth + 1)) return false;
            return true;
        }
        default: return true;
    }
}

// The tree of a document, checked as Plain checks it on the way (false, with `out` half built,
// where Plain would be false).
bool Build(simdjson::dom::element e, Json& out, size_t depth) {
    using Type = simdjson::dom::element_type;
    switch (e.type()) {
        case Type::OBJECT: {
            if (Nested(depth)) return false;
            const simdjson::dom::object object = e.get_object().value_unsafe();
            out = Json::object();
            auto& members = out.get_ref<Members&>();
            members.reserve(object.size());
            NameSet names;
            for (simdjson::dom::key_value_pair field : object) {
                if (!names.Add(field.key)) return false;
                members.emplace_back(std::string(field.key), nullptr);
                if (!Build(field.value, members.back().second, depth + 1)) return false;
            }
            return true;
        }
        case Type::ARRAY: {
            if (Nested(depth)) return false;
            const simdjson::dom::array array = e.get_array().value_unsafe();
            out = Json::array();
            auto& items = out.get_ref<Json::array_t&>();
            items.reserve(array.size());
            for (simdjson::dom::element item : array) {
                items.emplace_back();
                if (!Build(item, items.back(), depth + 1)) return false;
            }
            return true;
        }
        case Type::STRING: out = Json::string_t(e.get_string().value_unsafe()); return true;
        // The library reads a whole number without a sign as unsigned; so do we.
        case Type::INT64: {
            int64_t v = e.get_int64().value_unsafe();
            if (v >= 0) out = static_cast<uint64_t>(v);
            else out = v;
            return true;
        }
        case Type::UINT64: out = e.get_uint64().value_unsafe(); return true;
        case Type::DOUBLE: out = e.get_double().value_unsafe(); return true;
        case Type::BOOL: out = e.get_bool().value_unsafe(); return true;
        case Type::NULL_VALUE: out = nullptr; return true;
    }
    return false;
}

// simdjson's document of `text`, handed to `use`; false when simdjson does not take the text. A
// text with a \u escape goes the builder's way: its reading of escapes is the one that counts.
bool WithDocument(std::string_view text, const std::function<bool(simdjson::dom::element)>& use) {
    if (text.find("\\u") != std::string_view::npos) return false;
    // One parser a thread, kept. A text read while another's document is still being walked (a
    // constructor that loads a table, say) gets a parser of its own: reusing the kept one would
    // overwrite the document under the first reader.
    thread_local std::unique_ptr<simdjson::dom::parser> kept;
    thread_local bool walking = false;
    std::unique_ptr<simdjson::dom::parser> own;
    if (walking) own = std::make_unique<simdjson::dom::parser>();
    else if (!kept) kept = std::make_unique<simdjson::dom::parser>();
    simdjson::dom::parser& parser = own ? *own : *kept;
    struct Walk {
        bool outer = !walking;
        Walk() { walking = true; }
        ~Walk() {
            if (outer) walking = false;
        }
    } walk;
    simdjson::dom::element doc;
    bool ok = parser.parse(text.data(), text.size()).get(doc) == simdjson::SUCCESS && use(doc);
    // A big text leaves big buffers behind; keep them only for texts of a usual size.
    constexpr size_t kKeepBuffersBelow = 1 << 20;
    if (walk.outer && text.size() > kKeepBuffersBelow) kept.reset();
    return ok;
}

}  // namespace

bool ReadPlainJson(std::string_view text, const std::function<void(simdjson::dom::element)>& use) {
    return WithDocument(text, [&](simdjson::dom::element doc) {
        if (!Plain(doc, 0)) return false;
        use(doc);
        return true;
    });
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, RepeatedMembers repeated,
                                                       std::string& error) {
    // The fast way: simdjson reads a plain good text and the tree is built from its document.
    // Anything else (an error, a repeated member, nesting past the limit) goes to the builder, so
    // what is accepted, what is refused and every message stay the builder's own.
    std::optional<Json> fast;
    if (WithDocument(text, [&](simdjson::dom::element doc) { return Build(doc, fast.emplace(), 0); })) return fast;
    Builder b(repeated);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &b);
    } catch (const Json::exception& e) {
        b.problem = e.what();
    }
    if (!ok) {
        error = b.problem.empty() ? std::string("unreadable") : b.problem;
        return std::nullopt;
    }
    return std::move(b.root);
}

}  // namespace eng
