#pragma once
// Test doubles for the engine's host: a fake seconds clock that advances with every pumped
// message, timers that fire when that clock crosses their period, and scripted events.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/host.h"
#include "engine/notation.h"

// Time runs in milliseconds; every PumpOne advances it by `stepMs`.
struct FakeHost : EventPump, SecondsClock, TimerService, GameClock, EngineOptions, EngineNotifier {
    int64_t nowMs = 100000;
    int stepMs = 0;
    int pumps = 0;
    int closeAtPump = -1;          // PumpOne reports a close request at this pump
    std::function<void()> onPump;  // runs as a dispatched message handler
    int closesPosted = 0;
    struct Timer {
        int64_t nextMs;
        unsigned periodMs;
        std::function<void()> tick;
    };
    std::map<int, Timer> timers;
    bool refuseTimers = false;
    std::vector<int> started;
    int ticks = 0;
    int used[2] = {0, 0};
    bool randomize = false;
    bool canResign = false;
    std::vector<std::string> messages;
    int waits = 0;

    EngineHost Host() { return EngineHost{this, this, this, this, this, this}; }

    PumpResult PumpOne() override {
        ++pumps;
        nowMs += stepMs;
        // Timer messages come out of the same queue, one at a time.
        for (auto& [id, t] : timers)
            if (nowMs >= t.nextMs) {
                t.nextMs += t.periodMs;
                auto tick = t.tick;
                tick();
                return PumpResult::Dispatched;
            }
        if (pumps == closeAtPump) return PumpResult::CloseRequested;
        if (onPump) {
            auto handler = onPump;
            handler();
            return PumpResult::Dispatched;
        }
        return PumpResult::Nothing;
    }
    void PostClose() override { ++closesPosted; }
    int64_t NowSeconds() override { return nowMs / 1000; }
    bool StartTimer(int id, unsigned periodMs, std::function<void()> onTick) override {
        if (refuseTimers) return false;
        started.push_back(id);
        timers[id] = Timer{nowMs + periodMs, periodMs, std::move(onTick)};
        return true;
    }
    void StopTimer(int id) override { timers.erase(id); }
    void Tick() override { ++ticks; }
    int GetUsed(int colour) const override { return used[colour]; }
    bool RandomizeMoves() const override { return randomize; }
    bool CanResign() const override { return canResign; }
    void PlaySound(int) override {}
    void ShowMessage(std::string_view text, bool) override { messages.emplace_back(text); }
    void BeginWait() override { ++waits; }
    void EndWait() override {}
};

inline Board FromFen(const std::string& fen) {
    Board board;
    EXPECT_TRUE(SetFen(board, fen)) << fen;
    return board;
}
