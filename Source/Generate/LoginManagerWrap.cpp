#include "Source/Generate/LoginManagerWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Control/LoginManager.h"

void LoginManagerWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<LoginManager, Engine::MonoBehaviour>("LoginManager");
    c.Function<&LoginManager::LoadNotice>("LoadNotice");
    c.Function<&LoginManager::DOFillAmount>("DOFillAmount");
    c.Function<&LoginManager::Destroy>("Destroy");
    c.Function<&LoginManager::UpdateError>("UpdateError");
    c.Eq();
    c.ToString();
    c.Var<&LoginManager::mText>("mText");
    c.Var<&LoginManager::mProgress>("mProgress");
    c.Var<&LoginManager::mNoticeText>("mNoticeText");
    c.Var<&LoginManager::UseAssetBundle>("UseAssetBundle");
    c.Var<&LoginManager::mCanvasScaler>("mCanvasScaler");
    c.Var<&LoginManager::channelWWW>("channelWWW");
    c.ReadOnly<&LoginManager::FirstRun>("FirstRun");
}
