#pragma once
// The replaceable script loader: the runtime asks the process-wide instance for the bytes of
// every module a script requires and of its own base library. Module names arrive with their
// dots already turned into folder separators.

#include "Engine/Array.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lua {

class LuaFileLoaderBase {
public:
    // The newest loader becomes the process-wide instance.
    LuaFileLoaderBase();
    virtual ~LuaFileLoaderBase();
    LuaFileLoaderBase(const LuaFileLoaderBase&) = delete;
    LuaFileLoaderBase& operator=(const LuaFileLoaderBase&) = delete;

    static LuaFileLoaderBase* Instance();
    // Keeps a loader made by a host alive as the instance in use.
    static void Install(std::unique_ptr<LuaFileLoaderBase> loader);

    // Search paths are patterns such as "/data/lua/?.lua".
    void AddSearchPath(std::string pattern);
    const std::vector<std::string>& SearchPaths() const { return searchPaths_; }

    // The script's bytes, or null when no file is found.
    virtual Engine::ByteArray ReadFile(const std::string& fileName);
    // The not-found description handed back to `require`.
    virtual std::string FindFileError(const std::string& fileName);
    // The full path a file name resolves to (chunk names while debugging), or the name itself.
    virtual std::string FindFile(const std::string& fileName);
    // The chunk name of a module when full paths are not wanted.
    std::string ModulePath(const std::string& fileName) const;

    // Scripts come from a packed archive instead of loose files (unused by loose-file loaders).
    bool beZip = false;

protected:
    static bool IsRooted(const std::string& path);
    static std::string WithExtension(const std::string& fileName);
    static std::string WithoutExtension(const std::string& fileName);
    // Every "?" of the pattern replaced by the name.
    static std::string Substitute(std::string pattern, const std::string& name);
    // The file a name resolves to through the search paths (a rooted name is itself).
    std::optional<std::string> Locate(const std::string& fileName) const;

private:
    std::vector<std::string> searchPaths_;
};

// Reads a whole file; null when it cannot be opened.
Engine::ByteArray ReadAllBytes(const std::string& path);

} // namespace Lua
