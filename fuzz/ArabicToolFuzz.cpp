// Text shaping and line reordering on hostile text: the input gives a few line lengths (any 32-bit
// value: negative, zero, past the text's end) and then the text as raw bytes, which need not be
// UTF-8. Every result must be well-formed UTF-8; a text of more than 1024 blocks may fail with the
// out-of-range error and nothing else. The line lengths also serve as the line starts of a label that
// the paragraph fix reads back.

#include "Engine/GameObject.h"
#include "Engine/Player.h"
#include "Engine/UI/Text.h"
#include "Engine/World.h"
#include "Scr/ArabicTool/ArabicFixer.h"
#include "Scr/ArabicTool/ArabicTextTool.h"
#include "Scr/Mode/GameUtil.h"
#include "Scr/Mode/Support/TextEncoding.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckUtf8(const std::string& out)
{
    if (TextEncoding::ValidUtf8(out) != out) {
        std::cerr << "ill-formed UTF-8 out\n";
        std::abort();
    }
}

template <typename F>
void Guarded(F&& run)
{
    try {
        CheckUtf8(run());
    } catch (const std::out_of_range&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The world's state is made first so that it outlives the player, which clears it at exit.
    [[maybe_unused]] static const auto world = Engine::World::GameObjects();
    static Engine::Player player;
    if (size == 0) return 0;
    size_t at = 0;
    const size_t count = data[at++] % 8;
    std::vector<int32_t> lengths;
    std::string lineInfo;
    for (size_t i = 0; i < count && at + 4 <= size; ++i, at += 4) {
        const int32_t length = int32_t(uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
            uint32_t(data[at + 3]) << 24);
        lengths.push_back(length);
        lineInfo += (i ? "|" : "") + std::to_string(length);
    }
    const std::string text(reinterpret_cast<const char*>(data + at), size - at);
    const bool flag = data[0] & 0x80;

    using ArabicTool::ArabicTextTool;
    Guarded([&] { return ArabicTool::ArabicFixer::Fix(text, flag, data[0] & 0x40, data[0] & 0x20); });
    Guarded([&] { return ArabicTextTool::Convert(text); });
    Guarded([&] { return ArabicTextTool::Reverse(text, lengths, flag); });
    Guarded([&] { return ArabicTextTool::Reverse(ArabicTextTool::Convert(text), lengths, true); });
    Guarded([&] { return ArabicTextTool::ReverseOnly(text); });
    Guarded([&] { return ArabicTextTool::ReverseOnly(text, lineInfo); });
    Guarded([&] { return ArabicTextTool::ReverseString(text); });

    static const auto label = Engine::GameObject::CreateUI("label")->AddComponent<Engine::UI::Text>();
    label->cachedTextGenerator().InjectLineStarts(lengths);
    label->SetText(text);
    Guarded([&] {
        GameUtil::ArabicFixerSupportFix(*label);
        return label->text();
    });
    // A label's text comes out of the shaping core as well-formed UTF-8.
    const std::string valid = TextEncoding::ValidUtf8(text);
    Guarded([&] { return GameUtil::ArabicWithRichText(valid, flag ? "color" : "size"); });
    Guarded([&] { return GameUtil::ArabicWithColorAndSize(valid); });
    return 0;
}
