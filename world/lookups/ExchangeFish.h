#pragma once
// The drummer's fish trade for one material: which fish and how many.
#include <cstdint>
#include <string>
#include <utility>

class ExchangeFish {
public:
    std::string id;    // fish id
    int32_t rate = 0;  // fish count

    ExchangeFish() = default;
    ExchangeFish(std::string id, int32_t rate) : id(std::move(id)), rate(rate) {}
};
