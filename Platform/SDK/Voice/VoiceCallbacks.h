#pragma once
// The voice chat SDK's callback types: its log function and its notification handlers, in the order the
// shell registers them.

#include "Engine/Array.h"
#include "Engine/Delegate.h"
#include "SDK/Voice/VoiceTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Voice::Extension {

using LogFunction = Engine::Delegate<"Voice.Extension.LogFunction", void(std::optional<std::string> line)>;

} // namespace Voice::Extension

namespace Voice::Notify {

using JoinRoomCompleteHandler = Engine::Delegate<"Voice.Notify.JoinRoomCompleteHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName, int32_t memberId)>;
using MemberVoiceHandler =
    Engine::Delegate<"Voice.Notify.MemberVoiceHandler", void(Engine::Array<int32_t> members, int32_t count)>;
using RoomMemberVoiceHandler = Engine::Delegate<"Voice.Notify.RoomMemberVoiceHandler",
    void(std::optional<std::string> roomName, int32_t member, int32_t status)>;
using RoomMemberVoiceUserHandler = Engine::Delegate<"Voice.Notify.RoomMemberVoiceUserHandler",
    void(std::optional<std::string> roomName, std::optional<std::string> userId, int32_t member, int32_t status)>;
using ChangeRoleCompleteHandler = Engine::Delegate<"Voice.Notify.ChangeRoleCompleteHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName, int32_t memberId, int32_t role)>;
using StatusUpdateHandler = Engine::Delegate<"Voice.Notify.StatusUpdateHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName, int32_t memberId)>;
using QuitRoomCompleteHandler = Engine::Delegate<"Voice.Notify.QuitRoomCompleteHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName, int32_t memberId)>;
using ApplyMessageKeyCompleteHandler =
    Engine::Delegate<"Voice.Notify.ApplyMessageKeyCompleteHandler", void(CompletionCode completionCode)>;
using UploadRecordingCompleteHandler = Engine::Delegate<"Voice.Notify.UploadRecordingCompleteHandler",
    void(CompletionCode completionCode, std::optional<std::string> filePath, std::optional<std::string> fileId)>;
using DownloadRecordingCompleteHandler = Engine::Delegate<"Voice.Notify.DownloadRecordingCompleteHandler",
    void(CompletionCode completionCode, std::optional<std::string> filePath, std::optional<std::string> fileId)>;
using PlayRecordingCompleteHandler = Engine::Delegate<"Voice.Notify.PlayRecordingCompleteHandler",
    void(CompletionCode completionCode, std::optional<std::string> filePath)>;
using SpeechToTextHandler = Engine::Delegate<"Voice.Notify.SpeechToTextHandler",
    void(CompletionCode completionCode, std::optional<std::string> fileId, std::optional<std::string> result)>;
using StreamSpeechToTextHandler = Engine::Delegate<"Voice.Notify.StreamSpeechToTextHandler",
    void(CompletionCode completionCode, int32_t errorCode, std::optional<std::string> result,
        std::optional<std::string> voiceFilePath)>;
using StreamSpeechPartialTextHandler =
    Engine::Delegate<"Voice.Notify.StreamSpeechPartialTextHandler", void(std::optional<std::string> intermediateText)>;
using EventUpdateHandler = Engine::Delegate<"Voice.Notify.EventUpdateHandler",
    void(VoiceEventCode voiceEventCode, std::optional<std::string> info)>;
using MuteSwitchResultHandler = Engine::Delegate<"Voice.Notify.MuteSwitchResultHandler", void(int32_t result)>;
using ReportPlayerResultHandler = Engine::Delegate<"Voice.Notify.ReportPlayerResultHandler",
    void(CompletionCode completionCode, std::optional<std::string> info)>;
using SaveRecordingIndexHandler = Engine::Delegate<"Voice.Notify.SaveRecordingIndexHandler",
    void(CompletionCode completionCode, std::optional<std::string> fileId, int32_t fileIndex)>;
using RoomMemberChangedHandler = Engine::Delegate<"Voice.Notify.RoomMemberChangedHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName, int32_t memberId,
        std::optional<std::string> userId)>;
using SpeechTranslationHandler = Engine::Delegate<"Voice.Notify.SpeechTranslationHandler",
    void(CompletionCode completionCode, std::optional<std::string> sourceText, std::optional<std::string> targetText,
        std::optional<std::string> targetFileId, int32_t sourceDuration)>;
using SpeechFileTranslationHandler = Engine::Delegate<"Voice.Notify.SpeechFileTranslationHandler",
    void(CompletionCode completionCode, std::optional<std::string> sourceText, std::optional<std::string> targetText,
        std::optional<std::string> filePath, int32_t sourceDuration)>;
using SpeechFileToTextHandler = Engine::Delegate<"Voice.Notify.SpeechFileToTextHandler",
    void(CompletionCode completionCode, std::optional<std::string> sourceText, std::optional<std::string> targetText,
        int32_t sourceDuration)>;
using TextToSpeechHandler = Engine::Delegate<"Voice.Notify.TextToSpeechHandler",
    void(CompletionCode completionCode, std::optional<std::string> text, SpeechLanguage language,
        std::optional<std::string> fileId)>;
using TextToSpeechFileHandler = Engine::Delegate<"Voice.Notify.TextToSpeechFileHandler",
    void(CompletionCode completionCode, std::optional<std::string> text, SpeechLanguage language,
        std::optional<std::string> filePath)>;
using TextToStreamSpeechHandler = Engine::Delegate<"Voice.Notify.TextToStreamSpeechHandler",
    void(CompletionCode completionCode, std::optional<std::string> text, int32_t errorCode)>;
using TextTranslationHandler = Engine::Delegate<"Voice.Notify.TextTranslationHandler",
    void(CompletionCode completionCode, SpeechLanguage sourceLanguage, std::optional<std::string> sourceText,
        SpeechLanguage targetLanguage, std::optional<std::string> targetText)>;
using RealTimeSpeechTranslationHandler = Engine::Delegate<"Voice.Notify.RealTimeSpeechTranslationHandler",
    void(CompletionCode completionCode, SpeechLanguage sourceLanguage, SpeechLanguage targetLanguage,
        std::optional<std::string> sourceText, std::optional<std::string> targetText,
        std::optional<std::string> targetFileId, int32_t sourceDuration, std::optional<std::string> recordingFilePath)>;
using RealTimeSpeechToSpeechHandler = Engine::Delegate<"Voice.Notify.RealTimeSpeechToSpeechHandler",
    void(CompletionCode completionCode, SpeechLanguage sourceLanguage, SpeechLanguage targetLanguage,
        std::optional<std::string> sourceText, std::optional<std::string> targetText,
        std::optional<std::string> filePath, int32_t sourceDuration, std::optional<std::string> recordingFilePath)>;
using RealTimeSpeechToTextHandler = Engine::Delegate<"Voice.Notify.RealTimeSpeechToTextHandler",
    void(CompletionCode completionCode, SpeechLanguage sourceLanguage, SpeechLanguage targetLanguage,
        std::optional<std::string> sourceText, std::optional<std::string> targetText, int32_t sourceDuration,
        std::optional<std::string> recordingFilePath)>;
using EnableTranslationHandler = Engine::Delegate<"Voice.Notify.EnableTranslationHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName, TranslationKind translationKind)>;
using RealTimeTranslatedTextHandler = Engine::Delegate<"Voice.Notify.RealTimeTranslatedTextHandler",
    void(std::optional<std::string> roomName, int32_t memberId, std::optional<std::string> sessionId,
        int32_t sequenceNumber, std::optional<std::string> text)>;
using QueryUserInfoHandler = Engine::Delegate<"Voice.Notify.QueryUserInfoHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName, std::shared_ptr<MemberInfo> member)>;
using LinkedMemberVoiceHandler = Engine::Delegate<"Voice.Notify.LinkedMemberVoiceHandler",
    void(std::optional<std::string> roomName, Engine::Array<int32_t> members, int32_t count)>;
using QueryLinkedMembersHandler = Engine::Delegate<"Voice.Notify.QueryLinkedMembersHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName,
        Engine::Array<std::shared_ptr<MemberInfo>> members)>;
using UpdateUserInfoHandler = Engine::Delegate<"Voice.Notify.UpdateUserInfoHandler",
    void(CompletionCode completionCode, std::optional<std::string> roomName, int32_t memberId)>;
using MicLevelHandler = Engine::Delegate<"Voice.Notify.MicLevelHandler", void(int32_t level)>;
using EnableVoiceChangerHandler = Engine::Delegate<"Voice.Notify.EnableVoiceChangerHandler",
    void(CompletionCode completionCode, std::optional<std::string> voiceChangerKind, bool enabled)>;
using EnableReceiveVoiceChangerHandler = Engine::Delegate<"Voice.Notify.EnableReceiveVoiceChangerHandler",
    void(CompletionCode completionCode, bool enabled)>;
using SpeechToTextReportHandler = Engine::Delegate<"Voice.Notify.SpeechToTextReportHandler",
    void(CompletionCode completionCode, std::optional<std::string> recognisedText, std::optional<std::string> userId,
        std::optional<std::string> fileId)>;
using VoiceChangerMessageHandler = Engine::Delegate<"Voice.Notify.VoiceChangerMessageHandler",
    void(CompletionCode completionCode, std::optional<std::string> filePath)>;
using SecurityInfoHandler = Engine::Delegate<"Voice.Notify.SecurityInfoHandler",
    void(int32_t resultCode, std::optional<std::string> roomName, std::optional<std::string> securityInfo)>;
using RecognitionResultHandler = Engine::Delegate<"Voice.Notify.RecognitionResultHandler",
    void(std::optional<std::string> roomName, std::optional<std::string> securityInfo)>;
using RecordingDataHandler = Engine::Delegate<"Voice.Notify.RecordingDataHandler", void(void* buffer, int32_t length)>;
using PlayingDataHandler = Engine::Delegate<"Voice.Notify.PlayingDataHandler",
    void(void* buffer, int32_t length, int32_t sampleRate, int32_t channels)>;
using KaraokeRecordingDoneHandler =
    Engine::Delegate<"Voice.Notify.KaraokeRecordingDoneHandler", void(CompletionCode completionCode)>;
using MusicEndHandler = Engine::Delegate<"Voice.Notify.MusicEndHandler", void()>;
using MicStateHandler = Engine::Delegate<"Voice.Notify.MicStateHandler", void(int32_t state)>;
using AudioPropertyHandler = Engine::Delegate<"Voice.Notify.AudioPropertyHandler", void(void* audioUnit)>;
using UserAudioDataHandler = Engine::Delegate<"Voice.Notify.UserAudioDataHandler",
    void(std::optional<std::string> userId, int32_t sampleRate, int32_t channels, void* buffer, int32_t length)>;
using WakeUpHandler = Engine::Delegate<"Voice.Notify.WakeUpHandler",
    void(std::optional<std::string> roomName, std::optional<std::string> info)>;
using DeliverDataHandler = Engine::Delegate<"Voice.Notify.DeliverDataHandler",
    void(std::optional<std::string> buffer, int32_t length, std::optional<std::string> userId)>;
using GetAudioDataHandler = Engine::Delegate<"Voice.Notify.GetAudioDataHandler",
    int32_t(void* buffer, int32_t length, void* sampleRatePointer, void* channelsPointer, void* endFlagPointer,
        void* sampleBitsPointer)>;

} // namespace Voice::Notify
