#pragma once
// The packing steps of seashell-pack: scripts scrambled the way the shell reads them, and bundle
// files behind the filler header the asset-bundle loader skips.

#include <filesystem>
#include <vector>

namespace Pack {

// Copies every .lua file below `input` to the same relative place below `output`, scrambled with
// the script key unless `plain`. Returns the number of files written.
size_t Scripts(const std::filesystem::path& input, const std::filesystem::path& output, bool plain);

// Writes each file to `output` under its own name with the filler header in front. Returns the
// number of files written.
size_t Bundles(const std::filesystem::path& output, const std::vector<std::filesystem::path>& files);

// Builds one bundle from every file below `input`, each an asset named by its path relative to
// `input` ("/" between folders) and typed by its extension (texts, images, scenes, else bytes), and
// writes it to `output` behind the filler header for the output's file name. Returns the number
// of assets.
size_t Bundle(const std::filesystem::path& input, const std::filesystem::path& output);

// Writes a manifest bundle, without a filler header: the one asset "AssetBundleManifest", listing
// the file names of `bundles`.
void Manifest(const std::filesystem::path& output, const std::vector<std::filesystem::path>& bundles);

// Packs everything below `folder` into the zip archive `zip`, names relative to the folder, as
// the install-time resource archive is made.
void Archive(const std::filesystem::path& folder, const std::filesystem::path& zip);

} // namespace Pack
