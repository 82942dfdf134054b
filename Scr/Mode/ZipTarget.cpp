#include "Scr/Mode/ZipTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace {

constexpr const char* kBadName = "entry name would lie outside the target folder: ";

[[noreturn]] void Refuse(std::string_view name)
{
    throw std::runtime_error(kBadName + std::string(name));
}

[[noreturn]] void ThrowErrno(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Closes a descriptor it owns when it goes.
struct Fd {
    int fd;
    ~Fd()
    {
        if (fd >= 0) close(fd);
    }
};

} // namespace

ZipTarget::ZipTarget(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const std::string canonical = std::filesystem::canonical(folder).string();
    fd_ = open(canonical.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) ThrowErrno("cannot open the folder " + canonical);
}

ZipTarget::~ZipTarget()
{
    if (fd_ >= 0) close(fd_);
}

std::vector<std::string> ZipTarget::Components(std::string_view name)
{
    if (name.empty() || name.find('\0') != std::string_view::npos) Refuse(name);
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.front() == '/') Refuse(name); // absolute, or a UNC prefix
    if (path.size() >= 2 && path[1] == ':') Refuse(name); // a drive prefix
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) Refuse(name);
            parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }
    if (parts.empty()) Refuse(name);
    return parts;
}

int ZipTarget::CreateFile(const std::vector<std::string>& components) const
{
    int dir = fd_;
    Fd held {-1};
    for (size_t i = 0; i + 1 < components.size(); i++) {
        const char* part = components[i].c_str();
        if (mkdirat(dir, part, 0755) != 0 && errno != EEXIST) ThrowErrno("cannot create the folder " + components[i]);
        int next = openat(dir, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) ThrowErrno("cannot open the folder " + components[i]);
        Fd old {held.fd};
        held.fd = next;
        dir = next;
    }
    int fd = openat(dir, components.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("cannot create the file " + components.back());
    return fd;
}
