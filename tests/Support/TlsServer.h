#pragma once
// An HTTPS server on loopback for web request tests (asio over OpenSSL). It answers every request with
// "<method> <target>\n<body>"; a target "/status/N" gets status N. It notes each request it has read,
// so a test can tell that a request never reached it.

#include "Support/HttpMessage.h"

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TlsServer {
public:
    TlsServer(const std::filesystem::path& chain, const std::filesystem::path& key)
    {
        tls_.use_certificate_chain_file(chain.string());
        tls_.use_private_key_file(key.string(), asio::ssl::context::pem);
        HttpMessage::ListenOnLoopback(acceptor_);
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~TlsServer()
    {
        io_.stop();
        thread_.join();
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    uint16_t port() const { return acceptor_.local_endpoint().port(); }

    // "<method> <target>\n<body>" of each request read so far.
    std::vector<std::string> requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    using Stream = asio::ssl::stream<asio::ip::tcp::socket>;

    struct Session : std::enable_shared_from_this<Session> {
        Session(TlsServer& server, asio::ip::tcp::socket socket)
            : server(server)
            , stream(std::move(socket), server.tls_)
        {
        }

        void Start()
        {
            auto self = shared_from_this();
            stream.async_handshake(Stream::server, [self](std::error_code error) {
                if (!error) HttpMessage::ReadRequest(self);
            });
        }

        void Answer()
        {
            const HttpMessage::RequestLine line = HttpMessage::ParseRequestLine(head);
            const std::string echo = line.method + " " + line.target + "\n" + body;
            {
                std::lock_guard lock(server.mutex_);
                server.requests_.push_back(echo);
            }
            int status = 200;
            if (line.target.rfind("/status/", 0) == 0) status = std::stoi(line.target.substr(8));
            response = HttpMessage::Response(status, echo);
            auto self = shared_from_this();
            asio::async_write(stream, asio::buffer(response), [self](std::error_code error, size_t) {
                if (!error) self->stream.async_shutdown([self](std::error_code) {});
            });
        }

        TlsServer& server;
        Stream stream;
        asio::streambuf buffer;
        std::string head;
        std::string body;
        std::string response;
    };

    void Accept()
    {
        acceptor_.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
            if (error) return;
            std::make_shared<Session>(*this, std::move(socket))->Start();
            Accept();
        });
    }

    asio::io_context io_;
    asio::ssl::context tls_ {asio::ssl::context::tls_server};
    asio::ip::tcp::acceptor acceptor_ {io_};
    // Written on the server's thread, read by the test.
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
