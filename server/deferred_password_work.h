#pragma once
// Password work done where the caller chooses: jobs wait until RunAll does them one after another
// on the calling thread and hands each answer to the lobby. For driving a lobby without threads
// (its tests and its fuzzer), where the order of answers must be the same on every run.
#include <utility>
#include <vector>

#include "server/lobby.h"
#include "server/password_workers.h"

namespace server {

class DeferredPasswordWork final : public PasswordWork {
public:
    void Submit(PasswordJob job) override { jobs.push_back(std::move(job)); }
    // Answers may start new jobs (a name made meanwhile is checked again): runs until none is left.
    void RunAll(Lobby& lobby) {
        while (!jobs.empty()) {
            const PasswordJob job = std::move(jobs.front());
            jobs.erase(jobs.begin());
            lobby.PasswordChecked(RunPasswordJob(job));
        }
    }
    std::vector<PasswordJob> jobs;
};

}  // namespace server
