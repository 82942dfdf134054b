/*
 * Holds the start-up settings with a default for each, so an empty command line is valid and
 * ParseOptions overwrites just what the flags name.
 */
#pragma once
// The player's command line.

#include "Engine/RuntimePlatform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    Engine::RuntimePlatform platform = Engine::RuntimePlatform::WindowsPlayer;
    std::string persistent = "persistent";
    std::string app = "app";
    int32_t scene = 0;
    // ParseOptions refuses negative counts, so -1 reaches Player::Run only when --frames is
    // absent.
    int64_t frames = -1;
    int32_t fps = 30;
};

constexpr const char* kUsage =
    "usage: seashell [--platform windows|android|ios|editor] [--persistent DIR] [--app DIR]\n"
    "                [--scene N] [--frames N] [--fps N]\n";

// The options, or an error text.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
