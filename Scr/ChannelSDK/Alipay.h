#pragma once
// The payment bridge: hands an order, with the payment settings, to the game's Android payment
// class. Main thread only; nothing comes back.

#include "Engine/Android/AndroidJava.h"

#include <optional>
#include <string>

class Alipay {
public:
    static constexpr const char* kPaymentClass = "com.borel.kestrupel.alipay.AlipayUtil";

    // Errors of the bridge (no such class, not on Android) reach the caller.
    static void Pay(const std::string& itemName, const std::string& price, const std::string& info);

private:
    friend struct AlipayTestAccess;

    // Made at the first payment, then kept for the life of the process.
    static std::optional<Engine::AndroidJavaClass> jc;
};
