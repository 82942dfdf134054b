/*
 * Feeds the text through the nlohmann event parser into a Builder, which hangs each value on the
 * innermost open container as it arrives. A container joins its parent before it is filled, and a
 * stack of raw pointers marks the ones still open. An event that returns false ends the parse, and
 * Decode then throws with the message the Builder kept.
 */
#include "Scr/Mode/JsonDecoder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using System::Collections::Generic::Dictionary_string_object;
using System::Collections::Generic::List_object;
using System::Collections::Generic::ObjectValue;

constexpr const char* kInvalid = "StrToJson: invalid JSON at offset ";
constexpr const char* kTooDeep = "StrToJson: nesting deeper than ";
// The largest integer a double holds exactly, with all below it.
constexpr uint64_t kExactInDouble = uint64_t {1} << 53;

// Builds the values straight from the parser's events, so no intermediate document is made.
class Builder {
public:
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    bool null() { return Put(ObjectValue()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(int64_t value)
    {
        // Negating as unsigned keeps the smallest 64-bit integer defined: its magnitude comes out
        // as 2^63.
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        // 9007199254740992 (2^53) still becomes a double; 9007199254740993 would round, so it
        // stays an integer.
        if (magnitude <= kExactInDouble) return Put(static_cast<double>(value));
        return Put(value);
    }
    bool number_unsigned(uint64_t value)
    {
        if (value <= kExactInDouble) return Put(static_cast<double>(value));
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Put(static_cast<int64_t>(value));
        // Past the 64-bit integers: the number as a floating value, as any other too large for one.
        return Put(static_cast<double>(value));
    }
    bool number_float(double value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t&) { return false; }

    bool start_object(std::size_t)
    {
        auto dictionary = std::make_shared<Dictionary_string_object>();
        // Taken before the move empties the shared pointer. The address stays good because the
        // parent, or result_, now owns the object, and a growing parent moves only its pointers.
        Dictionary_string_object* raw = dictionary.get();
        if (!Put(std::move(dictionary))) return false;
        return Open({raw, nullptr});
    }
    bool key(string_t& name)
    {
        // One slot serves every depth: the value's Put takes the key, and a nested container is
        // Put before any key of its own arrives.
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t)
    {
        auto list = std::make_shared<List_object>();
        List_object* raw = list.get();
        if (!Put(std::move(list))) return false;
        return Open({nullptr, raw});
    }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex)
    {
        // The parser counts the offending byte from 1.
        error_ = kInvalid + std::to_string(position > 0 ? position - 1 : 0) + ": " + ex.what();
        return false;
    }

    ObjectValue& result() { return result_; }
    const std::string& error() const { return error_; }

private:
    struct Container {
        Dictionary_string_object* dictionary;
        List_object* list;
    };

    bool Put(ObjectValue value)
    {
        // With nothing open, the value is the root of the document.
        if (open_.empty()) {
            result_ = std::move(value);
            return true;
        }
        // Exactly one of the two pointers is set. In a dictionary a repeated key keeps the last
        // value; the container it replaces is already closed, so the stack holds no pointer to it.
        Container& top = open_.back();
        if (top.list)
            top.list->items.push_back(std::move(value));
        else
            top.dictionary->items.insert_or_assign(std::move(key_), std::move(value));
        return true;
    }
    bool Open(Container container)
    {
        // The root container counts as the first level: 512 nested arrays pass and the 513th stops
        // the parse.
        if (open_.size() >= static_cast<size_t>(JsonDecoder::kMaxDepth)) {
            error_ = kTooDeep + std::to_string(JsonDecoder::kMaxDepth);
            return false;
        }
        open_.push_back(container);
        return true;
    }
    bool Close()
    {
        open_.pop_back();
        return true;
    }

    ObjectValue result_;
    std::vector<Container> open_;
    std::string key_;
    std::string error_;
};

} // namespace

ObjectValue JsonDecoder::Decode(std::string_view text)
{
    Builder builder;
    const bool ok = nlohmann::json::sax_parse(text, &builder);
    if (!ok) throw std::runtime_error(builder.error().empty() ? std::string(kInvalid) + "0" : builder.error());
    return std::move(builder.result());
}
