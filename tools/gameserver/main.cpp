// seashell-gameserver: the sample game server on its own, printing one line per event.

#include "GameServer.h"

#include <asio.hpp>

#include <charconv>
#include <csignal>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUsage = R"(usage: seashell-gameserver [--port N] [--host ADDR] [--key K] [--once] [--silent]

  --port N     port to listen on (default 0: a free port, shown in the first line)
  --host ADDR  address or host name to listen on (default 127.0.0.1)
  --key K      session key for every client, 0 to 65535 (default: a random key per client)
  --once       exit after the first client has disconnected
  --silent     listen but never accept, so that connects hang (for connect time-outs)

Prints "listening on ADDR:PORT", then one line per client event.
Exit status: 0 when stopped, 1 when the server cannot start, 2 on a usage error.
)";

int UsageError(const std::string& message)
{
    std::cerr << "seashell-gameserver: " << message << "\n\n" << kUsage;
    return 2;
}

std::optional<uint16_t> ParseWord(const std::string& text)
{
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > 0xFFFF) return std::nullopt;
    return uint16_t(value);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    GameServerOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--once") {
            options.once = true;
        } else if (arg == "--silent") {
            options.silent = true;
        } else if (arg == "--port" || arg == "--host" || arg == "--key") {
            if (i + 1 == args.size()) return UsageError(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--host") {
                options.host = value;
                continue;
            }
            const auto word = ParseWord(value);
            if (!word) return UsageError(arg + " takes a number from 0 to 65535: " + value);
            if (arg == "--port")
                options.port = *word;
            else
                options.key = *word;
        } else {
            return UsageError("unknown option: " + arg);
        }
    }
    options.onEvent = [](const GameServerEvent& event) { std::cout << Describe(event) << std::endl; };

    try {
        GameServer server(options);
        // Signals are taken on a context of their own, so a Ctrl-C stops the server cleanly; they
        // are caught before the first line goes out, which a caller may answer with one.
        asio::io_context signals;
        asio::signal_set stopSignals(signals, SIGINT, SIGTERM);
        stopSignals.async_wait([&](const asio::error_code& ec, int) {
            if (!ec) server.Stop();
        });
        server.Start();
        std::thread waiter([&] {
            server.Wait();
            signals.stop();
        });
        signals.run();
        waiter.join();
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "seashell-gameserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
