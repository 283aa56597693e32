/*
 * Makes scene objects from templates, and reads a hardware address out of the system's list of
 * interfaces.
 */
#include "framework/toolkit/Helper.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <netpacket/packet.h>

#include "framework/resource/ResMngr.h"
#include "platform/engine/Template.h"

namespace vexa {

SceneObject* Helper::Instantiate(const std::string& path, SceneObject* parent) {
    const auto source = ResMngr::LoadAsset<Template>(path);
    return source ? &source->Instantiate(parent) : nullptr;
}

std::string Helper::GetMACAddr() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    // getifaddrs allocates the list, so this owner frees it on every way out, the return inside
    // the loop included.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An entry may have no address at all, and only AF_PACKET entries hold a sockaddr_ll, so
        // the cast below depends on this test.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET)
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        const std::span address(link->sll_addr, std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr));
        // An address of zeros only, such as the loopback's, is passed over unless the interface is
        // en0. The bytes 0x0A and 0x1B would print as "0A1B".
        if (std::string_view(entry->ifa_name) == "en0" || std::ranges::any_of(address, std::identity{}))
            return fmt::format("{:02X}", fmt::join(address, ""));
    }
    return {};
}

} // namespace vexa
