#pragma once
// The callback type table: the 148 callback types that scripts can make from Lua functions, in their
// registration order. Each row gives the type (which carries the signature), the name of its Lua
// constructor and the module that holds the constructor. Everything per type is generated from these
// rows: DelegateFactory's creators, type tests, pushes and no-op defaults, and LuaBinder's constructors.

#include "Engine/Application.h"
#include "Engine/AudioClip.h"
#include "Engine/Camera.h"
#include "Engine/Events/EngineActions.h"
#include "Engine/Font.h"
#include "Engine/GUI.h"
#include "Engine/Physics.h"
#include "Engine/RectTransform.h"
#include "Engine/UI/InputField.h"
#include "Lua/LuaBoxedValue.h"
#include "SDK/BoneMotion/BoneMotionCallbacks.h"
#include "SDK/InlineSprite/InlineSprite.h"
#include "SDK/LuaDebugger/DebugValueInfo.h"
#include "SDK/Motion/TweenCallbacks.h"
#include "SDK/Sharing/PrivacyGrant.h"
#include "SDK/Sharing/ShareClient.h"
#include "SDK/Skeleton/SkeletonCallbacks.h"
#include "SDK/Voice/VoiceCallbacks.h"
#include "Engine/System/Callbacks.h"

// The skeletal runtime's mesh buffers cross to scripts as a boxed value.
template <>
inline constexpr const char* Lua::kBoxedValueName<Skeleton::Engine::MeshGeneratorBuffers> =
    "Skeleton.Engine.MeshGeneratorBuffers";

template <int Number, class D, Engine::DelegateName LuaName, Engine::DelegateName Module>
struct DelegateRow {
    static constexpr int number = Number;
    using Type = D;
    static constexpr const char* luaName = LuaName.text;
    static constexpr const char* module = Module.text;
};

template <class... Rows>
struct DelegateRows {
};

using DelegateTable = DelegateRows<DelegateRow<1, System::Action, "Action", "System">,
    DelegateRow<2, Engine::Events::EngineAction, "EngineAction", "Engine.Events">,
    DelegateRow<3, System::Predicate_int, "Predicate_int", "System">,
    DelegateRow<4, System::Action_int, "Action_int", "System">,
    DelegateRow<5, System::Comparison_int, "Comparison_int", "System">,
    DelegateRow<6, System::Func_int_int, "Func_int_int", "System">,
    DelegateRow<7, Engine::UI::InputField::OnValidateInput, "OnValidateInput", "Engine.UI.InputField">,
    DelegateRow<8, Engine::Events::EngineAction_string, "EngineAction_string", "Engine.Events">,
    DelegateRow<9, System::AsyncCallback, "AsyncCallback", "System">,
    DelegateRow<10, System::Action_Engine_AsyncOperation, "Action_Engine_AsyncOperation", "System">,
    DelegateRow<11, BoneMotion::EventListener, "EventListener", "BoneMotion">,
    DelegateRow<12, System::Predicate_InlineSpriteGroup, "Predicate_InlineSpriteGroup", "System">,
    DelegateRow<13, System::Action_InlineSpriteGroup, "Action_InlineSpriteGroup", "System">,
    DelegateRow<14, System::Comparison_InlineSpriteGroup, "Comparison_InlineSpriteGroup", "System">,
    DelegateRow<15, System::Predicate_InlineSpriteInfo, "Predicate_InlineSpriteInfo", "System">,
    DelegateRow<16, System::Action_InlineSpriteInfo, "Action_InlineSpriteInfo", "System">,
    DelegateRow<17, System::Comparison_InlineSpriteInfo, "Comparison_InlineSpriteInfo", "System">,
    DelegateRow<18, System::Predicate_string, "Predicate_string", "System">,
    DelegateRow<19, System::Action_string, "Action_string", "System">,
    DelegateRow<20, System::Comparison_string, "Comparison_string", "System">,
    DelegateRow<21, Engine::Events::EngineAction_Engine_Scene_Engine_LoadSceneMode,
        "EngineAction_Engine_Scene_Engine_LoadSceneMode", "Engine.Events">,
    DelegateRow<22, Engine::Events::EngineAction_Engine_Scene, "EngineAction_Engine_Scene", "Engine.Events">,
    DelegateRow<23, Engine::Events::EngineAction_Engine_Scene_Engine_Scene, "EngineAction_Engine_Scene_Engine_Scene",
        "Engine.Events">,
    DelegateRow<24, Sharing::Sdk::Client::PrivacyGrant::GrantResultHandler, "GrantResultHandler",
        "Sharing.Sdk.Client.PrivacyGrant">,
    DelegateRow<25, Motion::Tweening::EaseFunction, "EaseFunction", "Motion.Tweening">,
    DelegateRow<26, Motion::Tweening::TweenCallback, "TweenCallback", "Motion.Tweening">,
    DelegateRow<27, Motion::Tweening::TweenCallback_int, "TweenCallback_int", "Motion.Tweening">,
    DelegateRow<28, System::Func_Engine_LogType_object_bool, "Func_Engine_LogType_object_bool", "System">,
    DelegateRow<29, Motion::Tweening::Core::Getter_float, "Getter_float", "Motion.Tweening.Core">,
    DelegateRow<30, Motion::Tweening::Core::Setter_float, "Setter_float", "Motion.Tweening.Core">,
    DelegateRow<31, Motion::Tweening::Core::Getter_double, "Getter_double", "Motion.Tweening.Core">,
    DelegateRow<32, Motion::Tweening::Core::Setter_double, "Setter_double", "Motion.Tweening.Core">,
    DelegateRow<33, Motion::Tweening::Core::Getter_int, "Getter_int", "Motion.Tweening.Core">,
    DelegateRow<34, Motion::Tweening::Core::Setter_int, "Setter_int", "Motion.Tweening.Core">,
    DelegateRow<35, Motion::Tweening::Core::Getter_uint, "Getter_uint", "Motion.Tweening.Core">,
    DelegateRow<36, Motion::Tweening::Core::Setter_uint, "Setter_uint", "Motion.Tweening.Core">,
    DelegateRow<37, Motion::Tweening::Core::Getter_long, "Getter_long", "Motion.Tweening.Core">,
    DelegateRow<38, Motion::Tweening::Core::Setter_long, "Setter_long", "Motion.Tweening.Core">,
    DelegateRow<39, Motion::Tweening::Core::Getter_ulong, "Getter_ulong", "Motion.Tweening.Core">,
    DelegateRow<40, Motion::Tweening::Core::Setter_ulong, "Setter_ulong", "Motion.Tweening.Core">,
    DelegateRow<41, Motion::Tweening::Core::Getter_string, "Getter_string", "Motion.Tweening.Core">,
    DelegateRow<42, Motion::Tweening::Core::Setter_string, "Setter_string", "Motion.Tweening.Core">,
    DelegateRow<43, Motion::Tweening::Core::Getter_Engine_Vector2, "Getter_Engine_Vector2", "Motion.Tweening.Core">,
    DelegateRow<44, Motion::Tweening::Core::Setter_Engine_Vector2, "Setter_Engine_Vector2", "Motion.Tweening.Core">,
    DelegateRow<45, Motion::Tweening::Core::Getter_Engine_Vector3, "Getter_Engine_Vector3", "Motion.Tweening.Core">,
    DelegateRow<46, Motion::Tweening::Core::Setter_Engine_Vector3, "Setter_Engine_Vector3", "Motion.Tweening.Core">,
    DelegateRow<47, Motion::Tweening::Core::Getter_Engine_Vector4, "Getter_Engine_Vector4", "Motion.Tweening.Core">,
    DelegateRow<48, Motion::Tweening::Core::Setter_Engine_Vector4, "Setter_Engine_Vector4", "Motion.Tweening.Core">,
    DelegateRow<49, Motion::Tweening::Core::Getter_Engine_Quaternion, "Getter_Engine_Quaternion",
        "Motion.Tweening.Core">,
    DelegateRow<50, Motion::Tweening::Core::Setter_Engine_Quaternion, "Setter_Engine_Quaternion",
        "Motion.Tweening.Core">,
    DelegateRow<51, Motion::Tweening::Core::Getter_Engine_Color, "Getter_Engine_Color", "Motion.Tweening.Core">,
    DelegateRow<52, Motion::Tweening::Core::Setter_Engine_Color, "Setter_Engine_Color", "Motion.Tweening.Core">,
    DelegateRow<53, Motion::Tweening::Core::Getter_Engine_Rect, "Getter_Engine_Rect", "Motion.Tweening.Core">,
    DelegateRow<54, Motion::Tweening::Core::Setter_Engine_Rect, "Setter_Engine_Rect", "Motion.Tweening.Core">,
    DelegateRow<55, Motion::Tweening::Core::Getter_Engine_RectOffset, "Getter_Engine_RectOffset",
        "Motion.Tweening.Core">,
    DelegateRow<56, Motion::Tweening::Core::Setter_Engine_RectOffset, "Setter_Engine_RectOffset",
        "Motion.Tweening.Core">,
    DelegateRow<57, Engine::Camera::CameraCallback, "CameraCallback", "Engine.Camera">,
    DelegateRow<58, System::Predicate_Motion_Tweening_Tween, "Predicate_Motion_Tweening_Tween", "System">,
    DelegateRow<59, System::Action_Motion_Tweening_Tween, "Action_Motion_Tweening_Tween", "System">,
    DelegateRow<60, System::Comparison_Motion_Tweening_Tween, "Comparison_Motion_Tweening_Tween", "System">,
    DelegateRow<61, System::Predicate_Engine_EventSystems_RaycastResult, "Predicate_Engine_EventSystems_RaycastResult",
        "System">,
    DelegateRow<62, System::Action_Engine_EventSystems_RaycastResult, "Action_Engine_EventSystems_RaycastResult",
        "System">,
    DelegateRow<63, System::Comparison_Engine_EventSystems_RaycastResult,
        "Comparison_Engine_EventSystems_RaycastResult", "System">,
    DelegateRow<64, System::Predicate_DebugValueInfo, "Predicate_DebugValueInfo", "System">,
    DelegateRow<65, System::Action_DebugValueInfo, "Action_DebugValueInfo", "System">,
    DelegateRow<66, System::Comparison_DebugValueInfo, "Comparison_DebugValueInfo", "System">,
    DelegateRow<67, Engine::Application::AdvertisingIdentifierCallback, "AdvertisingIdentifierCallback",
        "Engine.Application">,
    DelegateRow<68, Engine::Application::LogMessageCallback, "LogMessageCallback", "Engine.Application">,
    DelegateRow<69, System::Action_bool, "Action_bool", "System">,
    DelegateRow<70, System::Func_bool, "Func_bool", "System">,
    DelegateRow<71, System::Action_Engine_PhysicsScene_Engine_ModifiableContactPairArray,
        "Action_Engine_PhysicsScene_Engine_ModifiableContactPairArray", "System">,
    DelegateRow<72, Engine::Physics::ContactEventHandler, "ContactEventHandler", "Engine.Physics">,
    DelegateRow<73, Engine::AudioClip::SampleReaderCallback, "SampleReaderCallback", "Engine.AudioClip">,
    DelegateRow<74, Engine::AudioClip::SetPositionCallback, "SetPositionCallback", "Engine.AudioClip">,
    DelegateRow<75, System::Action_int_int, "Action_int_int", "System">,
    DelegateRow<76, System::Action_int_string, "Action_int_string", "System">,
    DelegateRow<77, Skeleton::Engine::SkeletonGraphic::GraphicDelegate, "GraphicDelegate",
        "Skeleton.Engine.SkeletonGraphic">,
    DelegateRow<78, Skeleton::Engine::UpdateBonesDelegate, "UpdateBonesDelegate", "Skeleton.Engine">,
    DelegateRow<79, Skeleton::Engine::MeshGeneratorDelegate, "MeshGeneratorDelegate", "Skeleton.Engine">,
    DelegateRow<80, Skeleton::AnimationState::TrackEntryDelegate, "TrackEntryDelegate", "Skeleton.AnimationState">,
    DelegateRow<81, Skeleton::AnimationState::TrackEntryEventDelegate, "TrackEntryEventDelegate",
        "Skeleton.AnimationState">,
    DelegateRow<82, Engine::Events::EngineAction_Engine_SpriteRenderer, "EngineAction_Engine_SpriteRenderer",
        "Engine.Events">,
    DelegateRow<83, System::Action_Engine_SpriteAtlas, "Action_Engine_SpriteAtlas", "System">,
    DelegateRow<84, System::Action_Engine_Texture2D, "Action_Engine_Texture2D", "System">,
    DelegateRow<85, System::Action_long_long, "Action_long_long", "System">,
    DelegateRow<86, Engine::RectTransform::ReapplyDrivenProperties, "ReapplyDrivenProperties", "Engine.RectTransform">,
    DelegateRow<87, Engine::GUI::WindowFunction, "WindowFunction", "Engine.GUI">,
    DelegateRow<88, Engine::Font::TextureRebuiltCallback, "TextureRebuiltCallback", "Engine.Font">,
    DelegateRow<89, System::Action_Engine_Font, "Action_Engine_Font", "System">,
    DelegateRow<90, Voice::Extension::LogFunction, "LogFunction", "Voice.Extension">,
    DelegateRow<91, Voice::Notify::JoinRoomCompleteHandler, "JoinRoomCompleteHandler", "Voice.Notify">,
    DelegateRow<92, Voice::Notify::MemberVoiceHandler, "MemberVoiceHandler", "Voice.Notify">,
    DelegateRow<93, Voice::Notify::RoomMemberVoiceHandler, "RoomMemberVoiceHandler", "Voice.Notify">,
    DelegateRow<94, Voice::Notify::RoomMemberVoiceUserHandler, "RoomMemberVoiceUserHandler", "Voice.Notify">,
    DelegateRow<95, Voice::Notify::ChangeRoleCompleteHandler, "ChangeRoleCompleteHandler", "Voice.Notify">,
    DelegateRow<96, Voice::Notify::StatusUpdateHandler, "StatusUpdateHandler", "Voice.Notify">,
    DelegateRow<97, Voice::Notify::QuitRoomCompleteHandler, "QuitRoomCompleteHandler", "Voice.Notify">,
    DelegateRow<98, Voice::Notify::ApplyMessageKeyCompleteHandler, "ApplyMessageKeyCompleteHandler", "Voice.Notify">,
    DelegateRow<99, Voice::Notify::UploadRecordingCompleteHandler, "UploadRecordingCompleteHandler", "Voice.Notify">,
    DelegateRow<100, Voice::Notify::DownloadRecordingCompleteHandler, "DownloadRecordingCompleteHandler",
        "Voice.Notify">,
    DelegateRow<101, Voice::Notify::PlayRecordingCompleteHandler, "PlayRecordingCompleteHandler", "Voice.Notify">,
    DelegateRow<102, Voice::Notify::SpeechToTextHandler, "SpeechToTextHandler", "Voice.Notify">,
    DelegateRow<103, Voice::Notify::StreamSpeechToTextHandler, "StreamSpeechToTextHandler", "Voice.Notify">,
    DelegateRow<104, Voice::Notify::StreamSpeechPartialTextHandler, "StreamSpeechPartialTextHandler", "Voice.Notify">,
    DelegateRow<105, Voice::Notify::EventUpdateHandler, "EventUpdateHandler", "Voice.Notify">,
    DelegateRow<106, Voice::Notify::MuteSwitchResultHandler, "MuteSwitchResultHandler", "Voice.Notify">,
    DelegateRow<107, Voice::Notify::ReportPlayerResultHandler, "ReportPlayerResultHandler", "Voice.Notify">,
    DelegateRow<108, Voice::Notify::SaveRecordingIndexHandler, "SaveRecordingIndexHandler", "Voice.Notify">,
    DelegateRow<109, Voice::Notify::RoomMemberChangedHandler, "RoomMemberChangedHandler", "Voice.Notify">,
    DelegateRow<110, Voice::Notify::SpeechTranslationHandler, "SpeechTranslationHandler", "Voice.Notify">,
    DelegateRow<111, Voice::Notify::SpeechFileTranslationHandler, "SpeechFileTranslationHandler", "Voice.Notify">,
    DelegateRow<112, Voice::Notify::SpeechFileToTextHandler, "SpeechFileToTextHandler", "Voice.Notify">,
    DelegateRow<113, Voice::Notify::TextToSpeechHandler, "TextToSpeechHandler", "Voice.Notify">,
    DelegateRow<114, Voice::Notify::TextToSpeechFileHandler, "TextToSpeechFileHandler", "Voice.Notify">,
    DelegateRow<115, Voice::Notify::TextToStreamSpeechHandler, "TextToStreamSpeechHandler", "Voice.Notify">,
    DelegateRow<116, Voice::Notify::TextTranslationHandler, "TextTranslationHandler", "Voice.Notify">,
    DelegateRow<117, Voice::Notify::RealTimeSpeechTranslationHandler, "RealTimeSpeechTranslationHandler",
        "Voice.Notify">,
    DelegateRow<118, Voice::Notify::RealTimeSpeechToSpeechHandler, "RealTimeSpeechToSpeechHandler", "Voice.Notify">,
    DelegateRow<119, Voice::Notify::RealTimeSpeechToTextHandler, "RealTimeSpeechToTextHandler", "Voice.Notify">,
    DelegateRow<120, Voice::Notify::EnableTranslationHandler, "EnableTranslationHandler", "Voice.Notify">,
    DelegateRow<121, Voice::Notify::RealTimeTranslatedTextHandler, "RealTimeTranslatedTextHandler", "Voice.Notify">,
    DelegateRow<122, Voice::Notify::QueryUserInfoHandler, "QueryUserInfoHandler", "Voice.Notify">,
    DelegateRow<123, Voice::Notify::LinkedMemberVoiceHandler, "LinkedMemberVoiceHandler", "Voice.Notify">,
    DelegateRow<124, Voice::Notify::QueryLinkedMembersHandler, "QueryLinkedMembersHandler", "Voice.Notify">,
    DelegateRow<125, Voice::Notify::UpdateUserInfoHandler, "UpdateUserInfoHandler", "Voice.Notify">,
    DelegateRow<126, Voice::Notify::MicLevelHandler, "MicLevelHandler", "Voice.Notify">,
    DelegateRow<127, Voice::Notify::EnableVoiceChangerHandler, "EnableVoiceChangerHandler", "Voice.Notify">,
    DelegateRow<128, Voice::Notify::EnableReceiveVoiceChangerHandler, "EnableReceiveVoiceChangerHandler",
        "Voice.Notify">,
    DelegateRow<129, Voice::Notify::SpeechToTextReportHandler, "SpeechToTextReportHandler", "Voice.Notify">,
    DelegateRow<130, Voice::Notify::VoiceChangerMessageHandler, "VoiceChangerMessageHandler", "Voice.Notify">,
    DelegateRow<131, Voice::Notify::SecurityInfoHandler, "SecurityInfoHandler", "Voice.Notify">,
    DelegateRow<132, Voice::Notify::RecognitionResultHandler, "RecognitionResultHandler", "Voice.Notify">,
    DelegateRow<133, Voice::Notify::RecordingDataHandler, "RecordingDataHandler", "Voice.Notify">,
    DelegateRow<134, Voice::Notify::PlayingDataHandler, "PlayingDataHandler", "Voice.Notify">,
    DelegateRow<135, Voice::Notify::KaraokeRecordingDoneHandler, "KaraokeRecordingDoneHandler", "Voice.Notify">,
    DelegateRow<136, Voice::Notify::MusicEndHandler, "MusicEndHandler", "Voice.Notify">,
    DelegateRow<137, Voice::Notify::MicStateHandler, "MicStateHandler", "Voice.Notify">,
    DelegateRow<138, Voice::Notify::AudioPropertyHandler, "AudioPropertyHandler", "Voice.Notify">,
    DelegateRow<139, Voice::Notify::UserAudioDataHandler, "UserAudioDataHandler", "Voice.Notify">,
    DelegateRow<140, Voice::Notify::WakeUpHandler, "WakeUpHandler", "Voice.Notify">,
    DelegateRow<141, Voice::Notify::DeliverDataHandler, "DeliverDataHandler", "Voice.Notify">,
    DelegateRow<142, Voice::Notify::GetAudioDataHandler, "GetAudioDataHandler", "Voice.Notify">,
    DelegateRow<143, Sharing::Sdk::Client::ShareClient::ResultHandler, "ResultHandler",
        "Sharing.Sdk.Client.ShareClient">,
    DelegateRow<144, Engine::Events::EngineAction_int, "EngineAction_int", "Engine.Events">,
    DelegateRow<145, System::Func_Engine_UI_LayoutElement_float, "Func_Engine_UI_LayoutElement_float", "System">,
    DelegateRow<146, Engine::Events::EngineAction_float, "EngineAction_float", "Engine.Events">,
    DelegateRow<147, Engine::Events::EngineAction_bool, "EngineAction_bool", "Engine.Events">,
    DelegateRow<148, Engine::Events::EngineAction_Engine_Vector2, "EngineAction_Engine_Vector2", "Engine.Events">>;
