#pragma once
// A marker that screen templates carry; it does nothing.

#include "Engine/MonoBehaviour.h"

class DebugUILine : public Engine::MonoBehaviour { };
