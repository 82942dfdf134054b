#pragma once
// The component on the persistent object that fixes the server-certificate policy of the web stack: a
// certificate passes only when the standard validation of its chain and host name reports no error.

#include "Engine/MonoBehaviour.h"

#include <memory>

class HttpHelper : public Engine::MonoBehaviour {
public:
    // The component once it has been created; none before, and once it is destroyed.
    static std::shared_ptr<HttpHelper> Instance();

    void Awake() override;

private:
    static inline std::weak_ptr<HttpHelper> _instance;
};
