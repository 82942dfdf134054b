#pragma once
// A thread-safe record of a game server's events, for tests: the server's callback appends, a
// test reads or waits for what it expects. It copies every body, so it is not for long soaks.

#include "GameServerEvent.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct GameServerRecord {
    GameServerEventKind kind;
    uint32_t client;
    uint32_t counter;
    uint16_t word0;
    uint16_t type;
    std::vector<uint8_t> body;
    std::string text;
};

class GameServerLog {
public:
    using Records = std::vector<GameServerRecord>;

    // The callback to put in GameServerOptions::onEvent; the log must outlive the server.
    std::function<void(const GameServerEvent&)> Callback();
    void Record(const GameServerEvent& event);
    Records Snapshot() const;
    // Waits until `done` holds for the records, at most `limit`; returns whether it came to hold.
    bool WaitFor(const std::function<bool(const Records&)>& done,
        std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    // Appended on the server's I/O thread, read on the test's.
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Records records_;
};
