/*
 * Fills a direct-index table from a constant list of letter pairs and hands it out as one shared
 * read-only instance. The constructor runs once, inside the first ArabicMapper call, and Convert
 * then needs just a subtraction and an array read.
 */
#include "Scr/ArabicTool/ArabicTable.h"

#include "Scr/ArabicTool/GeneralArabicLetters.h"
#include "Scr/ArabicTool/IsolatedArabicLetters.h"

#include <utility>

namespace ArabicTool {
namespace {

using G = GeneralArabicLetters;
using I = IsolatedArabicLetters;

// A letter without a pair here keeps a zero slot, which Convert takes as unknown and returns
// unchanged.
constexpr std::pair<G, I> kLetters[] = {
    {G::Hamza, I::Hamza},
    {G::Alef, I::Alef},
    {G::AlefHamza, I::AlefHamza},
    {G::WawHamza, I::WawHamza},
    {G::AlefMaksoor, I::AlefMaksoor},
    {G::AlefMagsora, I::AlefMaksora},
    {G::HamzaNabera, I::HamzaNabera},
    {G::Ba, I::Ba},
    {G::Ta, I::Ta},
    {G::Tha2, I::Tha2},
    {G::Jeem, I::Jeem},
    {G::H7aa, I::H7aa},
    {G::Khaa2, I::Khaa2},
    {G::Dal, I::Dal},
    {G::Thal, I::Thal},
    {G::Ra2, I::Ra2},
    {G::Zeen, I::Zeen},
    {G::Seen, I::Seen},
    {G::Sheen, I::Sheen},
    {G::S9a, I::S9a},
    {G::Dha, I::Dha},
    {G::T6a, I::T6a},
    {G::T6ha, I::T6ha},
    {G::Ain, I::Ain},
    {G::Gain, I::Gain},
    {G::Fa, I::Fa},
    {G::Gaf, I::Gaf},
    {G::Kaf, I::Kaf},
    {G::Lam, I::Lam},
    {G::Meem, I::Meem},
    {G::Noon, I::Noon},
    {G::Ha, I::Ha},
    {G::Waw, I::Waw},
    {G::Ya, I::Ya},
    {G::AlefMad, I::AlefMad},
    {G::TaMarboota, I::TaMarboota},
    {G::PersianPe, I::PersianPe},
    {G::PersianChe, I::PersianChe},
    {G::PersianZe, I::PersianZe},
    {G::PersianGaf, I::PersianGaf},
    {G::PersianGaf2, I::PersianGaf2},
    {G::PersianYeh, I::PersianYeh},
};

} // namespace

ArabicTable::ArabicTable()
{
    // The general value must lie in 0x0600 to 0x06FF, because its offset indexes the 256 slots
    // without a bounds check.
    for (const auto& [general, isolated] : kLetters)
        forms[uint32_t(general) - kFirst] = int32_t(isolated);
}

const ArabicTable& ArabicTable::ArabicMapper()
{
    static const ArabicTable table;
    return table;
}

} // namespace ArabicTool
