#pragma once
// How hard the server makes guessing passwords. Refused passwords count per
// account and address together: guessing one account from one address slows
// that pair down (each answer comes later than the one before) and at last
// locks that account from that address only. Nobody else is refused: the same
// address logs in to other accounts, and the account from other addresses,
// with no more than a delay when the address has been guessing widely. New
// accounts are limited per address.
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace server {

using Clock = std::chrono::steady_clock;

struct LoginLimitSettings {
    // Refusals of one account from one address before its answers are delayed.
    int freeFailures = 3;
    // The first delay; it doubles with each further refusal, up to maxDelay.
    std::chrono::milliseconds firstDelay{1000};
    std::chrono::milliseconds maxDelay{30000};
    // Refusals of one account from one address after which that account is refused
    // there unchecked, until the oldest of them leaves the window.
    int lockFailures = 20;
    // Refusals from one address over all accounts before every attempt from it is
    // delayed (by firstDelay for each such number of them, up to maxDelay).
    int addressFreeFailures = 30;
    std::chrono::seconds failureWindow{900};
    // New accounts one address may make within creationWindow.
    int maxCreations = 10;
    std::chrono::seconds creationWindow{3600};
};

class LoginLimits {
public:
    explicit LoginLimits(LoginLimitSettings settings = {}) : m_settings(settings) {}

    // How long to hold an attempt at the account from the address before checking it.
    std::chrono::milliseconds DelayFor(const std::string& account, const std::string& address,
                                       Clock::time_point now);
    // True while the account is refused unchecked from the address.
    bool Locked(const std::string& account, const std::string& address, Clock::time_point now);
    void NoteFailure(const std::string& account, const std::string& address, Clock::time_point now);
    // The right password: that pair's refusals are forgotten.
    void NoteSuccess(const std::string& account, const std::string& address);

    bool MayCreate(const std::string& address, Clock::time_point now);
    void NoteCreation(const std::string& address, Clock::time_point now);

    // Drops what has left its window, so that memory follows recent activity only.
    void Prune(Clock::time_point now);

private:
    using Times = std::vector<Clock::time_point>;
    static int Recent(Times& times, Clock::time_point cutoff);

    LoginLimitSettings m_settings;
    std::map<std::pair<std::string, std::string>, Times> m_pairFailures;  // (account, address)
    std::map<std::string, Times> m_addressFailures;
    std::map<std::string, Times> m_creations;
};

}  // namespace server
