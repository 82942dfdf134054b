#include "Engine/Array.h"
