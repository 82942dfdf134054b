#pragma once
// Settings record of the build tools (script and bundle packing); nothing reads it at run time.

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
};
