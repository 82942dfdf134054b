#include "BuildSetting.h"

#include "Scr/Mode/Support/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <string_view>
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

// A text setting; `units`, when above 0, is the exact length it must have in UTF-16 units;
// `valid`, when set, is the test it must pass, and `expected` says what that test wants.
struct TextSetting {
    std::string S::*member;
    size_t units;
    bool (*valid)(const std::string&) = nullptr;
    const char* expected = nullptr;
};

bool IsUpperHex(const std::string& text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

bool IsPrintableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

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
    {"webServiceUrl",
        TextSetting {
            &S::webServiceUrl, 0, &BuildSetting::IsAllowedWebBase, "an https address (plain http only to loopback)"}},
    {"payAppId", TextSetting {&S::payAppId, 0}},
    {"payNotifyUrl", TextSetting {&S::payNotifyUrl, 0}},
    {"payPrivateKey", TextSetting {&S::payPrivateKey, 0}},
    {"channelFolder", TextSetting {&S::channelFolder, 0}},
    {"hashStr", TextSetting {&S::hashStr, 11, &IsPrintableAscii, "printable ASCII characters"}},
    {"analyticsAppId", TextSetting {&S::analyticsAppId, 32, &IsUpperHex, "upper-case hexadecimal digits"}},
    {"webRequestTimeout", IntSetting {&S::webRequestTimeout, 1, 600}},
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
    if (row.valid && !row.valid(text))
        Refuse(path, key, std::string("expected ") + row.expected + ", got " + value.dump());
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

bool BuildSetting::IsAllowedWebBase(const std::string& url)
{
    constexpr std::string_view kSecure = "https://";
    constexpr std::string_view kPlain = "http://";
    if (url.starts_with(kSecure)) return url.size() > kSecure.size();
    if (!url.starts_with(kPlain)) return false;
    // The host ends at the port, the path or the end.
    const std::string rest = url.substr(kPlain.size());
    const std::string host =
        rest.starts_with('[') ? rest.substr(0, rest.find(']') + 1) : rest.substr(0, rest.find_first_of(":/"));
    std::string_view after = std::string_view(rest).substr(host.size());
    // A port is digits only, so nothing after the loopback host can turn it into a user name.
    if (after.starts_with(':')) {
        after.remove_prefix(1);
        const size_t digits = std::min(after.find_first_not_of("0123456789"), after.size());
        if (digits == 0) return false;
        after.remove_prefix(digits);
    }
    if (!after.empty() && after[0] != '/') return false;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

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
