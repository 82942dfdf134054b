#pragma once
// A plain HTTP server on an ephemeral loopback port, for tests of the shell's web requests (asio,
// one thread of its own). Each path answers as the test sets it: a status and a body, or nothing at
// all until the server stops (for time-outs). Other paths get 404. Every request read is noted.

#include "Support/HttpMessage.h"

#include <asio.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::string contentType;
        std::string body;
    };

    HttpServer()
    {
        HttpMessage::ListenOnLoopback(acceptor_);
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~HttpServer()
    {
        io_.stop();
        thread_.join();
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    uint16_t port() const { return acceptor_.local_endpoint().port(); }
    // "http://127.0.0.1:<port>", the base that paths are appended to.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port()); }

    // Requests for `path` (the target without its query) are answered with this status and body.
    void Serve(const std::string& path, int status, std::string body, std::string contentType = "text/plain")
    {
        std::lock_guard lock(mutex_);
        routes_[path] = Route {status, std::move(body), std::move(contentType), false};
    }
    // Requests for `path` are read and never answered.
    void Hold(const std::string& path)
    {
        std::lock_guard lock(mutex_);
        routes_[path] = Route {0, "", "", true};
    }

    std::vector<Request> requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The requests for one path, in the order read.
    std::vector<Request> requests(const std::string& path) const
    {
        std::vector<Request> found;
        for (auto& request : requests())
            if (PathOf(request.target) == path) found.push_back(request);
        return found;
    }

private:
    struct Route {
        int status = 404;
        std::string body;
        std::string contentType;
        bool hold = false;
    };

    static std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

    struct Session : std::enable_shared_from_this<Session> {
        Session(HttpServer& server, asio::ip::tcp::socket socket)
            : server(server)
            , stream(std::move(socket))
        {
        }

        void Answer()
        {
            const HttpMessage::RequestLine line = HttpMessage::ParseRequestLine(head);
            Route route;
            {
                std::lock_guard lock(server.mutex_);
                server.requests_.push_back({line.method, line.target, HttpMessage::Header(head, "content-type"), body});
                auto found = server.routes_.find(PathOf(line.target));
                if (found != server.routes_.end()) route = found->second;
            }
            if (route.hold) {
                std::lock_guard lock(server.mutex_);
                server.held_.push_back(shared_from_this());
                return;
            }
            response = HttpMessage::Response(route.status, route.body, route.contentType);
            auto self = shared_from_this();
            asio::async_write(stream, asio::buffer(response), [self](std::error_code error, size_t) {
                if (!error) self->stream.shutdown(asio::ip::tcp::socket::shutdown_both, error);
            });
        }

        HttpServer& server;
        asio::ip::tcp::socket stream;
        asio::streambuf buffer;
        std::string head;
        std::string body;
        std::string response;
    };

    void Accept()
    {
        acceptor_.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
            if (error) return;
            HttpMessage::ReadRequest(std::make_shared<Session>(*this, std::move(socket)));
            Accept();
        });
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_ {io_};
    // Guards the routes, the requests and the held sessions: the test's thread and the server's.
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<Request> requests_;
    // Sessions kept open without an answer, until the server stops.
    std::vector<std::shared_ptr<Session>> held_;
    std::thread thread_;
};
