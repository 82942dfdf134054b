#pragma once
// The player's three scenes: 0 privacy, 1 login and update, 2 main.

void RegisterScenes();
