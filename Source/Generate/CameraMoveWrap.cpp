#include "Source/Generate/CameraMoveWrap.h"

#include "Lua/LuaRegistrar.h"
#include "Scr/Mode/CameraMove.h"

void CameraMoveWrap::Register(Lua::LuaRegistrar& R)
{
    auto c = R.Class<CameraMove, Engine::MonoBehaviour>("CameraMove");
    c.Function<&CameraMove::SetEnable>("SetEnable");
    c.Function<&CameraMove::UpdateCamera>("UpdateCamera");
    c.Eq();
    c.ToString();
    c.Var<&CameraMove::target>("target");
    c.Var<&CameraMove::distance>("distance");
    c.Var<&CameraMove::fieldOfView>("fieldOfView");
    c.Var<&CameraMove::ChangeFieldOfView>("ChangeFieldOfView");
    c.Var<&CameraMove::MinFieldOfView>("MinFieldOfView");
    c.Var<&CameraMove::MaxFieldOfView>("MaxFieldOfView");
    c.Var<&CameraMove::xSpeed>("xSpeed");
    c.Var<&CameraMove::ySpeed>("ySpeed");
    c.Var<&CameraMove::yMinLimit>("yMinLimit");
    c.Var<&CameraMove::yMaxLimit>("yMaxLimit");
    c.Var<&CameraMove::x>("x");
    c.Var<&CameraMove::y>("y");
    c.Var<&CameraMove::waterMaterial>("waterMaterial");
}
