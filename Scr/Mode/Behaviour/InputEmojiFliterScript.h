#pragma once
// Keeps emoji and other characters the game's fonts and server do not handle out of the input
// field on its object: each typed UTF-16 unit is tested against `patterns` (regular expressions
// with Unicode categories) and dropped when one matches.

#include "Engine/MonoBehaviour.h"
#include "Engine/System/Collections/List.h"
#include "Engine/UI/InputField.h"
#include "Scr/Mode/Support/RegexCache.h"

#include <memory>
#include <string>
#include <vector>

class InputEmojiFliterScript : public Engine::MonoBehaviour {
public:
    using PatternList = System::Collections::List<std::string>;

    // In the order added; scripts may replace the list, and a nil list accepts every character.
    std::shared_ptr<PatternList> patterns = std::make_shared<PatternList>();
    std::weak_ptr<Engine::UI::InputField> input;

    // Appends `p` without its line feeds; with no list, the null-reference error.
    void AddFliterPattern(std::string p);

    // The unit entered for `addedChar`: itself, or 0 when a pattern matches it. An invalid pattern
    // raises ICU's error text when a unit reaches it.
    char16_t OnValidateInput(const std::string& text, int32_t charIndex, char16_t addedChar);

    void Awake() override;

private:
    // The pattern texts last tested and their cache entries: the list is checked against the
    // texts at each unit, since scripts may replace it or any of its elements at any time.
    std::vector<std::string> testedTexts_;
    std::vector<RegexCache::Entry*> testedEntries_;
};
