#include "Scr/ChannelSDK/Alipay.h"

#include "BuildSetting.h"

std::optional<Engine::AndroidJavaClass> Alipay::jc;

void Alipay::Pay(const std::string& itemName, const std::string& price, const std::string& info)
{
    if (!jc) jc.emplace(kPaymentClass);
    // The application id, notify address and signing key come from the settings, so none is
    // written into the code.
    const auto& settings = BuildSetting::settings;
    jc->CallStatic("Pay", {settings.payAppId, settings.payNotifyUrl, settings.payPrivateKey, itemName, price, info});
}
