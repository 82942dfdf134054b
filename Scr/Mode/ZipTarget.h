#pragma once
// The folder an archive unpacks into, written so that nothing lands outside it: entry names are
// judged by their path components, and every folder and file is opened relative to the folder
// without following links, so a link inside it cannot redirect a write.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class ZipTarget {
public:
    // Creates the folder when it is missing and opens it. Throws std::system_error.
    explicit ZipTarget(const std::filesystem::path& folder);
    ~ZipTarget();
    ZipTarget(const ZipTarget&) = delete;
    ZipTarget& operator=(const ZipTarget&) = delete;

    // The components of an entry name (backslashes read as "/"), or an exception for a name that is
    // empty, holds a NUL, is absolute, has a drive or UNC prefix, or climbs above the folder.
    static std::vector<std::string> Components(std::string_view name);

    // Creates the folders that hold the file and creates or truncates it; returns its descriptor.
    // Throws std::system_error; a link on the way is refused with ELOOP, not followed.
    int CreateFile(const std::vector<std::string>& components) const;

private:
    int fd_ = -1;
};
