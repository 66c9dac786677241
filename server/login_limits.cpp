/*
 * Decides how log-ins and new accounts are slowed or refused, from lists of time stamps kept per
 * account and address, per address, and per address for creations. The Note methods append to
 * those lists; the questions count what is still inside the window and trim that one list as they
 * go. Counting does not remove an emptied list from its map, so Prune has to be called for that.
 */
#include "server/login_limits.h"

#include <algorithm>
#include <iterator>

namespace server {

// Trims the caller's list in place, so the count is also the new size. A time equal to the cutoff
// still counts.
int LoginLimits::Recent(Times& times, Clock::time_point cutoff) {
    std::erase_if(times, [&](Clock::time_point t) { return t < cutoff; });
    return static_cast<int>(times.size());
}

std::chrono::milliseconds LoginLimits::DelayFor(const std::string& account, const std::string& address,
                                                Clock::time_point now) {
    const Clock::time_point cutoff = now - m_settings.failureWindow;
    std::chrono::milliseconds delay{0};
    if (const auto it = m_pairFailures.find({account, address}); it != m_pairFailures.end()) {
        const int excess = Recent(it->second, cutoff) - m_settings.freeFailures;
        // With the default settings the third refusal gives excess 0 and 1 s, the fourth 2 s, the
        // eighth 32 s, which the last line cuts to 30 s. Capping the shift at 20 keeps a long list
        // from overflowing the product.
        if (excess >= 0) delay = m_settings.firstDelay * (1LL << std::min(excess, 20));
    }
    if (const auto it = m_addressFailures.find(address); it != m_addressFailures.end()) {
        // Whole division: by default 29 refusals add nothing, 30 give one step and 60 two. The max
        // keeps a setting of 0 from dividing by zero.
        const int steps = Recent(it->second, cutoff) / std::max(1, m_settings.addressFreeFailures);
        delay = std::max(delay, m_settings.firstDelay * steps);
    }
    return std::min(delay, m_settings.maxDelay);
}

bool LoginLimits::Locked(const std::string& account, const std::string& address, Clock::time_point now) {
    const auto it = m_pairFailures.find({account, address});
    return it != m_pairFailures.end() &&
           Recent(it->second, now - m_settings.failureWindow) >= m_settings.lockFailures;
}

void LoginLimits::NoteFailure(const std::string& account, const std::string& address, Clock::time_point now) {
    m_pairFailures[{account, address}].push_back(now);
    m_addressFailures[address].push_back(now);
}

void LoginLimits::NoteSuccess(const std::string& account, const std::string& address) {
    // The address's own count stays, so logging in to one account does not clear the refusals
    // gathered over others.
    m_pairFailures.erase({account, address});
}

bool LoginLimits::MayCreate(const std::string& address, Clock::time_point now) {
    const auto it = m_creations.find(address);
    return it == m_creations.end() ||
           Recent(it->second, now - m_settings.creationWindow) < m_settings.maxCreations;
}

void LoginLimits::NoteCreation(const std::string& address, Clock::time_point now) {
    m_creations[address].push_back(now);
}

namespace {

template <typename Map>
void PruneMap(Map& map, Clock::time_point cutoff,
              int (*recent)(std::vector<Clock::time_point>&, Clock::time_point)) {
    for (auto it = map.begin(); it != map.end();)
        it = recent(it->second, cutoff) == 0 ? map.erase(it) : std::next(it);
}

}  // namespace

void LoginLimits::Prune(Clock::time_point now) {
    PruneMap(m_pairFailures, now - m_settings.failureWindow, &Recent);
    PruneMap(m_addressFailures, now - m_settings.failureWindow, &Recent);
    PruneMap(m_creations, now - m_settings.creationWindow, &Recent);
}

}  // namespace server
