#include "BuildSetting.h"

#include "Scr/Mode/Support/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <set>
#include <stdexcept>
#include <variant>
#include <vector>

BuildSetting::Settings BuildSetting::settings;

namespace {

using S = BuildSetting::Settings;
using Json = nlohmann::json;

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// An integer setting and the values it may take.
struct IntSetting {
    int32_t S::*member;
    int64_t min;
    int64_t max;
};

// A text setting; `units`, when above 0, is the exact length it must have in UTF-16 units.
struct TextSetting {
    std::string S::*member;
    size_t units;
};

struct SettingRow {
    const char* name;
    std::variant<IntSetting, TextSetting> field;
};

const SettingRow kSettings[] = {
    {"unused", IntSetting {&S::unused, std::numeric_limits<int32_t>::min(), kInt32Max}},
    // The DES key and initialisation vector are the key text's 8 UTF-16LE bytes.
    {"encryptKey", TextSetting {&S::encryptKey, 4}},
    {"decompressLimit", IntSetting {&S::decompressLimit, 1, kInt32Max}},
    {"sendTimeout", IntSetting {&S::sendTimeout, 1, 600000}},
    {"resServerUrl", TextSetting {&S::resServerUrl, 0}},
    {"cdnServerUrl", TextSetting {&S::cdnServerUrl, 0}},
    {"webServiceUrl", TextSetting {&S::webServiceUrl, 0}},
    {"payAppId", TextSetting {&S::payAppId, 0}},
    {"payNotifyUrl", TextSetting {&S::payNotifyUrl, 0}},
    {"payPrivateKey", TextSetting {&S::payPrivateKey, 0}},
    {"channelFolder", TextSetting {&S::channelFolder, 0}},
};

[[noreturn]] void Refuse(const std::string& path, const std::string& key, const std::string& problem)
{
    throw std::runtime_error("settings file " + path + ": setting " + key + ": " + problem);
}

void Take(S& loaded, const IntSetting& row, const Json& value, const std::string& path, const std::string& key)
{
    // Only JSON integers in range: a fraction, a boolean, a text or a value that would wrap is
    // refused, not converted.
    const bool integer = value.is_number_integer() &&
        (!value.is_number_unsigned() || value.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()));
    if (!integer || value.get<int64_t>() < row.min || value.get<int64_t>() > row.max)
        Refuse(path, key,
            "expected an integer from " + std::to_string(row.min) + " to " + std::to_string(row.max) + ", got " +
                value.dump());
    loaded.*row.member = int32_t(value.get<int64_t>());
}

void Take(S& loaded, const TextSetting& row, const Json& value, const std::string& path, const std::string& key)
{
    if (!value.is_string()) Refuse(path, key, "expected a text, got " + value.dump());
    const std::string& text = value.get_ref<const std::string&>();
    if (row.units > 0 && TextEncoding::ToUtf16LE(text).size() != 2 * row.units)
        Refuse(path, key, "expected a text of " + std::to_string(row.units) + " UTF-16 units, got " + value.dump());
    loaded.*row.member = text;
}

// The document, with repeated keys refused: the parser itself would keep the last one silently.
Json Parse(std::istream& in, const std::string& path)
{
    std::vector<std::set<std::string>> keys;
    auto check = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second)
            Refuse(path, parsed.get<std::string>(), "the key appears more than once");
        return true;
    };
    try {
        return Json::parse(in, check);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error("settings file " + path + ": " + e.what());
    }
}

} // namespace

void BuildSetting::LoadSettings(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("settings file not found: " + path);
    const Json doc = Parse(in, path);
    if (!doc.is_object()) throw std::runtime_error("settings file is not a JSON object: " + path);
    Settings loaded = settings;
    for (const auto& item : doc.items()) {
        // Named copies of the item: clang before 16 cannot capture structured bindings.
        const std::string& key = item.key();
        const Json& value = item.value();
        const SettingRow* row = nullptr;
        for (const auto& r : kSettings)
            if (key == r.name) row = &r;
        if (!row) throw std::runtime_error("settings file " + path + ": unknown setting: " + key);
        std::visit([&](const auto& field) { Take(loaded, field, value, path, key); }, row->field);
    }
    settings = std::move(loaded);
}
