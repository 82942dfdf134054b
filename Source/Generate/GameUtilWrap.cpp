#include "Source/Generate/GameUtilWrap.h"

#include "Lua/LuaArray.h"
#include "Lua/LuaDelegate.h"
#include "Lua/LuaInt64.h"
#include "Lua/LuaObjectValue.h"
#include "Lua/LuaRegistrar.h"
#include "Lua/LuaValueTypes.h"
#include "Scr/Mode/GameUtil.h"

void GameUtilWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<GameUtil, Engine::MonoBehaviour>("GameUtil");
    c.Function<&GameUtil::MD5>("MD5");
    c.Function<&GameUtil::MD5File>("MD5File");
    c.Function<&GameUtil::Encode>("Encode");
    c.Function<&GameUtil::Decode>("Decode");
    c.Function<&GameUtil::EncryptString>("EncryptString");
    c.Function<&GameUtil::DecryptString>("DecryptString");
    c.Function<&GameUtil::Compress>("Compress");
    c.Function<&GameUtil::Decompress>("Decompress");
    c.Function<&GameUtil::MD5Bytes, Lua::Default<&GameUtil::MD5Bytes, 0>>("MD5Bytes");
    c.Function<&GameUtil::MD5ToInt>("MD5ToInt");
    c.Function<&GameUtil::StringToBytes>("StringToBytes");
    c.Function<&GameUtil::BytesToString>("BytesToString");
    c.Function<&GameUtil::CompressBytes>("CompressBytes");
    c.Function<&GameUtil::DecompressBytes>("DecompressBytes");
    c.Function<&GameUtil::CreateDirectory>("CreateDirectory");
    c.Function<&GameUtil::DeleteFile>("DeleteFile");
    c.Function<&GameUtil::installApk>("installApk");
    c.Function<&GameUtil::OpenDir>("OpenDir");
    c.Function<&GameUtil::CheckFreeSpace, Lua::Default<&GameUtil::CheckFreeSpace, int64_t {100000000}>>(
        "CheckFreeSpace");
    c.Function<&GameUtil::HavePackage>("HavePackage");
    c.Function<&GameUtil::GetetDeviceName>("GetetDeviceName");
    c.Function<&GameUtil::GetetDeviceUID>("GetetDeviceUID");
    c.Function<&GameUtil::GetCurrentActivity>("GetCurrentActivity");
    c.Function<&GameUtil::GetCurrentProcessCount>("GetCurrentProcessCount");
    c.Function<&GameUtil::ExecuteBat, Lua::Default<&GameUtil::ExecuteBat, true>>("ExecuteBat");
    c.Function<&GameUtil::Quit>("Quit");
    c.Function<&GameUtil::SetLog>("SetLog");
    c.Function<&GameUtil::IsPointerOverUIObject>("IsPointerOverUIObject");
    c.Function<&GameUtil::CaptureScreen>("CaptureScreen");
    c.Function<&GameUtil::SpriteAtlasBack>("SpriteAtlasBack");
    c.Function<&GameUtil::SpriteAtlasGetSprites>("SpriteAtlasGetSprites");
    c.Function<&GameUtil::EmitParams>("EmitParams");
    c.Function<&GameUtil::StrToJson>("StrToJson");
    c.Function<&GameUtil::ShowPlatformList>("ShowPlatformList");
    c.Function<&GameUtil::Test>("Test");
    c.Function<&GameUtil::GetAssetBundleTag>("GetAssetBundleTag");
    c.Function<&GameUtil::GetBuildSettingAsset>("GetBuildSettingAsset");
    c.Function<&GameUtil::Qor_NotificationIsOpen>("Qor_NotificationIsOpen");
    c.Function<&GameUtil::Qor_RequestTracking>("Qor_RequestTracking");
    c.Function<&GameUtil::ArabicFix>("ArabicFix");
    c.Function<&GameUtil::ArabicTextFix>("ArabicTextFix");
    c.Function<&GameUtil::ArabicFix_Slider>("ArabicFix_Slider");
    c.Function<&GameUtil::ArabicFix_ImageFill>("ArabicFix_ImageFill");
    c.Function<&GameUtil::ArabicFixerSupportFix_String>("ArabicFixerSupportFix_String");
    c.Eq();
    c.ToString();
    c.Var<&GameUtil::Raycaster>("Raycaster");
}
