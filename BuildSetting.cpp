#include "BuildSetting.h"
