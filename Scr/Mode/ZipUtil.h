#pragma once
// Packs a file or a folder tree into a zip archive, unpacks an archive into a folder and lists its
// file entries; each pack and unpack also runs as a background job on the worker pool, reporting
// through an AsyncArgs record that the main thread polls.

#include "Engine/Array.h"
#include "Engine/System/Callbacks.h"

#include <memory>
#include <optional>
#include <string>

class AsyncArgs;

class ZipUtil {
public:
    using Passwd = std::optional<std::string>;

    static constexpr int kDefaultLevel = 6;

    static void PackFile(const std::string& file, const std::string& zip, const System::Action_long_long& progress,
        const System::Action& complete, int32_t packLevel, const Passwd& passwd);
    static void PackDirectory(const std::string& folder, const std::string& zip,
        const System::Action_long_long& progress, const System::Action& complete, int32_t packLevel,
        const Passwd& passwd);
    static void UnpackFile(const std::string& folder, const std::string& zip, const System::Action_long_long& progress,
        const System::Action_string& complete, const Passwd& passwd);
    static Engine::Array<std::string> GetFileList(
        const std::string& zip, const System::Action_string& complete, const Passwd& passwd);

    static std::shared_ptr<AsyncArgs> PackFileAsync(
        const std::string& file, const std::string& zip, int32_t packLevel, const Passwd& passwd);
    static std::shared_ptr<AsyncArgs> PackDirectoryAsync(
        const std::string& folder, const std::string& zip, int32_t packLevel, const Passwd& passwd);
    static std::shared_ptr<AsyncArgs> UnpackFileAsync(
        const std::string& folder, const std::string& zip, const Passwd& passwd);
};
