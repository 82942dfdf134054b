#pragma once
// What the sample game server reports as it runs: one event per listener start, accepted client,
// received frame and closed client, handed to the server's event callback on its I/O thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class GameServerEventKind { Listening, Accepted, Received, Closed };

struct GameServerEvent {
    GameServerEventKind kind = GameServerEventKind::Listening;
    // Connection number, from 1 in accept order; 0 for Listening.
    uint32_t client = 0;
    // Received: the client's frame counter, header word 0 and message type, all unmasked.
    uint32_t counter = 0;
    uint16_t word0 = 0;
    uint16_t type = 0;
    // Received: the unmasked body, type word included; valid during the callback only.
    std::span<const uint8_t> body;
    // Listening: the bound address; Accepted: the peer's address; Closed: the reason.
    std::string_view text;
};

// One log line for the event, without the session key.
std::string Describe(const GameServerEvent& event);
