#pragma once
// A stepped engine world with the resource folders in a temporary folder, and bundles written by
// the packing tool itself from small folders of files.

#include "Engine/AssetBundle.h"
#include "Engine/TextAsset.h"
#include "Platform/Engine/EngineTest.h"
#include "Scr/Mode/AssetLoader.h"
#include "Scr/Mode/Const/Config.h"
#include "Support/RunProgram.h"
#include "Support/TempDir.h"
#include "Support/WaitFor.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class AssetLoaderTest : public EngineTest {
protected:
    AssetLoaderTest()
    {
        Config::ResPath = Folder("res");
        Config::ExResPath = Folder("exres");
        Config::StreamingAssetsPath = Folder("streaming");
        Config::StreamingExAssetsPath = Folder("streamingex");
        Config::UseExRes = false;
    }
    ~AssetLoaderTest() override
    {
        Config::ResPath = saved_.res;
        Config::ExResPath = saved_.exRes;
        Config::StreamingAssetsPath = saved_.streaming;
        Config::StreamingExAssetsPath = saved_.streamingEx;
        Config::UseExRes = saved_.useExRes;
        Engine::AssetBundle::SetCompletionDelay(1);
    }

    // A resource folder's path as the settings hold it, ending with "/".
    std::string Folder(const std::string& name) const { return (dir.Path() / name).string() + "/"; }

    // Runs the packing tool; its exit status must be 0.
    void Pack(std::vector<std::string> args)
    {
        const ProgramRun run = RunProgram(dir, SEASHELL_PACK, std::move(args));
        ASSERT_EQ(run.status, 0) << run.err;
    }

    // Packs `files` (relative name to content) into the bundle file `target`.
    void PackBundle(const std::filesystem::path& target, const std::map<std::string, std::string>& files)
    {
        const auto source = dir.Path() / "sources" / std::to_string(++sources_);
        std::filesystem::create_directories(source);
        for (const auto& [name, content] : files)
            WriteFile(source / name, content);
        Pack({"bundle", source.string(), target.string()});
    }
    // The usual test bundle: a text naming `label`, an image and bytes.
    void PackSample(const std::filesystem::path& target, const std::string& label)
    {
        PackBundle(target, {{"label.txt", label}, {"ui/icon.png", "image of " + label}, {"data.bytes", "\x01\x02"}});
    }

    // Polls the loader once a frame until it hands over assets or fails, at most a bounded time.
    Engine::Array<std::shared_ptr<Engine::Object>> Poll(AssetLoader& loader)
    {
        Engine::Array<std::shared_ptr<Engine::Object>> assets;
        WaitFor([&] {
            Frame();
            assets = loader.GetAssets();
            return assets || loader.error;
        });
        return assets;
    }

    // Names of the assets, in order, with each text asset's text after a colon.
    static std::vector<std::string> Describe(const Engine::Array<std::shared_ptr<Engine::Object>>& assets)
    {
        std::vector<std::string> out;
        if (!assets) return out;
        for (const auto& asset : *assets) {
            if (!Engine::Alive(asset)) {
                out.push_back("(none)");
                continue;
            }
            const auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
            out.push_back(asset->TypeName() + " " + asset->name() + (text ? ":" + text->text() : ""));
        }
        return out;
    }

    TempDir dir;

private:
    struct Saved {
        std::string res = Config::ResPath;
        std::string exRes = Config::ExResPath;
        std::string streaming = Config::StreamingAssetsPath;
        std::string streamingEx = Config::StreamingExAssetsPath;
        bool useExRes = Config::UseExRes;
    } saved_;
    int sources_ = 0;
};
