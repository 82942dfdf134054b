// One copy of the game taking the Windows player's instance lock: prints the resource folder it
// chose, then the one a reloaded login scene chooses, and holds the lock until its input closes.

#include "Scr/Control/LoginManager.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    std::cout << LoginManager::LockResourceFolder(argv[1]) << "\n";
    std::cout << LoginManager::LockResourceFolder(argv[1]) << std::endl;
    for (std::string line; std::getline(std::cin, line);) { }
    return 0;
}
