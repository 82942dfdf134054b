#pragma once
// The bits of HTTP/1.1 that the loopback test servers read and write.

#include <asio.hpp>

#include <cctype>
#include <cstddef>
#include <memory>
#include <string>
#include <system_error>

namespace HttpMessage {

// The request line's method and target.
struct RequestLine {
    std::string method;
    std::string target;
};

inline RequestLine ParseRequestLine(const std::string& head)
{
    const std::string line = head.substr(0, head.find("\r\n"));
    RequestLine parsed;
    parsed.method = line.substr(0, line.find(' '));
    const size_t targetStart = parsed.method.size() + 1;
    if (targetStart < line.size()) parsed.target = line.substr(targetStart, line.find(' ', targetStart) - targetStart);
    return parsed;
}

// The value of a header of the head (name in lower case), or "".
inline std::string Header(const std::string& head, const std::string& name)
{
    std::string lower = head;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string key = "\r\n" + name + ":";
    const size_t at = lower.find(key);
    if (at == std::string::npos) return "";
    size_t begin = at + key.size();
    while (begin < head.size() && head[begin] == ' ')
        begin++;
    return head.substr(begin, head.find("\r\n", begin) - begin);
}

inline size_t ContentLength(const std::string& head)
{
    const std::string value = Header(head, "content-length");
    return value.empty() ? 0 : std::stoul(value);
}

inline const char* Reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

inline std::string Response(int status, const std::string& body, const std::string& contentType = "")
{
    std::string response = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    if (!contentType.empty()) response += "Content-Type: " + contentType + "\r\n";
    return response + "Connection: close\r\n\r\n" + body;
}

// Opens the acceptor on an ephemeral port of 127.0.0.1.
inline void ListenOnLoopback(asio::ip::tcp::acceptor& acceptor)
{
    const asio::ip::tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
    acceptor.open(loopback.protocol());
    acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor.bind(loopback);
    acceptor.listen();
}

// Reads one request into the session's `head` and `body` from its `buffer`, then calls its
// Answer. The session stays alive while the read runs; a failed read ends it.
template <class Session>
void ReadRequest(std::shared_ptr<Session> self)
{
    asio::async_read_until(self->stream, self->buffer, "\r\n\r\n", [self](std::error_code error, size_t headLength) {
        if (error) return;
        std::string data(asio::buffers_begin(self->buffer.data()), asio::buffers_end(self->buffer.data()));
        self->buffer.consume(self->buffer.size());
        self->head = data.substr(0, headLength);
        self->body = data.substr(headLength);
        const size_t length = ContentLength(self->head);
        if (self->body.size() >= length) return self->Answer();
        asio::async_read(self->stream, self->buffer, asio::transfer_exactly(length - self->body.size()),
            [self](std::error_code error, size_t) {
                if (error) return;
                self->body.append(asio::buffers_begin(self->buffer.data()), asio::buffers_end(self->buffer.data()));
                self->Answer();
            });
    });
}

} // namespace HttpMessage
