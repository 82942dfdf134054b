#pragma once
// The work behind ZipUtil, on whatever thread calls it: packing, unpacking and listing, copying in
// 1 MiB blocks with a report after each, checking for a stop between blocks. Failures are thrown;
// every file a call opens is closed when it returns or throws.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class ZipArchiver {
public:
    using Passwd = std::optional<std::string>;

    static constexpr int kDefaultLevel = 6;
    static constexpr const char* kFileNotFound = "file to pack is not found!";
    static constexpr const char* kPackFailed = "pack failed!\n";
    static constexpr const char* kUnpackFailed = "unpack failed!\n";
    static constexpr const char* kNotFoundTail = " is not found!";
    static constexpr const char* kPackFileFail = " PackFile fail!\n";
    static constexpr const char* kPackDirectoryFail = " PackDirectory fail!\n";
    static constexpr const char* kUnpackFileFail = " UnpackFile fail!\n";
    static constexpr const char* kCancelled = "cancelled";

    // Where a run reports (bytes so far, total) and what stops it; both may be empty.
    struct Control {
        std::function<void(int64_t, int64_t)> progress;
        std::function<bool()> stop;

        void Checkpoint() const; // throws Cancelled once stop() is true
        void Progress(int64_t cur, int64_t total) const;
    };
    struct Cancelled : std::runtime_error {
        Cancelled()
            : std::runtime_error(kCancelled)
        {
        }
    };
    // A missing file or folder to pack: its text is logged by the caller, no callback follows.
    struct NotFound : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Failures after the archive is open are logged here (source + " PackFile fail!\n" + full
    // text) and rethrown with their message; failures opening it are thrown as they are.
    static void PackFile(
        const std::string& file, const std::string& zip, int32_t packLevel, const Passwd& passwd, const Control& run);
    static void PackDirectory(
        const std::string& folder, const std::string& zip, int32_t packLevel, const Passwd& passwd, const Control& run);
    // Throws the text the completion callback receives (or Cancelled).
    static void Unpack(const std::string& folder, const std::string& zip, const Passwd& passwd, const Control& run);
    // The file entries' names; a failure leaves its text in `failure` and the names read so far.
    static std::vector<std::string> List(
        const std::string& zip, const Passwd& passwd, std::optional<std::string>& failure);

    // An error's kind and message.
    static std::string FullText(const std::exception& e);
};
