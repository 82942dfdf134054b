#pragma once
// The mapping from a general Arabic letter to its isolated presentation form. One instance,
// made on first use.

#include <array>
#include <cstdint>

namespace ArabicTool {

class ArabicTable {
public:
    static const ArabicTable& ArabicMapper();

    // The isolated form of one of the known letters; any other value unchanged.
    int32_t Convert(int32_t toBeConverted) const
    {
        const uint32_t slot = uint32_t(toBeConverted) - kFirst;
        return slot < forms.size() && forms[slot] ? forms[slot] : toBeConverted;
    }

private:
    ArabicTable();

    // All known letters lie in the Arabic block, so a direct slot per code point serves as the table.
    static constexpr uint32_t kFirst = 0x0600;
    std::array<int32_t, 0x100> forms {};
};

} // namespace ArabicTool
