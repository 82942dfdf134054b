#include "Source/Generate/ConfigWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/Const/Config.h"

void ConfigWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<Config>("Config");
    c.Constructor<Config()>();
    c.ToString();
    c.Var<&Config::VersionCode>("VersionCode");
    c.Var<&Config::LuaEncrypt>("LuaEncrypt");
    c.Var<&Config::ResVersionCode>("ResVersionCode");
    c.Var<&Config::platform>("platform");
    c.Var<&Config::channel>("channel");
    c.Var<&Config::UseExRes>("UseExRes");
    c.Var<&Config::InstallTimeZip>("InstallTimeZip");
    c.Var<&Config::ABUseManifestHash>("ABUseManifestHash");
    c.Var<&Config::ExResPath>("ExResPath");
    c.Var<&Config::ResPath>("ResPath");
    c.Var<&Config::DataPath>("DataPath");
    c.Var<&Config::ResUrl>("ResUrl");
    c.Var<&Config::ExResUrl>("ExResUrl");
    c.Var<&Config::VersionZipUrl>("VersionZipUrl");
    c.Var<&Config::Lan>("Lan");
    c.Var<&Config::LocalNet>("LocalNet");
    c.Var<&Config::StreamingAssetsPath>("StreamingAssetsPath");
    c.Var<&Config::StreamingExAssetsPath>("StreamingExAssetsPath");
    c.Var<&Config::PlayGameTime>("PlayGameTime");
    c.Property<&Config::GetUseAssetBundle, &Config::SetUseAssetBundle>("UseAssetBundle");
}
