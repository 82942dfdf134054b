#include "GameServerLog.h"

std::function<void(const GameServerEvent&)> GameServerLog::Callback()
{
    return [this](const GameServerEvent& event) { Record(event); };
}

void GameServerLog::Record(const GameServerEvent& event)
{
    GameServerRecord record {event.kind, event.client, event.counter, event.word0, event.type,
        std::vector<uint8_t>(event.body.begin(), event.body.end()), std::string(event.text)};
    {
        std::lock_guard lock(mutex_);
        records_.push_back(std::move(record));
    }
    changed_.notify_all();
}

GameServerLog::Records GameServerLog::Snapshot() const
{
    std::lock_guard lock(mutex_);
    return records_;
}

bool GameServerLog::WaitFor(const std::function<bool(const Records&)>& done, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return done(records_); });
}
