#pragma once
// A game server the test writes byte by byte: it accepts one client on loopback, sends whatever
// bytes the test hands it (well-formed frames or not), and reads nothing unless asked, so it can
// also stand for a server that stopped reading.

#include "SeashellConfig.h"

#include <asio.hpp>

#include <cstdint>
#include <vector>

struct HostilePeer {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor {io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    asio::ip::tcp::socket peer {io};

    uint16_t Port() const { return acceptor.local_endpoint().port(); }

    // Waits for the client's connect; a peer from an earlier accept is dropped first.
    void Accept()
    {
        std::error_code ignored;
        peer.close(ignored);
        acceptor.accept(peer);
    }

    void Write(const std::vector<uint8_t>& bytes) { asio::write(peer, asio::buffer(bytes)); }

    // Ends the connection with a reset rather than an orderly close.
    void Reset()
    {
        peer.set_option(asio::socket_base::linger(true, 0));
        peer.close();
    }
    void Close() { peer.close(); }

    // A server frame of `total` bytes (header included) for the client's receive counter
    // `counter` under session key 0: the length and the first body word masked, the rest
    // `fill`. `announced` replaces the length field, for frames that lie about their length.
    static std::vector<uint8_t> Frame(
        int counter, uint16_t total, uint16_t firstWord = 1, uint8_t fill = 0x5A, int announced = -1)
    {
        const uint16_t mask = BuildConfig::kSocketMaskTable[size_t(counter & 63)];
        std::vector<uint8_t> bytes(std::max<size_t>(total, 4), fill);
        const uint16_t length = static_cast<uint16_t>((announced < 0 ? total : announced) ^ mask);
        bytes[0] = bytes[1] = 0;
        bytes[2] = uint8_t(length);
        bytes[3] = uint8_t(length >> 8);
        if (bytes.size() >= 6) {
            const uint16_t first = static_cast<uint16_t>(firstWord ^ mask);
            bytes[4] = uint8_t(first);
            bytes[5] = uint8_t(first >> 8);
        }
        return bytes;
    }
};
