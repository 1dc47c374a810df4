/*
 * Maps a main-quantity index to its caption from one of two static tables of eight strings: one
 * for the list, one for the table columns.
 */
#include "MORV/model/MainQuantities.h"

#include <array>

namespace morv {

const std::string& analysisListCaption(int16_t i) {
    // Built once on first call, so the returned reference stays valid for the rest of the program.
    static const std::array<std::string, 8> captions = {
        "Hmotový průtok v trubkách", "Hmotový průtok v plášti",   "Vstupní teplota do trubek",
        "Vstupní teplota do pláště", "Výstupní teplota z trubek", "Výstupní teplota z pláště",
        "Převedené teplo",           "Teplosměnná plocha"};
    // A negative index cast to size_t becomes huge, so at() throws std::out_of_range, as it does
    // for 8 or above.
    return captions.at(static_cast<size_t>(i));
}

const std::string& analysisColumnCaption(int16_t i) {
    static const std::array<std::string, 8> captions = {
        "Hmot. průtok v trubkách", "Hmot. průtok v plášti", "Vstup. teplota trubky", "Vstup. teplota plášť",
        "Výstup. teplota trubky",  "Výstup. teplota plášť", "Převedené teplo (W)",   "Teplosměnná plocha"};
    return captions.at(static_cast<size_t>(i));
}

} // namespace morv
