// seashell-pack: prepares script folders and bundle files in the layout the shell reads.

#include "Pack.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = R"(usage: seashell-pack scripts [--plain] INPUT_DIR OUTPUT_DIR
       seashell-pack bundles OUTPUT_DIR FILE...
       seashell-pack bundle INPUT_DIR OUTPUT_FILE
       seashell-pack manifest OUTPUT_FILE BUNDLE...
       seashell-pack archive INPUT_DIR ZIP_FILE

  scripts   copies every .lua file below INPUT_DIR to the same place below OUTPUT_DIR,
            scrambled with the script key the shell unscrambles with;
            --plain copies them unchanged (for builds that read plain scripts)
  bundles   writes each FILE into OUTPUT_DIR under its own name, behind the filler
            header that the asset-bundle loader skips
  bundle    makes one bundle of every file below INPUT_DIR, each an asset named
            by its relative path and typed by its extension (.txt .json .xml .csv
            .lua texts, .png .jpg .jpeg images, .scene scenes, others bytes),
            written to OUTPUT_FILE behind the filler header for its name
  manifest  writes the per-platform manifest bundle (no filler header) listing
            the file names of the BUNDLEs
  archive   packs everything below INPUT_DIR into the zip archive ZIP_FILE, as the
            install-time resource archive data.zip is made

Exit status: 0 on success, 1 when packing fails, 2 on a usage error.
)";

int UsageError(const std::string& message)
{
    std::cerr << "seashell-pack: " << message << "\n\n" << kUsage;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return UsageError("no command given");
    if (args[0] == "-h" || args[0] == "--help") {
        std::cout << kUsage;
        return 0;
    }
    try {
        if (args[0] == "scripts") {
            bool plain = false;
            std::vector<std::string> folders;
            for (size_t i = 1; i < args.size(); ++i) {
                if (args[i] == "--plain")
                    plain = true;
                else if (args[i].starts_with("--"))
                    return UsageError("unknown option: " + args[i]);
                else
                    folders.push_back(args[i]);
            }
            if (folders.size() != 2) return UsageError("scripts takes INPUT_DIR and OUTPUT_DIR");
            const size_t n = Pack::Scripts(folders[0], folders[1], plain);
            std::cout << "packed " << n << " script(s) into " << folders[1] << "\n";
            return 0;
        }
        if (args[0] == "bundles") {
            if (args.size() < 3) return UsageError("bundles takes OUTPUT_DIR and at least one FILE");
            const std::vector<std::filesystem::path> files(args.begin() + 2, args.end());
            const size_t n = Pack::Bundles(args[1], files);
            std::cout << "packed " << n << " bundle(s) into " << args[1] << "\n";
            return 0;
        }
        if (args[0] == "bundle") {
            if (args.size() != 3) return UsageError("bundle takes INPUT_DIR and OUTPUT_FILE");
            const size_t n = Pack::Bundle(args[1], args[2]);
            std::cout << "packed " << n << " asset(s) into " << args[2] << "\n";
            return 0;
        }
        if (args[0] == "manifest") {
            if (args.size() < 2) return UsageError("manifest takes OUTPUT_FILE and the BUNDLEs it lists");
            const std::vector<std::filesystem::path> bundles(args.begin() + 2, args.end());
            Pack::Manifest(args[1], bundles);
            std::cout << "wrote the manifest of " << bundles.size() << " bundle(s) to " << args[1] << "\n";
            return 0;
        }
        if (args[0] == "archive") {
            if (args.size() != 3) return UsageError("archive takes INPUT_DIR and ZIP_FILE");
            Pack::Archive(args[1], args[2]);
            std::cout << "packed " << args[1] << " into " << args[2] << "\n";
            return 0;
        }
        return UsageError("unknown command: " + args[0]);
    } catch (const std::exception& e) {
        std::cerr << "seashell-pack: " << e.what() << "\n";
        return 1;
    }
}
