#pragma once
// A list of callbacks. Invoking walks a copy, so a handler may add or remove handlers
// (a handler removed during the walk is not called any more).
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;
    int Add(Handler h) {
        int id = ++next_;
        handlers_.push_back({id, std::move(h)});
        return id;
    }
    void Remove(int id) {
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [id](auto& e) { return e.first == id; }),
                        handlers_.end());
    }
    bool Has(int id) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [id](auto& e) { return e.first == id; });
    }
    void Invoke(A... args) {
        auto copy = handlers_;
        for (auto& [id, h] : copy)
            if (Has(id)) h(args...);
    }
    void Clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 0;
};

}  // namespace eng
