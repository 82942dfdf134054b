#include "Source/Generate/LuaBinder.h"

#include "Engine/Animation.h"
#include "Engine/Application.h"
#include "Engine/AssetBundle.h"
#include "Engine/AssetBundleManifest.h"
#include "Engine/AsyncOperation.h"
#include "Engine/AudioClip.h"
#include "Engine/AudioListener.h"
#include "Engine/AudioSource.h"
#include "Engine/Camera.h"
#include "Engine/CertificateHandler.h"
#include "Engine/DownloadHandler.h"
#include "Engine/EventSystems/PointerEventData.h"
#include "Engine/EventSystems/RaycastResult.h"
#include "Engine/Font.h"
#include "Engine/Material.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"
#include "Engine/MeshRenderer.h"
#include "Engine/ParticleSystem.h"
#include "Engine/RectOffset.h"
#include "Engine/RectTransform.h"
#include "Engine/RenderTexture.h"
#include "Engine/Renderer.h"
#include "Engine/Shader.h"
#include "Engine/SkinnedMeshRenderer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/System/Collections/Generic/ObjectCollections.h"
#include "Engine/System/Collections/Hashtable.h"
#include "Engine/System/Collections/List.h"
#include "Engine/TextAsset.h"
#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/WebRequest.h"
#include "Engine/WebRequestAsyncOperation.h"
#include "Lua/LuaHostBase.h"
#include "Lua/LuaLog.h"
#include "Lua/LuaRegistrar.h"
#include "SDK/BoneMotion/BoneMotionCallbacks.h"
#include "SDK/Channel/ChannelListener.h"
#include "SDK/Channel/ChannelTypes.h"
#include "SDK/InlineSprite/InlineSprite.h"
#include "SDK/Motion/Tween.h"
#include "SDK/Sharing/ShareClient.h"
#include "SDK/Sharing/ShareContent.h"
#include "SDK/Skeleton/SkeletonCallbacks.h"
#include "SDK/Skeleton/SkeletonTypes.h"
#include "SDK/Voice/VoiceTypes.h"
#include "Source/Generate/AnimationStartTimeWrap.h"
#include "Source/Generate/AssetLoaderWrap.h"
#include "Source/Generate/AstarWrap.h"
#include "Source/Generate/AsyncArgsWrap.h"
#include "Source/Generate/AudioManagerWrap.h"
#include "Source/Generate/Button8YWrap.h"
#include "Source/Generate/BehaviourScriptWrap.h"
#include "Source/Generate/BulletListWrap.h"
#include "Source/Generate/BulletWrap.h"
#include "Source/Generate/CRC16Wrap.h"
#include "Source/Generate/CameraMoveWrap.h"
#include "Source/Generate/ChannelSDKWrap.h"
#include "Source/Generate/CombineInstanceShipsManagerWrap.h"
#include "Source/Generate/Channel_ErrorInfoWrap.h"
#include "Source/Generate/Channel_OrderInfoWrap.h"
#include "Source/Generate/Channel_RoleInfoWrap.h"
#include "Source/Generate/Channel_UserInfoWrap.h"
#include "Source/Generate/ConfigWrap.h"
#include "Source/Generate/FishAnimationWrap.h"
#include "Source/Generate/GameUtilWrap.h"
#include "Source/Generate/GhostTrailScriptWrap.h"
#include "Source/Generate/HttpHelperWrap.h"
#include "Source/Generate/Engine_ApplicationWrap.h"
#include "Source/Generate/Engine_SceneManagement_SceneManagerWrap.h"
#include "Source/Generate/Engine_BehaviourWrap.h"
#include "Source/Generate/Engine_ComponentWrap.h"
#include "Source/Generate/Engine_Events_EngineEventBaseWrap.h"
#include "Source/Generate/Engine_Events_EngineEventWrap.h"
#include "Source/Generate/Engine_GameObjectWrap.h"
#include "Source/Generate/Engine_MonoBehaviourWrap.h"
#include "Source/Generate/Engine_TransformWrap.h"
#include "Source/Generate/Engine_UI_ButtonWrap.h"
#include "Source/Generate/Engine_UI_Button_ButtonClickedEventWrap.h"
#include "Source/Generate/DelegateFactory.h"
#include "Source/Generate/DragScriptWrap.h"
#include "Source/Generate/Empty4RaycastWrap.h"
#include "Source/Generate/HpHleperWrap.h"
#include "Source/Generate/InputEmojiFliterScriptWrap.h"
#include "Source/Generate/LoginManagerWrap.h"
#include "Source/Generate/MergeRayMarchWrap.h"
#include "Source/Generate/MeshCombineEntityWrap.h"
#include "Source/Generate/MeshCombineMonoWrap.h"
#include "Source/Generate/LuaManagerWrap.h"
#include "Source/Generate/MaskControlWrap.h"
#include "Source/Generate/MouseDownScriptWrap.h"
#include "Source/Generate/MouseStateWrap.h"
#include "Source/Generate/MouseUpScriptWrap.h"
#include "Source/Generate/MultilanguageBaseWrap.h"
#include "Source/Generate/MultilanguageImageHelperWrap.h"
#include "Source/Generate/PathFindManagerWrap.h"
#include "Source/Generate/PathLineWrap.h"
#include "Source/Generate/PathPointWrap.h"
#include "Source/Generate/PointWrap.h"
#include "Source/Generate/ScrollRect8YWrap.h"
#include "Source/Generate/SetRefractionAndReflectionWrap.h"
#include "Source/Generate/SeagullListWrap.h"
#include "Source/Generate/System_SocketWrap.h"
#include "Source/Generate/Text8YWrap.h"
#include "Source/Generate/ZQByteArrayWrap.h"
#include "Source/Generate/ZQPathWrap.h"
#include "Source/Generate/ZQSocketWrap.h"
#include "Source/Generate/ZipUtilWrap.h"

#include <string>

namespace {

using Row = LuaBinder::Row;
using K = Row::Kind;

constexpr const char* kObject = "System.Object";

// An outside class joined to the stand-in's type T for it, so objects of T reaching scripts carry
// their class; B is T's nearest base along the script-side chain that has a C++ type.
template <class T, class B = Lua::SystemObject>
void Join(Lua::LuaRegistrar& R, const char* name, const char* base)
{
    (void)R.Class<T, B>(name, Lua::NamedClass(base));
}

// The module tree, in registration order. Outside classes name their base by its full name; a
// base may come later in the table. The shell's own classes are `Wrapped` rows whose binding
// class is filled in as each class arrives.
const Row kTree[] = {
    {K::Module, nullptr},
    {K::Enum, "ContentType"},
    {K::Enum, "InputType"},
    {K::Class, "Dictionary_string_object", "System.Collections.Dictionary", nullptr,
        &Join<System::Collections::Generic::Dictionary_string_object>},
    {K::Class, "Dictionary_string_string", "System.Collections.Dictionary"},
    {K::Class, "PointerEventData", "Engine.EventSystems.BaseEventData", nullptr,
        &Join<Engine::EventSystems::PointerEventData>},
    {K::Class, "RaycastResult", kObject, nullptr, &Join<Engine::EventSystems::RaycastResult>},
    {K::Class, "EventSystem", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "SubmitEvent", "Engine.Events.Event_string"},
    {K::StaticLib, "LuaDebugLog"},
    // the Lua debugger's variable inspection, and the inline-sprite text package
    {K::Class, "VariableInspector", kObject},
    {K::Class, "VariableInfo", kObject},
    {K::Class, "InlineText", "Engine.UI.Text"},
    {K::Wrapped, "CameraMove", nullptr, &CameraMoveWrap::Register},
    {K::Wrapped, "MaskControl", nullptr, &MaskControlWrap::Register},
    {K::Wrapped, "MultilanguageImageHelper", nullptr, &MultilanguageImageHelperWrap::Register},
    {K::Wrapped, "InputEmojiFliterScript", nullptr, &InputEmojiFliterScriptWrap::Register},
    {K::Class, "WebRequest", kObject, nullptr, &Join<Engine::WebRequest>},
    {K::Class, "WebRequestAsyncOperation", "Engine.AsyncOperation", nullptr,
        &Join<Engine::WebRequestAsyncOperation, Engine::AsyncOperation>},
    {K::Class, "Uri", kObject},
    {K::Class, "UploadHandler", kObject},
    {K::Class, "DownloadHandler", kObject, nullptr, &Join<Engine::DownloadHandler>},
    {K::Class, "CertificateHandler", kObject, nullptr, &Join<Engine::CertificateHandler>},
    {K::Class, "DownloadHandlerBuffer", "DownloadHandler"},
    {K::Wrapped, "CRC16", nullptr, &CRC16Wrap::Register},
    {K::Class, "InlineSpriteGraphic", "Engine.UI.MaskableGraphic"},
    {K::StaticLib, "GC"},
    {K::Wrapped, "DragScript", nullptr, &DragScriptWrap::Register},
    {K::Wrapped, "GhostTrailScript", nullptr, &GhostTrailScriptWrap::Register},
    {K::Wrapped, "MergeRayMarch", nullptr, &MergeRayMarchWrap::Register},
    {K::Class, "Camera", "Engine.Behaviour", nullptr, &Join<Engine::Camera, Engine::Behaviour>},
    {K::Wrapped, "GameObject", nullptr, &Engine_GameObjectWrap::Register},
    {K::Wrapped, "Application", nullptr, &Engine_ApplicationWrap::Register},
    {K::StaticLib, "SleepTimeout"},
    {K::Enum, "KeyCode"},
    {K::Enum, "Space"},
    {K::StaticLib, "Resources"},
    {K::StaticLib, "LuaProfiler"},
    {K::Wrapped, "AsyncArgs", nullptr, &AsyncArgsWrap::Register},
    {K::Wrapped, "HpHleper", nullptr, &HpHleperWrap::Register},
    {K::Wrapped, "AssetLoader", nullptr, &AssetLoaderWrap::Register},
    {K::Wrapped, "Astar", nullptr, &AstarWrap::Register},
    {K::Wrapped, "AnimationStartTime", nullptr, &AnimationStartTimeWrap::Register},
    {K::Wrapped, "Bullet", nullptr, &BulletWrap::Register},
    {K::Wrapped, "BulletList", nullptr, &BulletListWrap::Register},
    {K::Wrapped, "GameUtil", nullptr, &GameUtilWrap::Register},
    {K::Wrapped, "ZQByteArray", nullptr, &ZQByteArrayWrap::Register},
    {K::Wrapped, "ZQPath", nullptr, &ZQPathWrap::Register},
    {K::Wrapped, "ZQSocket", nullptr, &ZQSocketWrap::Register},
    {K::Wrapped, "HttpHelper", nullptr, &HttpHelperWrap::Register},
    {K::Wrapped, "MouseState", nullptr, &MouseStateWrap::Register},
    {K::Wrapped, "PathLine", nullptr, &PathLineWrap::Register},
    {K::Wrapped, "PathPoint", nullptr, &PathPointWrap::Register},
    {K::Wrapped, "Point", nullptr, &PointWrap::Register},
    {K::Wrapped, "SeagullList", nullptr, &SeagullListWrap::Register},
    {K::Wrapped, "ZipUtil", nullptr, &ZipUtilWrap::Register},
    {K::Wrapped, "Config", nullptr, &ConfigWrap::Register},
    {K::Wrapped, "AudioManager", nullptr, &AudioManagerWrap::Register},
    {K::Wrapped, "LoginManager", nullptr, &LoginManagerWrap::Register},
    {K::Wrapped, "LuaManager", nullptr, &LuaManagerWrap::Register},
    {K::Wrapped, "PathFindManager", nullptr, &PathFindManagerWrap::Register},
    {K::Class, "InlineSpriteManager", "Engine.MonoBehaviour"},
    {K::Class, "InlineSpriteAsset", "Engine.ScriptableObject"},
    {K::Class, "InlineSpriteInfo", kObject, nullptr, &Join<InlineSpriteInfo>},
    {K::Class, "InlineSpriteGroup", kObject, nullptr, &Join<InlineSpriteGroup>},
    {K::Enum, "FontStyle"},
    {K::Enum, "TextClipping"},
    {K::StaticLib, "File"},
    {K::Class, "FileInfo", "System.IO.FileSystemInfo"},
    {K::StaticLib, "Directory"},
    {K::Wrapped, "FishAnimation", nullptr, &FishAnimationWrap::Register},
    {K::Enum, "TextAnchor"},
    {K::Wrapped, "MouseDownScript", nullptr, &MouseDownScriptWrap::Register},
    {K::Wrapped, "MouseUpScript", nullptr, &MouseUpScriptWrap::Register},
    {K::Wrapped, "BehaviourScript", nullptr, &BehaviourScriptWrap::Register},
    {K::Wrapped, "SetRefractionAndReflection", nullptr, &SetRefractionAndReflectionWrap::Register},
    {K::Wrapped, "CombineInstanceShipsManager", nullptr, &CombineInstanceShipsManagerWrap::Register},
    {K::Wrapped, "MeshCombineMono", nullptr, &MeshCombineMonoWrap::Register},
    {K::Wrapped, "MeshCombineEntity", nullptr, &MeshCombineEntityWrap::Register},
    {K::Wrapped, "MultilanguageBase", nullptr, &MultilanguageBaseWrap::Register},

    {K::Module, "Engine"},
    {K::Wrapped, "Component", nullptr, &Engine_ComponentWrap::Register},
    {K::Wrapped, "Transform", nullptr, &Engine_TransformWrap::Register},
    {K::Class, "RectTransform", "Engine.Transform", nullptr, &Join<Engine::RectTransform, Engine::Transform>},
    {K::Wrapped, "Behaviour", nullptr, &Engine_BehaviourWrap::Register},
    {K::Wrapped, "MonoBehaviour", nullptr, &Engine_MonoBehaviourWrap::Register},
    {K::Class, "TrackedReference", kObject},
    {K::Class, "ScriptableObject", "Engine.Object"},
    {K::Class, "Material", "Engine.Object", nullptr, &Join<Engine::Material, Engine::Object>},
    {K::Class, "MaterialPropertyBlock", kObject, nullptr, &Join<Engine::MaterialPropertyBlock>},
    {K::Class, "Shader", "Engine.Object", nullptr, &Join<Engine::Shader, Engine::Object>},
    {K::Class, "Texture", "Engine.Object", nullptr, &Join<Engine::Texture, Engine::Object>},
    {K::Class, "Texture2D", "Engine.Texture", nullptr, &Join<Engine::Texture2D, Engine::Texture>},
    {K::Class, "RenderTexture", "Engine.Texture", nullptr, &Join<Engine::RenderTexture, Engine::Texture>},
    {K::Class, "Cubemap", "Engine.Texture"},
    {K::Class, "WebCamTexture", "Engine.Texture"},
    {K::Class, "Sprite", "Engine.Object", nullptr, &Join<Engine::Sprite, Engine::Object>},
    {K::Class, "Mesh", "Engine.Object", nullptr, &Join<Engine::Mesh, Engine::Object>},
    {K::Class, "MeshFilter", "Engine.Component", nullptr, &Join<Engine::MeshFilter, Engine::Component>},
    {K::Class, "Renderer", "Engine.Component", nullptr, &Join<Engine::Renderer, Engine::Component>},
    {K::Class, "MeshRenderer", "Engine.Renderer", nullptr, &Join<Engine::MeshRenderer, Engine::Renderer>},
    {K::Class, "SkinnedMeshRenderer", "Engine.Renderer", nullptr, &Join<Engine::SkinnedMeshRenderer, Engine::Renderer>},
    {K::Class, "SpriteRenderer", "Engine.Renderer", nullptr, &Join<Engine::SpriteRenderer, Engine::Renderer>},
    {K::Class, "LineRenderer", "Engine.Renderer"},
    {K::Class, "TrailRenderer", "Engine.Renderer"},
    {K::Class, "ParticleSystem", "Engine.Component", nullptr, &Join<Engine::ParticleSystem, Engine::Component>},
    {K::Class, "ParticleSystemRenderer", "Engine.Renderer"},
    {K::Class, "Light", "Engine.Behaviour"},
    {K::Class, "LODGroup", "Engine.Component"},
    {K::Class, "Gradient", kObject},
    {K::Class, "Animator", "Engine.Behaviour"},
    {K::Class, "RuntimeAnimatorController", "Engine.Object"},
    {K::Class, "Avatar", "Engine.Object"},
    {K::Class, "Animation", "Engine.Behaviour", nullptr, &Join<Engine::Animation, Engine::Behaviour>},
    {K::Class, "AnimationClip", "Engine.Object"},
    {K::Class, "AnimationState", "Engine.TrackedReference"},
    {K::Class, "AnimationCurve", kObject},
    {K::Class, "Keyframe", kObject},
    {K::Class, "AudioSource", "Engine.Behaviour", nullptr, &Join<Engine::AudioSource, Engine::Behaviour>},
    {K::Class, "AudioListener", "Engine.Behaviour", nullptr, &Join<Engine::AudioListener, Engine::Behaviour>},
    {K::Class, "AudioClip", "Engine.Object", nullptr, &Join<Engine::AudioClip, Engine::Object>},
    {K::Class, "Collider", "Engine.Component"},
    {K::Class, "BoxCollider", "Engine.Collider"},
    {K::Class, "SphereCollider", "Engine.Collider"},
    {K::Class, "CapsuleCollider", "Engine.Collider"},
    {K::Class, "MeshCollider", "Engine.Collider"},
    {K::Class, "CharacterController", "Engine.Collider"},
    {K::Class, "Rigidbody", "Engine.Component"},
    {K::Class, "PhysicMaterial", "Engine.Object"},
    {K::Class, "Collision", kObject},
    {K::Class, "RaycastHit", kObject},
    {K::Class, "Collider2D", "Engine.Behaviour"},
    {K::Class, "BoxCollider2D", "Engine.Collider2D"},
    {K::Class, "Rigidbody2D", "Engine.Component"},
    {K::Class, "Canvas", "Engine.Behaviour", nullptr, &Join<Engine::Canvas, Engine::Behaviour>},
    {K::Class, "CanvasGroup", "Engine.Behaviour"},
    {K::Class, "CanvasRenderer", "Engine.Component"},
    {K::Class, "Font", "Engine.Object", nullptr, &Join<Engine::Font, Engine::Object>},
    {K::Class, "TextAsset", "Engine.Object", nullptr, &Join<Engine::TextAsset, Engine::Object>},
    {K::Class, "TextMesh", "Engine.Component"},
    {K::Class, "RectOffset", kObject, nullptr, &Join<Engine::RectOffset>},
    {K::Class, "AssetBundle", "Engine.Object", nullptr, &Join<Engine::AssetBundle, Engine::Object>},
    {K::Class, "AssetBundleManifest", "Engine.Object", nullptr, &Join<Engine::AssetBundleManifest, Engine::Object>},
    {K::Class, "AsyncOperation", "Engine.YieldInstruction", nullptr,
        &Join<Engine::AsyncOperation, Engine::YieldInstruction>},
    {K::Class, "AssetBundleCreateRequest", "Engine.AsyncOperation", nullptr,
        &Join<Engine::AssetBundleCreateRequest, Engine::AsyncOperation>},
    {K::Class, "AssetBundleRequest", "Engine.AsyncOperation", nullptr,
        &Join<Engine::AssetBundleRequest, Engine::AsyncOperation>},
    {K::Class, "ResourceRequest", "Engine.AsyncOperation"},
    {K::Class, "WaitForSeconds", "Engine.YieldInstruction"},
    {K::Class, "WaitForEndOfFrame", "Engine.YieldInstruction"},
    {K::Class, "WaitForFixedUpdate", "Engine.YieldInstruction"},
    {K::Class, "CustomYieldInstruction", kObject},
    {K::Class, "Touch", kObject},
    {K::Class, "SortingLayer", kObject},
    {K::Enum, "CameraClearFlags"},
    {K::Enum, "LightType"},
    {K::Enum, "RuntimePlatform"},
    {K::Enum, "TouchPhase"},
    {K::Enum, "WrapMode"},
    {K::Enum, "PlayMode"},
    {K::Enum, "QueueMode"},
    {K::Enum, "AnimationBlendMode"},
    {K::Enum, "LogType"},
    {K::StaticLib, "Time"},
    {K::StaticLib, "Screen"},
    {K::StaticLib, "Input"},
    {K::StaticLib, "Physics"},
    {K::StaticLib, "QualitySettings"},
    {K::StaticLib, "RenderSettings"},
    {K::StaticLib, "PlayerPrefs"},
    {K::StaticLib, "SystemInfo"},
    {K::StaticLib, "Random"},

    {K::Module, "UI"},
    {K::Wrapped, "ScrollRect8Y", nullptr, &ScrollRect8YWrap::Register},
    {K::Wrapped, "Button8Y", nullptr, &Button8YWrap::Register},
    {K::Wrapped, "Text8Y", nullptr, &Text8YWrap::Register},
    {K::Class, "Graphic", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "MaskableGraphic", "Engine.UI.Graphic", nullptr,
        &Join<Engine::UI::MaskableGraphic, Engine::MonoBehaviour>},
    {K::Class, "Text", "Engine.UI.MaskableGraphic", nullptr, &Join<Engine::UI::Text, Engine::MonoBehaviour>},
    {K::Class, "Image", "Engine.UI.MaskableGraphic", nullptr, &Join<Engine::UI::Image, Engine::MonoBehaviour>},
    {K::Class, "RawImage", "Engine.UI.MaskableGraphic"},
    {K::Class, "Selectable", "Engine.EventSystems.UIBehaviour"},
    {K::Wrapped, "Button", nullptr, &Engine_UI_ButtonWrap::Register},
    {K::Class, "Toggle", "Engine.UI.Selectable"},
    {K::Class, "ToggleGroup", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "Slider", "Engine.UI.Selectable", nullptr, &Join<Engine::UI::Slider, Engine::MonoBehaviour>},
    {K::Class, "Scrollbar", "Engine.UI.Selectable"},
    {K::Class, "Dropdown", "Engine.UI.Selectable"},
    {K::Class, "InputField", "Engine.UI.Selectable", nullptr, &Join<Engine::UI::InputField, Engine::MonoBehaviour>},
    {K::Class, "ScrollRect", "Engine.EventSystems.UIBehaviour", nullptr,
        &Join<Engine::UI::ScrollRect, Engine::MonoBehaviour>},
    {K::Class, "Mask", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "RectMask2D", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "LayoutElement", "Engine.EventSystems.UIBehaviour", nullptr,
        &Join<Engine::UI::LayoutElement, Engine::MonoBehaviour>},
    {K::Class, "LayoutGroup", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "HorizontalOrVerticalLayoutGroup", "Engine.UI.LayoutGroup"},
    {K::Class, "HorizontalLayoutGroup", "Engine.UI.HorizontalOrVerticalLayoutGroup"},
    {K::Class, "VerticalLayoutGroup", "Engine.UI.HorizontalOrVerticalLayoutGroup"},
    {K::Class, "GridLayoutGroup", "Engine.UI.LayoutGroup"},
    {K::Class, "ContentSizeFitter", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "AspectRatioFitter", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "CanvasScaler", "Engine.EventSystems.UIBehaviour", nullptr,
        &Join<Engine::UI::CanvasScaler, Engine::MonoBehaviour>},
    {K::Class, "GraphicRaycaster", "Engine.EventSystems.BaseRaycaster", nullptr,
        &Join<Engine::UI::GraphicRaycaster, Engine::MonoBehaviour>},
    {K::Class, "BaseMeshEffect", "Engine.EventSystems.UIBehaviour"},
    {K::Class, "Shadow", "Engine.UI.BaseMeshEffect"},
    {K::Class, "Outline", "Engine.UI.Shadow"},
    {K::Class, "PositionAsUV1", "Engine.UI.BaseMeshEffect"},
    {K::Class, "VertexHelper", kObject},
    {K::Class, "FontData", kObject},
    {K::Class, "ColorBlock", kObject},
    {K::Class, "Navigation", kObject},
    {K::Class, "SpriteState", kObject},
    {K::Class, "AnimationTriggers", kObject},
    {K::Class, "LayoutRebuilder", kObject},
    {K::Class, "CanvasUpdateRegistry", kObject},
    {K::Class, "GraphicRegistry", kObject},
    {K::Class, "ClipperRegistry", kObject},
    {K::Class, "RectangularVertexClipper", kObject},
    {K::StaticLib, "LayoutUtility"},
    {K::StaticLib, "DefaultControls"},
    {K::StaticLib, "FontUpdateTracker"},
    {K::StaticLib, "Clipping"},
    {K::Wrapped, "Empty4Raycast", nullptr, &Empty4RaycastWrap::Register},
    // Event classes declared inside the controls, each in its control's table.
    {K::Module, "Dropdown"},
    {K::Class, "DropdownEvent", "Engine.Events.Event_int"},
    {K::End},
    {K::Module, "Slider"},
    {K::Class, "SliderEvent", "Engine.Events.Event_float"},
    {K::End},
    {K::Module, "Toggle"},
    {K::Class, "ToggleEvent", "Engine.Events.Event_bool"},
    {K::End},
    {K::Module, "Button"},
    {K::Wrapped, "ButtonClickedEvent", nullptr, &Engine_UI_Button_ButtonClickedEventWrap::Register},
    {K::End},
    {K::Module, "InputField"},
    {K::Class, "OnChangeEvent", "Engine.Events.Event_string"},
    {K::Delegates, "Engine.UI.InputField"},
    {K::End},
    {K::Module, "ScrollRect"},
    {K::Class, "ScrollRectEvent", "Engine.Events.Event_Vector2"},
    {K::End},
    {K::End},

    {K::Module, "SceneManagement"},
    {K::Wrapped, "SceneManager", nullptr, &Engine_SceneManagement_SceneManagerWrap::Register},
    {K::End},
    {K::Module, "ParticleSystem"},
    {K::Class, "MainModule", kObject},
    {K::Class, "EmissionModule", kObject, nullptr, &Join<Engine::ParticleSystem::EmissionModule>},
    {K::End},
    {K::Module, "Tilemaps"},
    {K::Class, "Tilemap", "Engine.Behaviour"},
    {K::Class, "TilemapRenderer", "Engine.Renderer"},
    {K::End},
    {K::Module, "EventSystems"},
    {K::Class, "UIBehaviour", "Engine.MonoBehaviour"},
    {K::Class, "AbstractEventData", kObject},
    {K::Class, "BaseEventData", "Engine.EventSystems.AbstractEventData"},
    {K::Class, "BaseRaycaster", "Engine.EventSystems.UIBehaviour"},
    {K::End},
    {K::Module, "Events"},
    {K::Wrapped, "EventBase", nullptr, &Engine_Events_EngineEventBaseWrap::Register},
    {K::Wrapped, "Event", nullptr, &Engine_Events_EngineEventWrap::Register},
    {K::Class, "Event_bool", "Engine.Events.EventBase"},
    {K::Class, "Event_int", "Engine.Events.EventBase"},
    {K::Class, "Event_float", "Engine.Events.EventBase"},
    {K::Class, "Event_string", "Engine.Events.EventBase"},
    {K::Class, "Event_Vector2", "Engine.Events.EventBase"},
    {K::Delegates, "Engine.Events"},
    {K::End},
    {K::Module, "Audio"},
    {K::Class, "AudioMixer", "Engine.Object"},
    {K::End},
    // Callback types declared inside engine classes, each in its class's table.
    {K::Module, "Camera"},
    {K::Delegates, "Engine.Camera"},
    {K::End},
    {K::Module, "Application"},
    {K::Delegates, "Engine.Application"},
    {K::End},
    {K::Module, "Physics"},
    {K::Delegates, "Engine.Physics"},
    {K::End},
    {K::Module, "AudioClip"},
    {K::Delegates, "Engine.AudioClip"},
    {K::End},
    {K::Module, "RectTransform"},
    {K::Delegates, "Engine.RectTransform"},
    {K::End},
    {K::Module, "GUI"},
    {K::Delegates, "Engine.GUI"},
    {K::End},
    {K::Module, "Font"},
    {K::Delegates, "Engine.Font"},
    {K::End},
    {K::End},

    {K::Module, "System"},
    {K::StaticLib, "Convert"},
    {K::StaticLib, "BitConverter"},
    {K::StaticLib, "Environment"},
    {K::Class, "Random", kObject},
    {K::Delegates, "System"},
    {K::Module, "IO"},
    {K::Class, "FileSystemInfo", kObject},
    {K::Class, "DirectoryInfo", "System.IO.FileSystemInfo"},
    {K::Class, "Stream", kObject},
    {K::Class, "FileStream", "System.IO.Stream"},
    {K::Enum, "FileMode"},
    {K::Enum, "FileAccess"},
    {K::StaticLib, "Path"},
    {K::End},
    {K::Module, "Collections"},
    {K::Class, "Hashtable", kObject, nullptr, &Join<System::Collections::Hashtable>},
    {K::Module, "Generic"},
    {K::Class, "List_int", "System.Collections.List"},
    {K::Class, "List_float", "System.Collections.List"},
    {K::Class, "List_string", "System.Collections.List", nullptr, &Join<System::Collections::List<std::string>>},
    {K::Class, "List_Vector3", "System.Collections.List"},
    {K::Class, "List_GameObject", "System.Collections.List"},
    {K::Class, "List_Transform", "System.Collections.List"},
    {K::End},
    {K::End},
    {K::Module, "Net"},
    {K::Module, "Sockets"},
    {K::Wrapped, "Socket", nullptr, &System_SocketWrap::Register},
    {K::End},
    {K::End},
    {K::End},

    // The second skeletal-animation runtime.
    {K::Module, "BoneMotion"},
    {K::Class, "Armature", kObject},
    {K::Class, "ArmatureData", kObject},
    {K::Class, "ArmatureComponent", "Engine.MonoBehaviour"},
    {K::Class, "Bone", kObject},
    {K::Class, "BoneData", kObject},
    {K::Class, "Slot", kObject},
    {K::Class, "SlotData", kObject},
    {K::Class, "Animation", kObject},
    {K::Class, "AnimationState", kObject},
    {K::Class, "AnimationData", kObject},
    {K::Class, "AnimationConfig", kObject},
    {K::Class, "EventObject", kObject, nullptr, &Join<BoneMotion::EventObject>},
    {K::Class, "Factory", kObject},
    {K::Class, "WorldClock", kObject},
    {K::Delegates, "BoneMotion"},
    {K::Module, "Events"},
    {K::Class, "EventDispatcher", kObject},
    {K::End},
    {K::End},

    // The tweening library.
    {K::Module, "Motion"},
    {K::Module, "Tweening"},
    {K::Class, "Tween", kObject, nullptr, &Join<Motion::Tweening::Tween>},
    {K::Class, "Tweener", "Motion.Tweening.Tween"},
    {K::Class, "Sequence", "Motion.Tweening.Tween"},
    {K::Class, "TweenParams", kObject},
    {K::Class, "TweenAnimation", "Engine.MonoBehaviour"},
    {K::Class, "TweenPath", "Engine.MonoBehaviour"},
    {K::Enum, "Ease"},
    {K::Enum, "LoopType"},
    {K::Enum, "PathType"},
    {K::Enum, "PathMode"},
    {K::Enum, "RotateMode"},
    {K::Enum, "ScrambleMode"},
    {K::Enum, "AxisConstraint"},
    {K::Enum, "UpdateType"},
    {K::Enum, "LogBehaviour"},
    {K::Enum, "AutoPlay"},
    {K::Enum, "TweenType"},
    {K::StaticLib, "TweenEngine"},
    {K::StaticLib, "TweenShortcuts"},
    {K::Delegates, "Motion.Tweening"},
    {K::Module, "Core"},
    {K::Class, "TweenerCore_float", "Motion.Tweening.Tweener"},
    {K::Class, "TweenerCore_int", "Motion.Tweening.Tweener"},
    {K::Class, "TweenerCore_string", "Motion.Tweening.Tweener"},
    {K::Class, "TweenerCore_Vector2", "Motion.Tweening.Tweener"},
    {K::Class, "TweenerCore_Vector3", "Motion.Tweening.Tweener"},
    {K::Class, "TweenerCore_Quaternion", "Motion.Tweening.Tweener"},
    {K::Class, "TweenerCore_Color", "Motion.Tweening.Tweener"},
    {K::Class, "TweenerCore_Rect", "Motion.Tweening.Tweener"},
    {K::Delegates, "Motion.Tweening.Core"},
    {K::Module, "Easing"},
    {K::StaticLib, "EaseManager"},
    {K::End},
    {K::End},
    {K::End},
    {K::End},

    // The sharing SDK.
    {K::Module, "Sharing"},
    {K::Module, "Sdk"},
    {K::Module, "Client"},
    {K::Class, "ShareClient", "Engine.MonoBehaviour", nullptr,
        &Join<Sharing::Sdk::Client::ShareClient, Engine::MonoBehaviour>},
    {K::Class, "PrivacyGrant", kObject},
    {K::Class, "ShareContent", kObject, nullptr, &Join<Sharing::Sdk::Client::ShareContent>},
    {K::Class, "ShareResult", kObject},
    {K::Enum, "PlatformType"},
    {K::Module, "PrivacyGrant"},
    {K::Delegates, "Sharing.Sdk.Client.PrivacyGrant"},
    {K::End},
    {K::Module, "ShareClient"},
    {K::Delegates, "Sharing.Sdk.Client.ShareClient"},
    {K::End},
    {K::End},
    {K::End},
    {K::End},

    // The first skeletal-animation runtime.
    {K::Module, "Skeleton"},
    {K::Class, "AnimationState", kObject},
    {K::Class, "TrackEntry", kObject, nullptr, &Join<Skeleton::TrackEntry>},
    {K::Module, "Engine"},
    {K::Class, "SkeletonRenderer", "Engine.MonoBehaviour"},
    {K::Class, "SkeletonAnimation", "Skeleton.Engine.SkeletonRenderer", nullptr,
        &Join<Skeleton::Engine::SkeletonAnimation>},
    {K::Class, "SkeletonGraphic", "Engine.UI.MaskableGraphic", nullptr,
        &Join<Skeleton::Engine::SkeletonGraphic, Engine::MonoBehaviour>},
    {K::Delegates, "Skeleton.Engine"},
    {K::Module, "SkeletonGraphic"},
    {K::Delegates, "Skeleton.Engine.SkeletonGraphic"},
    {K::End},
    {K::End},
    {K::Module, "AnimationState"},
    {K::Delegates, "Skeleton.AnimationState"},
    {K::End},
    {K::End},

    // The voice chat SDK.
    {K::Module, "Voice"},
    {K::Class, "VoiceEngine", kObject},
    {K::Class, "VoiceRoom", kObject},
    {K::Class, "VoiceAuth", kObject},
    {K::Class, "MemberInfo", kObject, nullptr, &Join<Voice::MemberInfo>},
    {K::Enum, "CompletionCode"},
    {K::Module, "Native"},
    {K::Class, "NativeVoice", kObject},
    {K::End},
    {K::Module, "Extension"},
    {K::Delegates, "Voice.Extension"},
    {K::End},
    {K::Module, "Notify"},
    {K::Delegates, "Voice.Notify"},
    {K::End},
    {K::End},

    // The channel SDK, with the shell's front class.
    {K::Module, "Channel"},
    {K::Wrapped, "ChannelSDK", nullptr, &ChannelSDKWrap::Register},
    {K::Class, "ChannelListener", "Engine.MonoBehaviour", nullptr,
        &Join<Channel::ChannelListener, Engine::MonoBehaviour>},
    {K::Wrapped, "ErrorInfo", nullptr, &Channel_ErrorInfoWrap::Register},
    {K::Wrapped, "UserInfo", nullptr, &Channel_UserInfoWrap::Register},
    {K::Wrapped, "OrderInfo", nullptr, &Channel_OrderInfoWrap::Register},
    {K::Wrapped, "RoleInfo", nullptr, &Channel_RoleInfoWrap::Register},
    {K::Class, "ShareInfo", kObject, nullptr, &Join<Channel::ShareInfo>},
    {K::Enum, "FunctionType"},
    {K::Enum, "ToolbarPlace"},
    {K::End},
    {K::End},
};

} // namespace

void LuaBinder::Bind(Lua::LuaState& L)
{
    Lua::LuaRegistrar registrar(L);
    Bind(registrar);
}

void LuaBinder::Bind(Lua::LuaRegistrar& R)
{
    float start = Engine::Application::realtimeSinceStartup();
    for (const Row& row : kTree) {
        switch (row.kind) {
        case K::Module:
            R.BeginModule(row.name);
            break;
        case K::End:
            R.EndModule();
            break;
        case K::Class:
            if (row.join)
                row.join(R, row.name, row.base);
            else
                (void)R.Class(row.name, Lua::NamedClass(R.QualifiedName(row.name)), Lua::NamedClass(row.base));
            break;
        case K::Enum:
            (void)R.Enum(row.name);
            break;
        case K::StaticLib:
            (void)R.StaticLib(row.name);
            break;
        case K::Wrapped:
            if (row.wrap) row.wrap(R);
            break;
        case K::Delegates:
            RegisterDelegates(R, row.name);
            break;
        }
    }
    float elapsed = Engine::Application::realtimeSinceStartup() - start;
    Lua::LogInfo("Register lua type cost time: " + std::to_string(elapsed));
}

void LuaBinder::Install()
{
    Lua::LuaHostBase::bindHook = [](Lua::LuaState& L) {
        Bind(L);
        DelegateFactory::Init();
    };
}
