#pragma once
// What a share request carries: its fields by name, as the sharing SDK reads them.

#include <map>
#include <memory>
#include <string>

namespace Sharing::Sdk::Client {

class ShareContent : public std::enable_shared_from_this<ShareContent> {
public:
    std::map<std::string, std::string> fields;
};

} // namespace Sharing::Sdk::Client
