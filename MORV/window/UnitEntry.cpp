/*
 * Turns the text of an entry box into a checked value in the box's unit, and turns a refused text
 * into its message. readBoxText lets platform::typedEntry split the number from the unit and
 * converts a foreign unit through the unit table. It then checks the value against its field's
 * range (fitsField) and the quantity's bounds, and stops at the first failure in a BoxReading that
 * keeps the text. readConstructionText adds the negative forms of two construction boxes on top of
 * that reader. refusalReason, refusalHead and refusalMessage build the message of a refused
 * reading; boxText and constructionText give the text a box shows.
 */
#include "MORV/window/UnitEntry.h"

#include "MORV/model/Baffles.h"
#include "Platform/Conversions.h"
#include "Platform/RunTimeError.h"
#include "ToviC/Tovi.h"

#include <QLineEdit>

#include <array>
#include <cfloat>
#include <cmath>

namespace morv {

namespace {

//! The reading of a refused text: the text is kept for the message.
BoxReading refused(BoxReading r, std::string_view text, Refusal why) {
    // The reading keeps the quantity and any unit already set, so the message can name them.
    r.refusal = why;
    r.text = text;
    return r;
}

//! True when the value fits the box's field: within the single-precision range (a value that
//! rounds down into it included), and for a code or a count within its 16-bit range.
bool fitsField(double value, BoxField field) {
    // Passes a value within ±FLT_MAX, and also one just beyond it that rounds to FLT_MAX in single
    // precision; NaN and the infinities fail both tests.
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX) || std::isfinite(static_cast<float>(value))))
        return false;
    const auto single = static_cast<double>(static_cast<float>(value));
    switch (field) {
    case BoxField::Whole: {
        // In the default rounding mode 32767.4 rounds to 32767 and passes, -32768.5 rounds to
        // -32768 and passes, and 32767.5 rounds to 32768 and is refused.
        const double whole = std::nearbyint(single);
        return whole >= -32768.0 && whole <= 32767.0;
    }
    case BoxField::Count:
        // Wholeness is judged after rounding to single precision, so 2.5 and 0 are refused, while
        // 3.0000000001 becomes 3.0f and passes.
        return single >= 1.0 && single <= 32767.0 && single == std::floor(single);
    case BoxField::Choice:
        // A fraction is refused here rather than rounded as a Whole code would be.
        return single >= -32768.0 && single <= 32767.0 && single == std::floor(single);
    case BoxField::Real:
        break;
    }
    return true;
}

//! The value the box's field takes: the single-precision number, a code rounded half to even.
double fieldValue(double value, BoxField field) {
    // This is the same rounding fitsField applies, so a bound is compared with what the field
    // stores; 1e-50 in a box above 0 becomes 0 and so fails the open lower bound.
    const auto single = static_cast<double>(static_cast<float>(value));
    return field == BoxField::Whole ? std::nearbyint(single) : single;
}

// The negated comparisons make a NaN count as outside both bounds.
bool belowLower(double x, const BoxQuantity& q) {
    return q.lowerOpen ? !(x > q.lower) : !(x >= q.lower);
}

bool aboveUpper(double x, const BoxQuantity& q) {
    return q.upperOpen ? !(x < q.upper) : !(x <= q.upper);
}

// True when platform::blankAt reports a blank starting at any position of the text.
bool holdsBlank(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at)
        if (platform::blankAt(text, at) != 0) return true;
    return false;
}

//! The unknown abbreviation as a message quotes it: the part of the unit between "*" and "/"
//! that it was read from (with the power digit after it), or the whole unit where it is no
//! such part, so that a message never quotes a unit cut ("x10" is not "x1", ";30" not ";3").
std::string unknownPart(std::string_view unit, std::string_view unknown) {
    // Each part between '*' and '/' is tried. For "kg/hr2" with unknown "hr", the part "hr2" ends
    // in a power digit and gives "hr2". For "x10" with unknown "x1", the final '0' is no power
    // digit, so the whole unit is quoted.
    if (unknown.empty() || holdsBlank(unknown)) return std::string(unit);
    for (size_t begin = 0; begin <= unit.size();) {
        size_t end = unit.find_first_of("*/", begin);
        if (end == std::string_view::npos) end = unit.size();
        const std::string_view part = unit.substr(begin, end - begin);
        const bool power = part.size() > 1 && part.back() >= '2' && part.back() <= '9';
        if (part == unknown || (power && part.substr(0, part.size() - 1) == unknown))
            return std::string(part);
        begin = end + 1;
    }
    return std::string(unit);
}

//! The unit of a box as a message names it.
std::string unitCaption(const BoxQuantity& q) {
    return std::string_view(q.unit) == "C" ? "°C" : q.unit;
}

std::string quoted(std::string_view text) {
    return platform::quotedText(text);
}

} // namespace

// at() throws std::out_of_range for i outside 0..7; a negative i becomes a huge index and throws
// too.
BoxQuantity mainQuantityBox(int i) {
    static constexpr std::array<BoxQuantity, 8> quantities = {
        flowBox, flowBox, temperatureBox, temperatureBox, temperatureBox, temperatureBox, dutyBox, areaBox};
    return quantities.at(static_cast<size_t>(i));
}

BoxQuantity constructionBox(int i) {
    // The roughness takes the length's unit but a closed bound at 0, and the baffle height is open
    // at both ends.
    constexpr BoxQuantity length = lengthBox, count = countBox, roughness = lengthBox.unbounded().atLeast(0),
                          fouling = BoxQuantity{"m2*K/W"}.atLeast(0), height = numberBox.above(0).below(1),
                          arrangement = choiceBox.atLeast(0).atMost(1),
                          index = numberBox.atLeast(0).atMost(1),
                          conductivity = BoxQuantity{"W/m/K"}.above(0);
    static constexpr std::array<BoxQuantity, 23> quantities = {
        length, length,    length,  length,  count,       count,        length,   length,
        length, height,    count,   count,   arrangement, length,       length,   length,
        length, roughness, fouling, fouling, index,       conductivity, numberBox};
    return quantities.at(static_cast<size_t>(i));
}

BoxReading readBoxText(std::string_view text, BoxQuantity quantity, const tovi::Tovi& units,
                       bool difference) {
    BoxReading r;
    r.quantity = quantity;
    // platform::typedEntry splits the number from the unit and reports any refusal of the text's
    // form before a unit is looked at.
    const platform::TypedEntry entry = platform::typedEntry(text);
    switch (entry.refusal) {
    case platform::EntryRefusal::None:
        break;
    case platform::EntryRefusal::Empty:
        return refused(std::move(r), text, Refusal::Empty);
    case platform::EntryRefusal::Comma:
        return refused(std::move(r), text, Refusal::Comma);
    case platform::EntryRefusal::SecondNumber:
        return refused(std::move(r), text, Refusal::SecondNumber);
    // Any other refusal of the entry reader is reported as a text without a number.
    default:
        return refused(std::move(r), text, Refusal::NoNumber);
    }
    const std::string_view unit = entry.unit;
    r.unit = unit;
    double value = entry.value;
    // A unit spelled exactly as the box's own unit is taken without the unit table.
    if (!unit.empty() && unit != quantity.unit) {
        try {
            tovi::UnitConversion c = units.convertUnits(value, r.unit, quantity.unit);
            if (c.fit == tovi::UnitFit::Unknown) {
                r.unknown = unknownPart(r.unit, c.unknown);
                return refused(std::move(r), text, Refusal::UnknownUnit);
            }
            if (c.fit == tovi::UnitFit::OtherQuantity)
                return refused(std::move(r), text, Refusal::OtherQuantity);
            // With difference a scale-less unit is let through, and its value is taken as the
            // converter returns it.
            if (c.fit == tovi::UnitFit::NoScale && !difference)
                return refused(std::move(r), text, Refusal::NoScale);
            value = c.value;
            // Subtracting the converted zero removes a scale's offset. "1.8 F" converts to about
            // -16.78 °C and 0 F to about -17.78 °C, which leaves 1.0 °C; for a unit without offset
            // zero converts to 0 and nothing changes.
            if (difference) value -= units.convertUnits(0.0, r.unit, quantity.unit).value;
        } catch (const platform::RunTimeError&) {
            // A conversion beyond the double range.
            return refused(std::move(r), text, Refusal::OutOfRange);
        }
    }
    // value is stored only once it fits, so an OutOfRange reading keeps the default 0.
    if (!fitsField(value, quantity.field)) return refused(std::move(r), text, Refusal::OutOfRange);
    r.value = value;
    // The value is kept on a Bound refusal so boundReason can name the bound it passed;
    // differences skip the bounds.
    if (!difference && (belowLower(fieldValue(value, quantity.field), quantity) ||
                        aboveUpper(fieldValue(value, quantity.field), quantity)))
        return refused(std::move(r), text, Refusal::Bound);
    return r;
}

BoxReading readBox(const QLineEdit& box, BoxQuantity quantity, const tovi::Tovi& units, bool difference) {
    return readBoxText(box.text().toStdString(), quantity, units, difference);
}

std::string boxText(double value, tovi::Tovi& units) {
    return units.RoundX(platform::Variant(value)).toString();
}

void writeBox(QLineEdit& box, double value, tovi::Tovi& units) {
    box.setText(QString::fromStdString(boxText(value, units)));
}

std::string constructionText(int i, double value, tovi::Tovi& units) {
    // A baffle count is shown through platform::generalText, so the whole negative number is not
    // rounded for display by RoundX.
    if (i == baffleSpacingBox && holdsBaffleCount(value)) return platform::generalText(value);
    return boxText(value, units);
}

void writeConstructionBox(QLineEdit& box, int i, double value, tovi::Tovi& units) {
    box.setText(QString::fromStdString(constructionText(i, value, units)));
}

namespace {

//! A bound as a message names it: the number with the desktop's separator and the box's unit.
std::string boundText(double bound, const BoxQuantity& q) {
    const std::string unit = unitCaption(q);
    return platform::generalText(bound) + (unit.empty() ? "" : " " + unit);
}

//! The reason of a number outside the box's bounds: the bound it passed.
std::string boundReason(const BoxReading& r, const std::string& text) {
    const BoxQuantity& q = r.quantity;
    // Only a Bound reading comes here, so a value not below the lower bound must be above the
    // upper one.
    const double x = fieldValue(r.value, q.field);
    const std::string head = "Číslo v textu " + text;
    if (belowLower(x, q))
        return head + (q.lowerOpen ? " musí být větší než " : " musí být nejméně ") + boundText(q.lower, q) +
               ".";
    return head + (q.upperOpen ? " musí být menší než " : " musí být nejvýše ") + boundText(q.upper, q) + ".";
}

} // namespace

std::string refusalReason(const BoxReading& r) {
    // The four refusals of the entry reader use its own wording with the raw text, and the others
    // quote the text themselves.
    const std::string text = quoted(r.text);
    switch (r.refusal) {
    case Refusal::None:
        return {};
    case Refusal::Empty:
        return platform::entryRefusalReason(platform::EntryRefusal::Empty, r.text);
    case Refusal::NoNumber:
        return platform::entryRefusalReason(platform::EntryRefusal::NoNumber, r.text);
    case Refusal::SecondNumber:
        return platform::entryRefusalReason(platform::EntryRefusal::SecondNumber, r.text);
    case Refusal::Comma:
        return platform::entryRefusalReason(platform::EntryRefusal::Comma, r.text);
    case Refusal::UnknownUnit:
        return "V textu " + text + " je neznámá jednotka " + quoted(r.unknown) + ".";
    case Refusal::OtherQuantity:
        // A box without a unit takes only a dimensionless unit, so any other unit gets a message
        // of its own.
        if (*r.quantity.unit == '\0')
            return "V textu " + text + " je jednotka " + quoted(r.unit) + ", ale pole je bez jednotky.";
        return "V textu " + text + " je jednotka " + quoted(r.unit) + " jiné veličiny než " +
               unitCaption(r.quantity) + ".";
    case Refusal::NoScale:
        return "V textu " + text + " jednotka " + quoted(r.unit) +
               " neurčuje teplotní stupnici (zadejte °C, °F nebo K).";
    case Refusal::Bound:
        return boundReason(r, text);
    case Refusal::OutOfRange:
        break;
    case Refusal::Form:
        return r.why;
    }
    // The OutOfRange text depends on the field. A Choice names its finite bounds, so the
    // arrangement box says 0 to 1, and an unbounded one says -32768 to 32767.
    switch (r.quantity.field) {
    case BoxField::Count:
        return "V textu " + text + " není celý počet od 1 do 32767.";
    case BoxField::Choice:
        return "V textu " + text + " není celé číslo od " +
               platform::generalText(std::isfinite(r.quantity.lower) ? r.quantity.lower : -32768.0) + " do " +
               platform::generalText(std::isfinite(r.quantity.upper) ? r.quantity.upper : 32767.0) + ".";
    case BoxField::Whole:
        return "V textu " + text + " není celé číslo od -32768 do 32767.";
    case BoxField::Real:
        break;
    }
    return "Číslo v textu " + text + " je mimo rozsah.";
}

std::string refusalHead(const std::string& place, Refusal refusal) {
    // A number outside the field, outside the bounds or in a refused negative form shares one
    // head; every other refusal gets the other head.
    return platform::entryRefusalHead(place, refusal == Refusal::OutOfRange || refusal == Refusal::Bound ||
                                                 refusal == Refusal::Form);
}

namespace {

BoxReading formRefused(BoxReading r, std::string_view text, std::string why) {
    r = refused(std::move(r), text, Refusal::Form);
    r.why = std::move(why);
    return r;
}

} // namespace

BoxReading readConstructionText(std::string_view text, int i, const ConstructionContext& c,
                                const tovi::Tovi& units) {
    // Boxes without a negative form go straight to the bounded reader.
    const BoxQuantity quantity = constructionBox(i);
    if (i != innerDiameterBox && i != baffleSpacingBox) return readBoxText(text, quantity, units);
    BoxReading r = readBoxText(text, quantity.unbounded(), units);
    // An unbounded read lets a negative number through. A text that is refused, or that is not
    // negative in single precision, is read again with the bounds, which gives its own result. For
    // example, "-1e-50" rounds to -0.0f and is refused as a Bound.
    if (!r.read() || !(static_cast<float>(r.value) < 0.0f)) return readBoxText(text, quantity, units);
    r.quantity = quantity;
    const auto typed = static_cast<double>(static_cast<float>(r.value));
    if (i == innerDiameterBox) {
        // A wall thickness: the bore it leaves in the outer diameter.
        if (!c.outerDiameter)
            return formRefused(std::move(r), text,
                               "Záporné číslo je síla stěny; vnitřní průměr z ní nelze spočítat bez "
                               "vnějšího průměru trubky.");
        // With an outer diameter of 0.025 m, "-0.002" gives 0.025 - 0.004 = 0.021 m, while "-0.02"
        // gives -0.015 and is refused.
        const auto inner = static_cast<float>(*c.outerDiameter + 2.0 * typed);
        if (!(inner > 0.0f))
            return formRefused(
                std::move(r), text,
                "Stěna " + platform::generalText(-typed, true) + " m nenechá v trubce vnějšího průměru " +
                    platform::generalText(*c.outerDiameter, true) + " m žádný vnitřní průměr.");
        r.value = inner;
        return r;
    }
    // A number of baffles, which the model holds as it is typed.
    if (-typed != std::floor(-typed) || -typed > 32767.0)
        return formRefused(std::move(r), text,
                           "Záporné číslo je počet přepážek; v textu " + quoted(text) +
                               " není celý počet od 1 do 32767.");
    r.value = typed;
    return r;
}

std::string refusalMessage(const std::string& place, const BoxReading& r) {
    // The head and the reason are joined by "\r\n" as two lines of one message.
    return refusalHead(place, r.refusal) + "\r\n" + refusalReason(r);
}

} // namespace morv
