/*
 * Reads the command line as strict flag and value pairs, left to right, and turns it into Options.
 * The first fault ends the parse with an error text and nullopt, so the caller gets either
 * complete options or a message to print. A flag given twice keeps its last value.
 */
#include "App/Options.h"

#include <charconv>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    // The end check refuses trailing text: "30" passes, while "30x", an empty text and an
    // overflowing number fail. After "30x", out already holds 30, so a caller must drop it on
    // failure.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error)
{
    Options options;
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& flag = args[i];
        // Tested before the flag's name, so a lone unknown flag is reported as missing its value.
        if (i + 1 >= args.size()) {
            error = "missing value after " + flag;
            return std::nullopt;
        }
        // Stepping over the value keeps it from being read as a flag: "--app --scene" sets app to
        // "--scene".
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--platform") {
            if (value == "windows")
                options.platform = Engine::RuntimePlatform::WindowsPlayer;
            else if (value == "android")
                options.platform = Engine::RuntimePlatform::Android;
            else if (value == "ios")
                options.platform = Engine::RuntimePlatform::IPhonePlayer;
            else if (value == "editor")
                options.platform = Engine::RuntimePlatform::WindowsEditor;
            else
                ok = false;
        } else if (flag == "--persistent") {
            options.persistent = value;
        } else if (flag == "--app") {
            options.app = value;
        } else if (flag == "--scene") {
            ok = ParseNumber(value, options.scene) && options.scene >= 0 && options.scene <= 2;
        } else if (flag == "--frames") {
            ok = ParseNumber(value, options.frames) && options.frames >= 0;
        } else if (flag == "--fps") {
            ok = ParseNumber(value, options.fps) && options.fps > 0;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + flag + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}
