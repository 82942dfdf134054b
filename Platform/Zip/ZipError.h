#pragma once
// A failure of the zip library: a damaged or unreadable archive, a failed write, a bad argument.

#include <stdexcept>

namespace Zip {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Zip
