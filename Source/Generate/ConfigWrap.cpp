#include "Source/Generate/ConfigWrap.h"

#include "Lua/LuaRegister.h"
#include "Scr/Mode/Const/Config.h"

void ConfigWrap::Register(Lua::LuaState& L)
{
    L.BeginClass<Config>("Config");
    L.Constructor<Config()>();
    L.ToString();
    L.Var<&Config::VersionCode>("VersionCode");
    L.Var<&Config::LuaEncrypt>("LuaEncrypt");
    L.Var<&Config::ResVersionCode>("ResVersionCode");
    L.Var<&Config::platform>("platform");
    L.Var<&Config::channel>("channel");
    L.Var<&Config::UseExRes>("UseExRes");
    L.Var<&Config::InstallTimeZip>("InstallTimeZip");
    L.Var<&Config::ABUseManifestHash>("ABUseManifestHash");
    L.Var<&Config::ExResPath>("ExResPath");
    L.Var<&Config::ResPath>("ResPath");
    L.Var<&Config::DataPath>("DataPath");
    L.Var<&Config::ResUrl>("ResUrl");
    L.Var<&Config::ExResUrl>("ExResUrl");
    L.Var<&Config::VersionZipUrl>("VersionZipUrl");
    L.Var<&Config::Lan>("Lan");
    L.Var<&Config::LocalNet>("LocalNet");
    L.Var<&Config::StreamingAssetsPath>("StreamingAssetsPath");
    L.Var<&Config::StreamingExAssetsPath>("StreamingExAssetsPath");
    L.Var<&Config::PlayGameTime>("PlayGameTime");
    L.Property<&Config::GetUseAssetBundle, &Config::SetUseAssetBundle>("UseAssetBundle");
    L.EndClass();
}
