#pragma once
// Process-wide settings that start-up fills in and that the shell and the scripts read and write:
// versions, the script scrambling switch, asset-bundle switches, storage paths, server addresses,
// channel, language, beta flag and a play-time counter.

#include <cstdint>
#include <string>

class Config {
public:
    static int32_t VersionCode;
    static bool LuaEncrypt;
    static int32_t ResVersionCode;
    static std::string platform;
    static std::string channel;
    static bool GetUseAssetBundle() { return _useAssetBundle; }
    static void SetUseAssetBundle(bool value) { _useAssetBundle = value; }
    static bool UseExRes;
    static bool InstallTimeZip;
    static bool ABUseManifestHash;
    static std::string ExResPath;
    static std::string ResPath;
    static std::string DataPath;
    static std::string ResUrl;
    static std::string ExResUrl;
    static std::string VersionZipUrl;
    static std::string Lan;
    static bool LocalNet;
    static std::string StreamingAssetsPath;
    static std::string StreamingExAssetsPath;
    static int32_t PlayGameTime;

private:
    static bool _useAssetBundle;
};
