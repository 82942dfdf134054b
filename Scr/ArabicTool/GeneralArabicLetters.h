/*
 * Names the unshaped Arabic and Persian letters as text stores them, so that they can be paired by
 * name with their isolated forms in IsolatedArabicLetters: Ba, 0x0628, goes with 0xFE8F.
 */
#pragma once
// The Arabic letters the shaping core knows, as their code points in the Arabic block.

#include <cstdint>

namespace ArabicTool {

// AlefMaksoor and AlefMagsora are different letters, 0x0625 and 0x0649; the second is spelled
// AlefMaksora in IsolatedArabicLetters.
enum class GeneralArabicLetters : int32_t {
    Hamza = 0x0621,
    Alef = 0x0627,
    AlefHamza = 0x0623,
    WawHamza = 0x0624,
    AlefMaksoor = 0x0625,
    AlefMagsora = 0x0649,
    HamzaNabera = 0x0626,
    Ba = 0x0628,
    Ta = 0x062A,
    Tha2 = 0x062B,
    Jeem = 0x062C,
    H7aa = 0x062D,
    Khaa2 = 0x062E,
    Dal = 0x062F,
    Thal = 0x0630,
    Ra2 = 0x0631,
    Zeen = 0x0632,
    Seen = 0x0633,
    Sheen = 0x0634,
    S9a = 0x0635,
    Dha = 0x0636,
    T6a = 0x0637,
    T6ha = 0x0638,
    Ain = 0x0639,
    Gain = 0x063A,
    Fa = 0x0641,
    Gaf = 0x0642,
    Kaf = 0x0643,
    Lam = 0x0644,
    Meem = 0x0645,
    Noon = 0x0646,
    Ha = 0x0647,
    Waw = 0x0648,
    Ya = 0x064A,
    AlefMad = 0x0622,
    TaMarboota = 0x0629,
    PersianPe = 0x067E,
    PersianChe = 0x0686,
    PersianZe = 0x0698,
    PersianGaf = 0x06AF,
    PersianGaf2 = 0x06A9,
    PersianYeh = 0x06CC,
};

} // namespace ArabicTool
