#pragma once
// The scripts' view of the asset-bundle loader.

namespace Lua {
class LuaRegistrar;
}

class AssetLoaderWrap {
public:
    static void Register(Lua::LuaRegistrar& R);
};
