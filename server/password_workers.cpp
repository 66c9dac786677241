/*
 * Runs password jobs on a fixed set of threads that share one mutex, a queue of jobs and a list of
 * answers. Submit queues a job and wakes one thread; Work hashes it and stores the answer, then
 * signals the eventfd, and TakeAnswers empties the list.
 */
#include "server/password_workers.h"

#include <utility>

#include <sys/eventfd.h>
#include <unistd.h>

namespace server {

PasswordAnswer RunPasswordJob(const PasswordJob& job) {
    PasswordAnswer answer;
    answer.ticket = job.ticket;
    answer.kind = job.kind;
    if (job.kind == PasswordJob::Kind::kVerify) {
        answer.ok = VerifyPassword(job.hash, job.password);
    } else if (std::optional<std::string> hash = HashPassword(job.password, job.cost)) {
        answer.ok = true;
        answer.hash = std::move(*hash);
    }
    return answer;
}

PasswordWorkers::PasswordWorkers(int threads) {
    // Made before the threads start, because they read m_wakeFd without further checks on its
    // creation.
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    for (int i = 0; i < (threads > 0 ? threads : 1); ++i) m_threads.emplace_back([this] { Work(); });
}

PasswordWorkers::~PasswordWorkers() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_ready.notify_all();
    for (std::thread& t : m_threads) t.join();
    // Closed only after the joins, since a thread finishing its job still writes to it.
    if (m_wakeFd >= 0) ::close(m_wakeFd);
}

void PasswordWorkers::Submit(PasswordJob job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_ready.notify_one();
}

std::vector<PasswordAnswer> PasswordWorkers::TakeAnswers() {
    if (m_wakeFd >= 0) {
        std::uint64_t count = 0;
        // Reading resets the counter, and must come before the list is taken: an answer added in
        // between leaves the descriptor readable, at worst causing one empty call. The other order
        // could clear the signal of an answer still waiting.
        [[maybe_unused]] const ssize_t n = ::read(m_wakeFd, &count, sizeof count);
    }
    std::lock_guard lock(m_mutex);
    return std::exchange(m_answers, {});
}

void PasswordWorkers::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_ready.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop) return;
        PasswordJob job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The slow hash runs unlocked, so Submit, TakeAnswers and the other threads are not held
        // up by it.
        lock.unlock();
        PasswordAnswer answer = RunPasswordJob(job);
        lock.lock();
        m_answers.push_back(std::move(answer));
        if (m_wakeFd >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
        }
    }
}

}  // namespace server
