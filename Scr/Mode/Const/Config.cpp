#include "Scr/Mode/Const/Config.h"

int32_t Config::VersionCode = 148;
bool Config::LuaEncrypt = true;
int32_t Config::ResVersionCode = 0;
std::string Config::platform = "_main";
std::string Config::channel;
bool Config::_useAssetBundle = false;
bool Config::UseExRes = true;
bool Config::InstallTimeZip = false;
bool Config::ABUseManifestHash = false;
std::string Config::ExResPath;
std::string Config::ResPath;
std::string Config::DataPath;
std::string Config::ResUrl;
std::string Config::ExResUrl;
std::string Config::VersionZipUrl;
std::string Config::Lan = "Zh_cn";
bool Config::LocalNet = false;
std::string Config::StreamingAssetsPath;
std::string Config::StreamingExAssetsPath;
int32_t Config::PlayGameTime = 0;
