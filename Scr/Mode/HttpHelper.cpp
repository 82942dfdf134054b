#include "Scr/Mode/HttpHelper.h"

#include "Engine/CertificateHandler.h"
#include "Engine/WebRequest.h"

std::shared_ptr<HttpHelper> HttpHelper::Instance()
{
    auto instance = _instance.lock();
    return Engine::Alive(instance) ? instance : nullptr;
}

void HttpHelper::Awake()
{
    _instance = Self<HttpHelper>();
    // The base handler adds nothing to the standard validation, which the stack never skips; installing
    // it makes that the stated policy of every request from now on.
    Engine::WebRequest::SetServerCertificateHandler(std::make_shared<Engine::CertificateHandler>());
}
