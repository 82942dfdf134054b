#pragma once
// Helpers on byte arrays, counting tables and sequences.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

class ByteArrayExtend {
public:
    // Every byte formatted with `format` and joined: "X" or "x" for hexadecimal in upper or lower
    // case, "D" or "d" for decimal, each with an optional minimum digit count of up to two digits
    // ("X2"). Any other format is an error.
    static std::string ToStringT(std::span<const uint8_t> data, std::string_view format);

    // Counts one more (key1, key2) and returns its count.
    template <class K1, class K2>
    static int32_t AddData(std::map<std::tuple<K1, K2>, int32_t>& dic, const K1& key1, const K2& key2)
    {
        return ++dic[std::tuple<K1, K2>(key1, key2)];
    }

    // Sets the value of (key1, key2, key3).
    template <class K1, class K2, class K3, class V>
    static void AddData(
        std::map<std::tuple<K1, K2, K3>, V>& dic, const K1& key1, const K2& key2, const K3& key3, V value)
    {
        dic.insert_or_assign(std::tuple<K1, K2, K3>(key1, key2, key3), std::move(value));
    }

    // The position of the first element `match` accepts, or -1. The walk over `list` ends when this
    // returns or `match` throws, whichever comes first.
    template <class Sequence, class Match>
    static int32_t FindIndex(Sequence&& list, Match&& match)
    {
        int32_t index = 0;
        for (auto&& element : list) {
            if (match(element)) return index;
            ++index;
        }
        return -1;
    }
};
