#pragma once
// The voice chat SDK's values that its notifications carry; the shell passes them through unchanged.

#include <cstdint>
#include <memory>

namespace Voice {

// How an SDK operation ended.
enum class CompletionCode : int32_t {};
// What an event notification is about.
enum class VoiceEventCode : int32_t {};
// A language of speech recognition and translation.
enum class SpeechLanguage : int32_t {};
// What a room's translation translates.
enum class TranslationKind : int32_t {};

// A room member as the SDK describes it.
class MemberInfo : public std::enable_shared_from_this<MemberInfo> { };

} // namespace Voice
