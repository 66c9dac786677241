#pragma once
// Password hashing and checking away from the server's loop. A hash costs
// tens of milliseconds and megabytes on purpose; done on the loop, every
// log-in would stop the whole lobby. A fixed number of threads take jobs in
// order; each job's answer waits until the loop collects it, and the loop
// learns of waiting answers through a descriptor it can poll.
//
// Memory stays bounded: the threads are fixed, and the lobby gives each
// connection at most one job at a time among a bounded number of connections
// that have not logged in.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/password_hash.h"

namespace server {

struct PasswordJob {
    enum class Kind { kHash, kVerify };
    std::uint64_t ticket = 0;  // the caller's, handed back with the answer
    Kind kind = Kind::kVerify;
    std::string password;
    std::string hash;  // what kVerify compares against
    HashCost cost = HashCost::Interactive();
};

struct PasswordAnswer {
    std::uint64_t ticket = 0;
    PasswordJob::Kind kind = PasswordJob::Kind::kVerify;
    // kVerify: the password matches. kHash: the hash was made.
    bool ok = false;
    std::string hash;  // kHash: the new hash
};

// Does one job where it is called.
PasswordAnswer RunPasswordJob(const PasswordJob& job);

// What the lobby hands its jobs to; the answers come back through
// Lobby::PasswordChecked, never from inside Submit.
class PasswordWork {
public:
    virtual ~PasswordWork() = default;
    virtual void Submit(PasswordJob job) = 0;
};

class PasswordWorkers final : public PasswordWork {
public:
    explicit PasswordWorkers(int threads);
    // Finishes the jobs being worked on, drops the queued ones.
    ~PasswordWorkers() override;
    PasswordWorkers(const PasswordWorkers&) = delete;
    PasswordWorkers& operator=(const PasswordWorkers&) = delete;

    void Submit(PasswordJob job) override;
    // The answers finished since the last call, in the order they finished.
    std::vector<PasswordAnswer> TakeAnswers();
    // Readable while answers wait to be taken (-1 when it could not be made:
    // then answers are found only by calling TakeAnswers).
    int WakeFd() const { return m_wakeFd; }

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<PasswordJob> m_jobs;
    std::vector<PasswordAnswer> m_answers;
    bool m_stop = false;
    int m_wakeFd = -1;
    std::vector<std::thread> m_threads;
};

}  // namespace server
