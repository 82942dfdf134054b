/*
 * Awake fills the pattern list and hooks the input field, whose validation callback then runs
 * OnValidateInput for each typed unit. An emoji beyond the first plane arrives as two surrogates,
 * and each is dropped by itself.
 */
#include "Scr/Mode/Behaviour/InputEmojiFliterScript.h"

#include "Engine/GameObject.h"
#include "Lua/LuaException.h"

#include <algorithm>

namespace {

// Surrogates (so every character beyond the first plane, where most emoji are), private use,
// unassigned code points, and the dingbats.
constexpr const char* kDefaultPatterns[] = {R"(\p{Cs})", R"(\p{Co})", R"(\p{Cn})", R"([\u2702-\u27B0])"};

} // namespace

void InputEmojiFliterScript::AddFliterPattern(std::string p)
{
    p.erase(std::remove(p.begin(), p.end(), '\n'), p.end());
    if (!patterns) throw Lua::LuaException(Lua::kNullReference);
    patterns->push_back(std::move(p));
}

char16_t InputEmojiFliterScript::OnValidateInput(const std::string&, int32_t, char16_t addedChar)
{
    // Holds the list for the whole call, even if `patterns` is replaced meanwhile.
    const auto list = patterns;
    if (!list) return addedChar;
    const std::vector<std::string>& texts = *list;
    // Entries are fetched again only when a text differs, so ordinary typing costs a comparison
    // and no cache lookup. The pointers are kept between calls, so RegexCache must not move or
    // free its entries.
    if (texts != testedTexts_) {
        testedTexts_ = texts;
        testedEntries_.clear();
        for (const std::string& pattern : texts)
            testedEntries_.push_back(&RegexCache::Of(pattern));
    }
    for (RegexCache::Entry* entry : testedEntries_)
        if (entry->FindsIn(addedChar)) return u'\0';
    return addedChar;
}

void InputEmojiFliterScript::Awake()
{
    for (const char* pattern : kDefaultPatterns)
        AddFliterPattern(pattern);
    auto field = gameObject()->GetComponent<Engine::UI::InputField>();
    if (!field) return;
    input = field;
    // Weak, so the field's callback does not keep this component alive; once it is gone,
    // characters pass unchanged.
    std::weak_ptr<InputEmojiFliterScript> self = Self<InputEmojiFliterScript>();
    field->onValidateInput = [self](const std::string& text, int32_t charIndex, char16_t addedChar) {
        auto filter = self.lock();
        return Engine::Alive(filter) ? filter->OnValidateInput(text, charIndex, addedChar) : addedChar;
    };
    // The field reports a real change only, so the assignment back does not come round again.
    std::weak_ptr<Engine::UI::InputField> weakField = field;
    // The listener is stored in the field itself, so a strong pointer here would form a cycle and
    // keep the field alive.
    auto assignBack = [weakField](const std::string& text) {
        if (auto f = weakField.lock()) f->SetText(text);
    };
    field->onEndEdit.AddListener(assignBack);
    field->onValueChanged.AddListener(assignBack);
}
