#pragma once
// The one map of the card modes: text keys, entries kept in the order they were entered, and a new
// entry taking the slot of the entry removed most recently (so a status that lapses and comes back
// in one pass lands where the lapsed one stood). Saved as an object in that order.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/save/SaveJson.h"

template <class V> class CardMap {
public:
    using key_type = std::string;
    using mapped_type = V;
    using value_type = std::pair<std::string, V>;  // keys are not changed through iterators

    template <bool Const> class Iter {
        using Slots = std::conditional_t<Const, const std::vector<std::optional<value_type>>, std::vector<std::optional<value_type>>>;

    public:
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        Iter(Slots* s, size_t i) : s_(s), i_(i) { Skip(); }
        reference operator*() const { return *(*s_)[i_]; }
        auto* operator->() const { return &*(*s_)[i_]; }
        Iter& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }
        size_t slot() const { return i_; }

    private:
        void Skip() {
            while (i_ < s_->size() && !(*s_)[i_]) ++i_;
        }
        Slots* s_;
        size_t i_;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    size_t size() const { return slots_.size() - free_.size(); }
    bool empty() const { return size() == 0; }
    void clear() {
        slots_.clear();
        free_.clear();
    }

    iterator find(const std::string& key) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && slots_[i]->first == key) return iterator(&slots_, i);
        return end();
    }
    const_iterator find(const std::string& key) const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && slots_[i]->first == key) return const_iterator(&slots_, i);
        return end();
    }
    bool contains(const std::string& key) const { return find(key) != end(); }
    size_t count(const std::string& key) const { return contains(key) ? 1 : 0; }

    // A new key goes into the slot freed last, or after every entry.
    std::pair<iterator, bool> emplace(std::string key, V value) {
        auto it = find(key);
        if (it != end()) return {it, false};
        size_t at = slots_.size();
        if (!free_.empty()) {
            at = free_.back();
            free_.pop_back();
            slots_[at].emplace(std::move(key), std::move(value));
        } else {
            slots_.emplace_back(std::in_place, std::move(key), std::move(value));
        }
        return {iterator(&slots_, at), true};
    }
    V& operator[](const std::string& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        return emplace(key, V{}).first->second;
    }
    const V* get(const std::string& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    bool erase(const std::string& key) {
        auto it = find(key);
        if (it == end()) return false;
        slots_[it.slot()].reset();
        free_.push_back(it.slot());
        return true;
    }

    bool operator==(const CardMap& o) const {
        auto a = begin(), b = o.begin();
        for (; a != end() && b != o.end(); ++a, ++b)
            if (a->first != b->first || !(a->second == b->second)) return false;
        return a == end() && b == o.end();
    }

private:
    std::vector<std::optional<value_type>> slots_;
    std::vector<size_t> free_;  // freed slots, the most recent last
};

namespace SaveJson::detail {
template <class V> struct IsTextMap<CardMap<V>> : std::true_type {};
}  // namespace SaveJson::detail
