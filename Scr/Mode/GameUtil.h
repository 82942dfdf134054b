#pragma once
// The shell's utility library for the scripts and the start-up code, a component on the
// persistent object: MD5 digest texts, UTF-8 conversions, deflate and BZip2 compression, the
// DES string cipher and a text rotation; files, device and Android queries, desktop programs,
// screenshots, UI and effect helpers, JSON decoding and the stubs scripts still name. The
// component's one use is to host the screenshot routine.

#include "Engine/Android/AndroidJava.h"
#include "Engine/Array.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteAtlas.h"
#include "Engine/System/Callbacks.h"
#include "Engine/System/Collections/Generic/ObjectCollections.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextGenerator.h"
#include "Engine/ValueTypes.h"
#include "SDK/Sharing/ShareClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class GameUtil : public Engine::MonoBehaviour {
public:
    // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
    static std::string MD5(const std::optional<std::string>& source);
    static std::string MD5Bytes(const Engine::ByteArray& data, int32_t offset = 0);
    static std::string MD5File(const std::string& filePath);
    // Byte sum of the text modulo `key` (truncating); a key of 0 gives the sum itself.
    static int32_t MD5ToInt(const std::optional<std::string>& md5, int32_t key);

    static Engine::ByteArray StringToBytes(const std::optional<std::string>& str);
    static std::string BytesToString(const Engine::ByteArray& bytes);

    // Raw deflate carried as Base64 text.
    static std::string Compress(const std::optional<std::string>& content);
    static std::string Decompress(const std::optional<std::string>& compressed);
    static Engine::ByteArray CompressBytes(const Engine::ByteArray& data);
    static Engine::ByteArray DecompressBytes(const Engine::ByteArray& data);

    // DES-CBC over the text's UTF-16LE bytes, keyed by encryptKey, carried as Base64 text.
    static std::string EncryptString(const std::optional<std::string>& str);
    static std::string DecryptString(const std::optional<std::string>& str);

    // Rotate ASCII digits and letters forward (Encode) or back (Decode) by a fixed shift.
    static std::string Encode(const std::optional<std::string>& text);
    static std::string Decode(const std::optional<std::string>& text);

    // Creates the folder part of `path` (before its last separator) with its parents; never `path`.
    static void CreateDirectory(const std::string& path);
    // A missing file, or a folder, is left as it is.
    static void DeleteFile(const std::string& path);
    // Calls the game's Android utility class to install the package file at `path`.
    static void installApk(const std::string& path);
    // Desktop player only: shows an existing folder in the file browser.
    static void OpenDir(const std::string& folderPath);
    // Whether `size` bytes fit on the filesystem of the current folder; true when it cannot be read.
    static bool CheckFreeSpace(int64_t size);
    // Always false off the Android player, where it asks nothing of the bridge.
    static bool HavePackage(const std::string& packageName);
    static std::string GetetDeviceName();
    // The first telephony identifier the device gives: slot 0, slot 1, then the MEID (maybe none).
    static std::optional<std::string> GetetDeviceUID();
    static std::shared_ptr<Engine::AndroidJavaObject> GetCurrentActivity();
    static int32_t GetCurrentProcessCount();
    // Desktop player only: runs the program with the command-line `arguments` from its own folder
    // and waits until it has ended.
    static void ExecuteBat(const std::string& fileName, const std::string& arguments, bool noWindow = true);
    static void Quit();
    // Switches the engine's default logger.
    static void SetLog(bool value);
    // Whether a UI element under the canvas named "Canvas" lies at the screen position `pos`.
    static bool IsPointerOverUIObject(Engine::Vector2 pos);
    // Delivers a screen-sized texture of the finished frame to `complete` at the end of the frame.
    static void CaptureScreen(System::Action_Engine_Texture2D complete);
    static void SpriteAtlasBack(System::Action_Engine_SpriteAtlas action, Engine::SpriteAtlas* spriteAtlas);
    static Engine::Array<std::shared_ptr<Engine::Sprite>> SpriteAtlasGetSprites(
        const std::shared_ptr<Engine::SpriteAtlas>& spriteAtlas);
    // Emits `count` particles with a copy of `emitParams` given these settings.
    static void EmitParams(const std::shared_ptr<Engine::ParticleSystem>& particleSystem,
        Engine::ParticleSystem::EmitParams emitParams, float startLifetime, float rotation, float startSize, float x,
        float y, float z, int32_t count);
    static System::Collections::Generic::ObjectValue StrToJson(const std::string& str);
    static void ShowPlatformList(const std::shared_ptr<Sharing::Sdk::Client::ShareClient>& ssk,
        const std::shared_ptr<Sharing::Sdk::Client::ShareContent>& content);
    static void Test(System::Action complete);
    static std::string GetAssetBundleTag(const std::string& path);
    static std::shared_ptr<Engine::Object> GetBuildSettingAsset();
    static bool Qor_NotificationIsOpen();
    static bool Qor_RequestTracking();

    // Right alignments become the matching left ones; the others stay.
    static void ArabicFix(Engine::UI::Text* text);
    // Shapes the label's text and reorders every rendered line right to left.
    static void ArabicTextFix(Engine::UI::Text* text);
    static void ArabicFix_Slider(Engine::UI::Slider* s);
    // A horizontally filled image filling from the left fills from the right.
    static void ArabicFix_ImageFill(Engine::UI::Image* i);
    // Shaped without vowel marks and with Arabic-Indic digits, unless it needs no shaping.
    static std::string ArabicFixerSupportFix_String(const std::optional<std::string>& str);

    // The paragraph way of fixing a label, which nothing calls and the scripts do not see: each
    // paragraph is shaped whole, its lines as the label lays them out are taken back last first,
    // and the colour and size tags of each line are rebuilt for the reversed order.
    static void ArabicFixerSupportFix(Engine::UI::Text& text);
    static std::string ArabicWithRichText(std::string_view str, std::string_view type);
    static std::string ArabicWithColorAndSize(std::string_view str);

    // The longest shaped text laid out, in UTF-16 units, and how much of a longer one is logged.
    static constexpr size_t kLongestShapedText = 3000;
    static constexpr size_t kRefusedQuoteUnits = 100;
    // The one layout generator every text fix reuses (main thread only).
    static Engine::TextGenerator local1;

    // The most recently created component: the host of the screenshot routine.
    static std::weak_ptr<GameUtil> _instance;
    // The pointer test's raycaster, looked up again while it is none or destroyed.
    static std::weak_ptr<Engine::UI::GraphicRaycaster> Raycaster;

    // Key text of the string cipher; starts as the compiled default of the encryptKey setting.
    // Start-up assigns the loaded setting before the first cipher call.
    static std::string encryptKey;

protected:
    void Attached() override;

private:
    static void SetText_Arab(Engine::UI::Text& text, const std::string& str, float width, float height);
    // Width and height 0 lay the text out at the label's own size.
    static void DoSetArabText(Engine::UI::Text& textCompon, const std::string& orgStr, float width, float height);

    Engine::Routine CaptureAtEndOfFrame(System::Action_Engine_Texture2D complete);
};
