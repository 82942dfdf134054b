#include "GameServerEvent.h"

#include "GameProtocol.h"

namespace {

const char* TypeName(uint16_t type)
{
    switch (type) {
    case GameProtocol::Greeting:
        return "greeting";
    case GameProtocol::Echo:
        return "echo";
    case GameProtocol::Large:
        return "large";
    case GameProtocol::Split:
        return "split";
    case GameProtocol::Burst:
        return "burst";
    case GameProtocol::Close:
        return "close";
    default:
        return "unknown";
    }
}

} // namespace

std::string Describe(const GameServerEvent& event)
{
    const std::string client = "client " + std::to_string(event.client);
    switch (event.kind) {
    case GameServerEventKind::Listening:
        return "listening on " + std::string(event.text);
    case GameServerEventKind::Accepted:
        return client + " connected from " + std::string(event.text);
    case GameServerEventKind::Received:
        return client + " frame " + std::to_string(event.counter) + ": " + TypeName(event.type) + ", " +
            std::to_string(event.body.size()) + " body bytes";
    case GameServerEventKind::Closed:
        return client + " closed: " + std::string(event.text);
    }
    return client;
}
