#pragma once
// The player's three scenes: 0 privacy, 1 login and update, 2 main.

void RegisterScenes();

// What the login scene's settings step writes into Config for the running platform: storage
// paths, server folders and the script folder. Stands in for that scene until it exists.
void FillStoragePaths();
