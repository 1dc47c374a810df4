// Typed values with units and unit texts (Tovi::Prevod, Tovi::Dekodr, Tovi::convertUnits) and
// the typed-number reader of the boxes: a value that comes back is empty or a finite number,
// and so is every factor; a converted unit that fits gives a finite value; the number a box's
// text begins with ends within the text and is no NaN.

#include "FuzzSupport.h"

#include "Platform/Conversions.h"
#include "Platform/RunTimeError.h"
#include "ToviC/Tovi.h"

#include <cmath>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fuzzsupport;
    setUp();
    static tovi::Tovi& t = []() -> tovi::Tovi& {
        // No user unit file takes part.
        const std::string units = file("no-units");
        std::filesystem::create_directories(units);
        tovi::Tovi::setUserFileFolder(units + "/");
        static tovi::Tovi object;
        return object;
    }();
    const std::string typed(text(data, size));
    try {
        std::string buf = typed;
        int16_t CH = 0;
        std::string rozmer;
        const platform::Variant v = t.Prevod(buf, CH, rozmer);
        require(v.isEmpty() || std::isfinite(v.toDouble()), "Prevod gives a value that is not finite");
    } catch (const platform::RunTimeError&) {
    }
    try {
        double s = 0;
        platform::Array<int16_t> sk(0, 7);
        int16_t CH = 0;
        t.Dekodr(typed, s, sk, CH);
        require(std::isfinite(s), "Dekodr gives a factor that is not finite");
    } catch (const platform::RunTimeError&) {
    }
    try {
        for (const char* box : {"kg/s", "C", ""}) {
            const tovi::UnitConversion c = t.convertUnits(1.5, typed, box);
            require(c.fit != tovi::UnitFit::Fits || std::isfinite(c.value),
                    "a fitting unit gives no finite value");
        }
    } catch (const platform::RunTimeError&) {
    }
    const platform::TypedNumber n = platform::typedNumber(typed);
    require(n.end <= typed.size(), "the typed number ends beyond the text");
    require(!std::isnan(n.value), "the typed number is not a number");
    return 0;
}
