#include "BuildSetting.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <variant>

BuildSetting::Settings BuildSetting::settings;

namespace {

using S = BuildSetting::Settings;
using SettingField = std::variant<std::string S::*, int32_t S::*, bool S::*>;

struct SettingRow {
    const char* name;
    SettingField field;
};

const SettingRow kSettings[] = {
    {"unused", &S::unused},
    {"encryptKey", &S::encryptKey},
    {"decompressLimit", &S::decompressLimit},
    {"resServerUrl", &S::resServerUrl},
    {"cdnServerUrl", &S::cdnServerUrl},
    {"webServiceUrl", &S::webServiceUrl},
    {"payAppId", &S::payAppId},
    {"payNotifyUrl", &S::payNotifyUrl},
    {"payPrivateKey", &S::payPrivateKey},
    {"channelFolder", &S::channelFolder},
};

} // namespace

void BuildSetting::LoadSettings(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("settings file not found: " + path);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) throw std::runtime_error("settings file is not a JSON object: " + path);
    Settings loaded = settings;
    for (const auto& [key, value] : doc.items()) {
        const SettingRow* row = nullptr;
        for (const auto& r : kSettings)
            if (key == r.name) row = &r;
        if (!row) throw std::runtime_error("unknown setting: " + key);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(loaded.*member)>;
                try {
                    loaded.*member = value.get<T>();
                } catch (const nlohmann::json::exception&) {
                    throw std::runtime_error("setting has the wrong type: " + key);
                }
            },
            row->field);
    }
    settings = std::move(loaded);
}
