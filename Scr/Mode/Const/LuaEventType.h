#pragma once
// The event codes passed to the scripts' AppearEvent. The scripts keep their own copy of these
// numbers, so the values never change.

#include <cstdint>

class LuaEventType {
public:
    static constexpr int32_t Complete = 1;
    static constexpr int32_t ConnectSuccess = 2;
    static constexpr int32_t ConnectFailure = 3;
    static constexpr int32_t ReciveData = 4;
    static constexpr int32_t Start = 5;
    static constexpr int32_t Update = 6;
    static constexpr int32_t Awake = 7;
    static constexpr int32_t CancelInvoke = 8;
    static constexpr int32_t FixedUpdate = 9;
    static constexpr int32_t LateUpdate = 10;
    static constexpr int32_t Reset = 11;
    static constexpr int32_t OnMouseDown = 12;
    static constexpr int32_t OnMouseUp = 13;
    static constexpr int32_t OnBecameVisible = 14;
    static constexpr int32_t OnBecameInvisible = 15;
    static constexpr int32_t OnEnable = 16;
    static constexpr int32_t OnDisable = 17;
    static constexpr int32_t OnDestroy = 18;
    static constexpr int32_t OnPreCull = 19;
    static constexpr int32_t OnPreRender = 20;
    static constexpr int32_t OnPostRender = 21;
    static constexpr int32_t OnRenderObject = 22;
    static constexpr int32_t OnWillRenderObject = 23;
    static constexpr int32_t OnSink = 24;
    static constexpr int32_t OnBulletOver = 25;
    static constexpr int32_t Disconnect = 30;
    static constexpr int32_t SDKInit = 56;
    static constexpr int32_t SDKLogin = 57;
    static constexpr int32_t SDKLoginOut = 58;
    static constexpr int32_t SDKLoginFailed = 59;
    static constexpr int32_t SDKPay = 1096;
    static constexpr int32_t SDKLinkSuc = 1097;
    static constexpr int32_t SDKLinkFailed = 1098;
    static constexpr int32_t SDKPaying = 1125;
    static constexpr int32_t SDKPayRestore = 1126;
    static constexpr int32_t QrConnectChannel = 1102;
    static constexpr int32_t OnAnimationOver = 65;
    static constexpr int32_t SDKChangeUser = 74;
    static constexpr int32_t SDKExitGame = 75;
    static constexpr int32_t NotFile = 77;
    static constexpr int32_t AssetError = 79;
    static constexpr int32_t Multilanguage = 125;
    static constexpr int32_t OnApplicationQuit = 132;
    static constexpr int32_t SDKPayFailed = 137;
    static constexpr int32_t TextLink = 200;
    static constexpr int32_t TextResize = 201;
    static constexpr int32_t OnPointerDown = 400;
    static constexpr int32_t OnPointerUp = 401;
    static constexpr int32_t OnPointerExit = 402;
    static constexpr int32_t OnPointerEnter = 406;
    static constexpr int32_t GCAwake = 408;
    static constexpr int32_t GCOnDestroy = 409;
};
