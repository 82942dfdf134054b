#pragma once
// Provider logins (anonymous, social and store accounts) that this build does not offer: they do
// nothing, and the account getters answer none.

#include "Engine/MonoBehaviour.h"

#include <optional>
#include <string>

class ApiManager : public Engine::MonoBehaviour {
public:
    static void AnonymouslyLogin() { }
    static void FaceBookLogin() { }
    static void GooglePlayLogin() { }
    static void SignOut() { }
    static std::optional<std::string> GetUserToken() { return mUserToken; }
    static std::optional<std::string> GetUserId() { return mUserId; }

private:
    static inline std::optional<std::string> mUserToken;
    static inline std::optional<std::string> mUserId;
};
