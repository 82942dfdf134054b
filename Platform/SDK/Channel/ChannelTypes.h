/*
 * Plain records passed between the game and the channel SDK, with no logic or checks of their own.
 * UserInfo derives from ErrorInfo, so one object can carry both the user's fields and an error
 * message; the order, role, share and payment records stand alone. The enumerations fix their
 * numbers explicitly.
 */
#pragma once
// The channel SDK's records and enumerations, as the game reads and fills them.

#include <cstdint>
#include <string>

namespace Channel {

class ErrorInfo {
public:
    // Being virtual, it lets a UserInfo be destroyed correctly through an ErrorInfo pointer.
    virtual ~ErrorInfo() = default;
    std::string errMsg;
};

class UserInfo : public ErrorInfo {
public:
    std::string uid;
    std::string userName;
    std::string token;
    std::string sessid;
    std::string time;
};

class OrderInfo {
public:
    std::string goodsID;
    std::string goodsName;
    std::string goodsDesc;
    std::string quantifier;
    std::string cpOrderID;
    std::string callbackUrl;
    std::string extrasParams;
    // Strings start empty by themselves; these numbers need initialisers or they would hold
    // indeterminate values.
    double price = 0;
    double amount = 0;
    int32_t count = 0;
};

class RoleInfo {
public:
    std::string serverName;
    std::string serverID;
    std::string gameRoleName;
    std::string gameRoleID;
    std::string gameRoleBalance;
    std::string vipLevel;
    std::string gameRoleLevel;
    std::string partyName;
    std::string roleCreateTime;
    std::string gameRoleGender;
    std::string gameRolePower;
    std::string partyId;
    std::string professionId;
    std::string profession;
    std::string partyRoleId;
    std::string partyRoleName;
    std::string friendlist;
};

class ShareInfo {
public:
    std::string title;
    std::string content;
    std::string url;
};

class PayResult {
public:
    std::string orderId;
    std::string cpOrderId;
    std::string extraParam;
};

enum class FunctionType : int32_t {
    EnterBBS = 101,
    EnterUserCenter = 102,
    ShowToolBar = 103,
    HideToolBar = 104,
    Customer = 105,
};

// No place is 0, so a zero-initialised ToolbarPlace matches none of these names.
enum class ToolbarPlace : int32_t {
    TopLeft = 1,
    TopRight = 2,
    MidLeft = 3,
    MidRight = 4,
    BottomLeft = 5,
    BottomRight = 6,
};

} // namespace Channel
