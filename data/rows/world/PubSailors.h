#pragma once
// The pub's special sailors and the pub each waits in, and the common sailor every pub offers
// once. The pub and the data checks read the same list.
#include <map>
#include <string>

namespace PubSailors {
inline const std::string kCommonSailor = "1170";
inline const std::map<std::string, std::string>& SpecialSailorPorts() {
    static const std::map<std::string, std::string> ports = {{"6037", "32222"}, {"6038", "32224"}, {"6039", "32229"}};
    return ports;
}
// The officer panels have four sailor slots.
inline constexpr size_t kMaxOffers = 4;
}  // namespace PubSailors
