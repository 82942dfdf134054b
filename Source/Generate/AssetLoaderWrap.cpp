#include "Source/Generate/AssetLoaderWrap.h"

#include "Engine/AssetBundle.h"
#include "Lua/LuaArray.h"
#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/AssetLoader.h"

void AssetLoaderWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<AssetLoader>("AssetLoader");
    c.Function<&AssetLoader::LoadAsync>("LoadAsync");
    c.Function<&AssetLoader::LoadAssetBundleManifest>("LoadAssetBundleManifest");
    c.Function<&AssetLoader::Destroy>("Destroy");
    c.Constructor<AssetLoader()>();
    c.ToString();
    c.Var<&AssetLoader::assetBundleCreateRequest>("assetBundleCreateRequest");
    c.Var<&AssetLoader::assetBundleRequest>("assetBundleRequest");
    c.Var<&AssetLoader::path>("path");
    c.Var<&AssetLoader::type>("type");
    c.Var<&AssetLoader::error>("error");
    c.ReadOnly<&AssetLoader::GetAssets>("assets");
}
