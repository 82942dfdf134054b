#include "Source/Generate/LuaBinder.h"

// No callback type is bridged yet, so no module has constructors to register.
void LuaBinder::RegisterDelegates(Lua::LuaState&, const char*) { }
