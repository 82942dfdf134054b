#pragma once
// Settings of the shell. The instance fields are the build tools' record (script and bundle
// packing; nothing reads them at run time). The static fields are run-time settings: compiled
// defaults, overridable from a settings file, never logged.

#include <cstdint>
#include <string>

struct BuildSetting {
    std::string appVersion;
    float resVersion = 0;
    std::string luaPath = "Assets/LuaScript/";
    std::string resPath = "Assets/Res/";
    std::string buildPath = "AB/";
    std::string streamingAssetsPath = "Assets/StreamingAssets/";
    std::string betaSvnPath;
    std::string releaseSvnPath;
    std::string defaultFont;
    std::string defaultSprite;

    // Run-time settings, each with its compiled default. Add a field here and a row to the
    // table in BuildSetting.cpp.
    struct Settings {
        int32_t unused = 0;
        // Key text of GameUtil's string cipher: 4 UTF-16 units. It must match the key of every
        // stored cipher text.
        std::string encryptKey = "Kelp";
        // Largest output, in bytes, that one decompression may produce.
        int32_t decompressLimit = 256 * 1024 * 1024;
        // Longest time, in milliseconds, that one send to the game server may block the main
        // thread; a peer that takes nothing for that long breaks the connection.
        int32_t sendTimeout = 5000;
        // Scheme and host of the resource-bundle server, the content-delivery server and the game's
        // web service; the shell appends fixed paths.
        std::string resServerUrl = "https://res.seashell.invalid";
        std::string cdnServerUrl = "https://cdn.seashell.invalid";
        std::string webServiceUrl = "https://web.seashell.invalid";
        // The payment bridge's values. Development placeholders: a release settings file supplies
        // the real ones.
        std::string payAppId = "0000000000000000";
        std::string payNotifyUrl = "https://web.seashell.invalid/game/Alipay/Pay.php";
        std::string payPrivateKey = "DEVELOPMENT-PLACEHOLDER-NOT-A-SIGNING-KEY";
        // Folder of the channel SDK inside the streaming assets.
        std::string channelFolder = "ChannelSDK";
        // The 11 ASCII characters that the error-collection service expects in every report.
        // Development placeholder: a release settings file supplies the real one.
        std::string hashStr = "DEVHASH0000";
        // The analytics SDK's application id: 32 upper-case hexadecimal digits.
        std::string analyticsAppId = "00000000000000000000000000000000";
        // Longest time, in seconds, that a request to the game's web service may take.
        int32_t webRequestTimeout = 10;
    };
    static Settings settings;

    // Reads a JSON object whose keys are setting names. Unknown and repeated keys, a value of
    // another JSON type or out of its range, a parse error and a missing file are errors that
    // name the key (or the line and column), so a slip in a release settings file never passes
    // silently. Nothing is taken from a file with an error; values keep their compiled defaults
    // until a file sets them.
    static void LoadSettings(const std::string& path);
    // Whether a web-service base may be used: https, or plain http to this machine's loopback.
    static bool IsAllowedWebBase(const std::string& url);
    // Restores every setting to its compiled default (tests).
    static void ResetSettings() { settings = Settings {}; }
};
