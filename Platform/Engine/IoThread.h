#pragma once
// The one I/O thread of the process: socket connect completions and every timer run on its
// asio context. It starts on first use and stops when the process ends.

#include <asio/io_context.hpp>

namespace Engine {

class IoThread {
public:
    static asio::io_context& Context();
};

} // namespace Engine
