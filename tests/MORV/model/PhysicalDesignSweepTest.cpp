// The rule that a design solve finds the physical design where one exists and claims nothing
// else, on a sweep beyond the sample tasks and the catalogue: seeded random condensers
// (constructions, condensing substances and mixtures, pressures, inerts, methods; vapour entering
// at its dew point as the model holds it and as the window shows it, condensate leaving near the
// coolant's inlet or at the dew point, coolant leaving near its boiling point). The oracle of this
// file finds each condenser's design by its own fixed-point iteration on the model's residuals;
// every choice of three unknowns is then set off that design, with mild, rough or the sample's
// estimates, and pressed as the window presses the calculation: first, again from the result as
// the window shows it, again from the result as it is, and after a fresh load. A checker of this
// file, written from the physics and not from the program's conditions, judges every design a
// solve claims; a design the oracle knows and the first press does not find is missed. A duty
// above what the vapour can give above the coolant's inlet has no design, and no claim may cross
// at the cold end.
//
// MORV_SWEEP_SIZE sets the number of condensers of a private run, MORV_SWEEP_SEED another seed;
// MORV_SWEEP_CASE=<condenser>:<choice> (the choice as its three IPOM digits, 23 for 0, 2, 3)
// prints what each press of one case gives, MORV_SWEEP_EXAMPLES more examples of each fault.

#include "BuiltDatabaseSupport.h"
#include "SolveSupport.h"
#include "TestSupport.h"

#include "MORV/model/DesignConditions.h"
#include "MORV/model/DesignSolve.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/SolutionSearch.h"
#include "MORV/model/TARMMORV.h"
#include "MORV/model/TARMST.h"
#include "MORV/model/TaskCommands.h"
#include "MORV/model/Vysledky.h"
#include "Platform/Conversions.h"
#include "Platform/RunTimeError.h"
#include "ToviC/Tovi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using morv::program;
using platform::Variant;

namespace {

// ---- Size and seed -------------------------------------------------------------------------------

//! Condensers of a CI run; MORV_SWEEP_SIZE sets more for a private run, MORV_SWEEP_SEED another
//! seed (a held-out sweep).
constexpr int defaultSize = 240;
constexpr uint32_t defaultSeed = 20261212u;

#ifdef MORV_SANITIZED
constexpr int sanitizedThinning = 8;
#else
constexpr int sanitizedThinning = 1;
#endif

int sweepSize() {
    if (const char* text = std::getenv("MORV_SWEEP_SIZE")) return std::max(1, std::atoi(text));
    return defaultSize;
}

uint32_t sweepSeed() {
    if (const char* text = std::getenv("MORV_SWEEP_SEED"))
        return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
    return defaultSeed;
}

morv::TARMST& he() {
    return program().Vymenik();
}

// ---- Condensers ------------------------------------------------------------------------------------

//! A condensing substance or mixture of the database: substance numbers and mole fractions.
struct Condensing {
    const char* name;
    std::array<int16_t, 3> substances;
    std::array<double, 3> fractions;
};

// Numbers of data/substances/substances.tsv. The last ones condense only at the pressures of
// industrial condensers (`ordinaryStreams` are drawn at every pressure).
constexpr int ordinaryStreams = 14;
const std::array<Condensing, 15> condensingStreams = {{
    {"methanol", {23, 0, 0}, {1, 0, 0}},
    {"ethanol", {24, 0, 0}, {1, 0, 0}},
    {"steam", {1, 0, 0}, {1, 0, 0}},
    {"benzene", {30, 0, 0}, {1, 0, 0}},
    {"toluene", {31, 0, 0}, {1, 0, 0}},
    {"acetone", {28, 0, 0}, {1, 0, 0}},
    {"methyl ethyl ketone", {29, 0, 0}, {1, 0, 0}},
    {"cyclohexane", {37, 0, 0}, {1, 0, 0}},
    {"1-propanol", {25, 0, 0}, {1, 0, 0}},
    {"methanol-water 0.6", {23, 1, 0}, {0.6, 0.4, 0}},
    {"hexane-heptane 0.5", {18, 19, 0}, {0.5, 0.5, 0}},
    {"acetone-toluene 0.7", {28, 31, 0}, {0.7, 0.3, 0}},
    {"acetone-methanol-ethanol", {28, 23, 24}, {0.4, 0.35, 0.25}},
    {"benzene-toluene 0.5", {30, 31, 0}, {0.5, 0.5, 0}},
    {"ammonia", {10, 0, 0}, {1, 0, 0}},
}};

//! What the condenser's operating point stresses.
enum class Variant_ {
    Plain,        //!< superheated or saturated vapour, subcooled condensate
    DewStored,    //!< the vapour enters at its dew point as the model holds it
    DewShown,     //!< the vapour enters at its dew point as the window shows it
    NearFullDuty, //!< the condensate leaves just above the coolant's inlet
    OutletAtDew,  //!< the condensate leaves at the dew point; typed above it where known
    NearBubble,   //!< the coolant, water at a low pressure, leaves just below its boiling point
};
constexpr const char* variantNames[] = {"plain",          "dew stored",    "dew shown",
                                        "near full duty", "outlet at dew", "near bubble"};

struct Configuration {
    int index = 0;
    bool vertical = false; //!< the vapour in the tubes
    int condensing = 0;
    double pressure = 0;        //!< of the vapour [Pa]
    double coolantPressure = 0; //!< [Pa]; 0 the file's
    float inerts = 0;
    int16_t method = 1;
    double alfaiK = 0, alfaoK = 0;
    double Dplast = 0, Dtrubo = 0, Dtrubi = 0, L = 0, sT = 0, sL = 0, dPrep = 0, hPrep = 0, NstredL = 0;
    double Zneci = 0, Zneco = 0;
    int16_t Ntrub = 0, Chod = 0, NstredT = 0;
    Variant_ variant = Variant_::Plain;
    double superheat = 0, subcooling = 0, coolantIn = 0, coolantRise = 0, heatFlux = 0, nearBubble = 0;
    uint32_t estimateSeed = 0;
};

double decimals(double x, int n) {
    const double scale = std::pow(10.0, n);
    return std::round(x * scale) / scale;
}

std::vector<Configuration> configurations(int count, uint32_t seed) {
    std::mt19937 gen(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    const double tubes[] = {0.016, 0.020, 0.025, 0.032, 0.038};
    const double pressures[] = {0.415e5, 0.5e5, 1.01325e5, 2e5, 4e5};
    const float inerts[] = {0.0f, 0.0f, 0.02f, 0.06f};
    const int16_t passes[] = {1, 2, 4};
    std::vector<Configuration> v;
    for (int i = 0; i < count; ++i) {
        Configuration c;
        c.index = i;
        c.vertical = pick(2) == 1;
        c.condensing = pick(ordinaryStreams);
        c.pressure = pressures[pick(5)];
        c.inerts = inerts[pick(4)];
        c.method = static_cast<int16_t>(1 + pick(4));
        c.alfaiK = decimals(uniform(300.0, 3000.0), 0);
        c.alfaoK = decimals(uniform(300.0, 3000.0), 0);
        c.Dplast = decimals(uniform(0.25, 1.2), 2);
        c.Dtrubo = tubes[pick(5)];
        c.Dtrubi = decimals(c.Dtrubo - 2.0 * uniform(0.0012, 0.0026), 4);
        c.sT = decimals(c.Dtrubo * uniform(1.25, 1.5), 4);
        c.sL = decimals(c.sT * 0.866, 4);
        const double most = 0.9 * 0.785 * c.Dplast * c.Dplast / (0.866 * c.sT * c.sT);
        c.Ntrub = static_cast<int16_t>(std::max(4.0, std::floor(most * uniform(0.4, 0.95))));
        c.Chod = passes[pick(3)];
        c.NstredT = static_cast<int16_t>(std::max(1.0, std::floor(0.95 * c.Dplast / c.sT)));
        c.NstredL = std::max(1.0, std::floor(0.95 * c.Dplast / c.sL));
        c.dPrep = decimals(c.Dplast * uniform(0.3, 1.0), 2);
        c.hPrep = decimals(uniform(0.6, 0.8), 2);
        c.L = decimals(uniform(1.0, 6.0), 2);
        c.Zneci = decimals(uniform(0.0, 0.0004), 6);
        c.Zneco = decimals(uniform(0.0, 0.0002), 6);
        c.variant = static_cast<Variant_>(pick(6));
        c.superheat = pick(2) == 0 ? 0.0 : decimals(uniform(0.0, 8.0), 1);
        c.subcooling = decimals(uniform(0.5, 8.0), 1);
        c.coolantIn = decimals(uniform(5.0, 35.0), 1);
        c.coolantRise = decimals(uniform(4.0, 15.0), 1);
        c.heatFlux = uniform(5e3, 4e4);
        c.nearBubble = uniform(0.0, 1.5);
        c.estimateSeed = static_cast<uint32_t>(gen());
        if (c.variant == Variant_::Plain) {
            // Half the plain vapours at the pressures of industrial condensers, 1 to 4 MPa, fed at
            // their dew point or superheated by up to 200 K, ammonia among them; drawn apart, so
            // that the other condensers stay those the seed has always given.
            std::mt19937 apart(c.estimateSeed ^ 0x5eed1234u);
            const auto draw = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(apart); };
            if (draw(2) == 1) {
                const double industrial[] = {1e6, 2e6, 4e6};
                c.pressure = industrial[draw(3)];
                if (draw(4) == 0) c.condensing = ordinaryStreams;
                c.superheat = draw(3) == 0
                                  ? 0.0
                                  : decimals(std::uniform_real_distribution<double>(10.0, 200.0)(apart), 1);
            }
        }
        if (c.variant == Variant_::NearBubble) {
            // A vapour well above the boiling point of the coolant.
            const int hot[] = {2, 4, 8, 10};
            c.condensing = hot[pick(4)];
            c.pressure = pressures[3 + pick(2)];
            const double coolant[] = {0.3e5, 0.5e5, 0.7e5};
            c.coolantPressure = coolant[pick(3)];
        }
        v.push_back(c);
    }
    return v;
}

std::string describe(const Configuration& c) {
    std::ostringstream s;
    s << "condenser " << c.index << " (" << (c.vertical ? "vertical, vapour in the tubes" : "horizontal")
      << ", " << condensingStreams[size_t(c.condensing)].name << " at " << c.pressure / 1e5 << " bar, "
      << variantNames[int(c.variant)] << ", inerts " << c.inerts << ", method " << c.method;
    if (c.method == 4) s << " " << c.alfaiK << "/" << c.alfaoK;
    s << ", shell " << c.Dplast << " m, " << c.Ntrub << " tubes " << c.Dtrubo << "/" << c.Dtrubi << ", "
      << c.Chod << " passes)";
    return s.str();
}

void setComposition(morv::Proud& stream, const Condensing& c) {
    kwelar::Smes& s = stream.S();
    int n = 0;
    while (n < 3 && c.substances[size_t(n)] != 0)
        ++n;
    for (int16_t i = 1; i <= 4; ++i)
        s.ZapisNslozky(i, i <= n ? c.substances[size_t(i - 1)] : int16_t{0});
    ASSERT_EQ(s.Inikwl().toInteger(), n) << c.name;
    double mass = 0.0;
    for (int16_t i = 1; i <= n; ++i)
        mass += c.fractions[size_t(i - 1)] * s.Bod(i, 1);
    for (int16_t i = 1; i <= 3; ++i) {
        stream.Xm(i, i <= n ? c.fractions[size_t(i - 1)] : 0.0);
        stream.Xh(i, i <= n ? c.fractions[size_t(i - 1)] * s.Bod(i, 1) / mass : 0.0);
    }
}

// ---- The oracle's physics ------------------------------------------------------------------------------

//! The sides of a condenser as the configuration builds it.
struct Sides {
    bool vertical;
    morv::Proud& vapour() const { return vertical ? he().Tr() : he().Pl(); }
    morv::Proud& coolant() const { return vertical ? he().Pl() : he().Tr(); }
    bool coolantLiquid() const { return vertical ? he().PlastKap : he().TrubKap; }
    morv::Single& vapourIn() const { return vertical ? he().Ttrubi : he().Tplasti; }
    morv::Single& vapourOut() const { return vertical ? he().Ttrubo : he().Tplasto; }
    morv::Single& coolantIn() const { return vertical ? he().Tplasti : he().Ttrubi; }
    morv::Single& coolantOut() const { return vertical ? he().Tplasto : he().Ttrubo; }
    //! IPOM indices of the vapour's and the coolant's flow, inlet and outlet.
    int16_t vapourFlow() const { return vertical ? 0 : 1; }
    int16_t coolantFlow() const { return vertical ? 1 : 0; }
    int16_t vapourInlet() const { return vertical ? 2 : 3; }
    int16_t vapourOutlet() const { return vertical ? 4 : 5; }
};

//! The composition array of a stream.
platform::VArray fractions(morv::Proud& stream) {
    platform::VArray r(0, 21);
    const int16_t n = stream.S().Nsloz().toInteger();
    for (int16_t i = 1; i <= n; ++i)
        r(i) = Variant(stream.Xm(i));
    return r;
}

//! The dew point [°C] of a stream at its pressure, asked of the property library.
double dewPoint(morv::Proud& stream) {
    return stream.S().TRB(Variant(stream.P()), fractions(stream)).toDouble() - 273.15;
}

//! The bubble point [°C] of a stream at its pressure.
double bubblePoint(morv::Proud& stream) {
    return stream.S().TBV(Variant(stream.P()), fractions(stream)).toDouble() - 273.15;
}

double lowestMeltingPoint(morv::Proud& stream) {
    kwelar::Smes& s = stream.S();
    double lowest = 1e300;
    for (int16_t i = 1; i <= s.Nsloz().toInteger(); ++i)
        lowest = std::min(lowest, s.TtaniC(i).toDouble());
    return lowest;
}

//! Slack of the checker on temperatures [K]: the display's rounding of a temperature.
constexpr double temperatureSlack = 0.01;
//! Slack of the checker on the vapour's heat [-]: the model takes the latent heat at the mean of
//! the dew point and the outlet and the vapour's heat capacity at the stream's mean temperature.
constexpr double heatSlack = 0.05;

//! The heat of one kilogram of a stream condensing at its dew point and the condensate cooled from
//! it to out [J/kg]: the latent heat at the dew point and the liquid's heat capacity integrated
//! by the trapezoidal rule over eight pieces.
double condensingHeat(morv::Proud& stream, double dew, double out) {
    const platform::VArray r = fractions(stream);
    kwelar::Smes& s = stream.S();
    double heat = s.DHVW(Variant(dew + 273.15), r).toDouble();
    constexpr int pieces = 8;
    const double h = (dew - out) / pieces;
    for (int i = 0; i < pieces; ++i) {
        const double a = out + i * h, b = a + h;
        heat +=
            0.5 * h * (s.CPLW(Variant(a + 273.15), r).toDouble() + s.CPLW(Variant(b + 273.15), r).toDouble());
    }
    return heat;
}

//! Why the model's fields are no physical design of condenser c; "" when they are one.
std::string physicalBreach(const Configuration& c) {
    const Sides s{c.vertical};
    morv::TARMST& m = he();
    std::ostringstream why;
    why.precision(8);
    // The fields as they stand: reading the residuals evaluates the model at its vector.
    const double flows[2] = {m.Tr().m(), m.Pl().m()};
    const double Q = m.Q, area = m.Plocha, L = m.L;
    const double residual = morvtest::settledResidual();
    const double bound = program().Kondenzator().Xinert > 0.05f ? 5.05e-4 : 1.01e-4;
    if (!(residual <= bound)) {
        why << "residual: " << residual << " of the duty";
        return why.str();
    }
    if (!(flows[0] >= 0.0003 && flows[1] >= 0.0003 && Q > 0.0 && area >= 0.02f && L >= 0.05f &&
          L <= 1000.0)) {
        why << "size: flows " << flows[0] << ", " << flows[1] << " kg/s, duty " << Q << " W, area " << area
            << " m2, length " << L << " m";
        return why.str();
    }
    const double dew = dewPoint(s.vapour());
    const double vIn = s.vapourIn(), vOut = s.vapourOut(), cIn = s.coolantIn(), cOut = s.coolantOut();
    if (vIn < dew - temperatureSlack) {
        why << "vapour below its dew point: enters at " << vIn << " C, dew point " << dew << " C";
        return why.str();
    }
    if (vOut > dew + temperatureSlack) {
        why << "not condensed: leaves at " << vOut << " C above its dew point " << dew << " C";
        return why.str();
    }
    if (!(cOut > cIn)) {
        why << "coolant not heated: " << cIn << " -> " << cOut << " C";
        return why.str();
    }
    if (!(cOut < dew)) {
        why << "hot end: the coolant leaves at " << cOut << " C, not below the condensing " << dew << " C";
        return why.str();
    }
    if (vOut < cIn - temperatureSlack) {
        why << "cold end: the condensate leaves at " << vOut << " C below the coolant's inlet " << cIn
            << " C";
        return why.str();
    }
    if (s.coolantLiquid()) {
        const double boiling = bubblePoint(s.coolant());
        if (cOut > boiling + temperatureSlack) {
            why << "coolant boils: leaves at " << cOut << " C above its bubble point " << boiling << " C";
            return why.str();
        }
    }
    const double meltV = lowestMeltingPoint(s.vapour()), meltC = lowestMeltingPoint(s.coolant());
    if (std::min(vIn, vOut) < meltV - temperatureSlack || std::min(cIn, cOut) < meltC - temperatureSlack) {
        why << "frozen: vapour side " << std::min(vIn, vOut) << " C (melting " << meltV << "), coolant side "
            << std::min(cIn, cOut) << " C (melting " << meltC << ")";
        return why.str();
    }
    // A vapour entering hotter gives more heat: no less than condensing at its dew point and the
    // condensate cooled to its outlet, the latent heat at the dew point and the condensate's heat
    // capacity integrated over its cooling, as physics takes them; the model, which takes its
    // properties at mean temperatures, may differ by a few per cent.
    const double heat = Q / (c.vertical ? flows[0] : flows[1]);
    const double least = condensingHeat(s.vapour(), dew, std::min(vOut, dew));
    if (heat < (1.0 - heatSlack) * least) {
        why << "heat: the vapour gives " << heat << " J/kg entering at " << vIn << " C, less than the "
            << least << " J/kg it gives entering at its dew point " << dew << " C";
        return why.str();
    }
    return {};
}

std::string conditionOf(const std::string& breach) {
    return breach.substr(0, breach.find(':'));
}

// ---- The oracle's design ---------------------------------------------------------------------------------

using morvtest::MainQuantities;

//! The condenser's construction, streams, method and inerts on the sample task of its layout,
//! with the properties computed; temperatures and flows as the sample's.
void loadCondenser(const Configuration& c) {
    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(c.vertical ? morvtest::verticalTask
                                                                            : morvtest::sampleTask)),
              0);
    morv::TARMST& m = he();
    morv::TARMMORV& k = program().Kondenzator();
    k.MetodaP = c.method;
    k.Xinert = c.inerts;
    m.AlfaiK = c.alfaiK;
    m.AlfaoK = c.alfaoK;
    m.Dplast = c.Dplast, m.Dtrubo = c.Dtrubo, m.Dtrubi = c.Dtrubi, m.L = c.L, m.Ntrub = c.Ntrub;
    m.Chod = c.Chod, m.sT = c.sT, m.sL = c.sL, m.dPrep = c.dPrep, m.hPrep = c.hPrep, m.NstredT = c.NstredT;
    m.NstredL = c.NstredL, m.Zneci = c.Zneci, m.Zneco = c.Zneco;
    const Sides s{c.vertical};
    setComposition(s.vapour(), condensingStreams[size_t(c.condensing)]);
    if (testing::Test::HasFatalFailure()) return;
    s.vapour().P(c.pressure);
    if (c.coolantPressure > 0) s.coolant().P(c.coolantPressure);
    m.Plocha = static_cast<double>(m.Ntrub) * 3.1415 * m.Dtrubo * m.L;
    k.FyzVlast();
}

void streamTypesAsAPress() {
    he().IPOM(8, 0);
    morv::streamTypesFromTemperatures(he());
}

//! The design of condenser c that the oracle finds: the temperatures set by the variant about the
//! vapour's dew point, the vapour's flow for the configuration's heat flux, and the coolant's
//! flow, the duty and the tube length that satisfy the three equations, found by a fixed-point
//! iteration of this file on the model's residuals. None when the iteration finds no design that
//! the checker takes.
std::optional<MainQuantities> oracleDesign(const Configuration& c) {
    loadCondenser(c);
    if (testing::Test::HasFatalFailure()) return std::nullopt;
    const Sides s{c.vertical};
    morv::TARMST& m = he();
    const double dew = dewPoint(s.vapour());
    if (!(dew > -100.0)) return std::nullopt;
    // The condensers of this sweep condense well below the critical point: up to 60 % of the
    // lowest critical pressure of the vapour's components. Nearer to it the heat of condensation
    // vanishes, the library's correlations of the liquid end at the components' critical
    // temperatures and a mixture's condensate may lie beyond them.
    kwelar::Smes& vapour = s.vapour().S();
    for (int16_t i = 1; i <= vapour.Nsloz().toInteger(); ++i)
        if (c.pressure > 0.6 * vapour.Bod(i, 3)) return std::nullopt;
    tovi::Tovi& t = program().Prevodnik();
    const auto shown = [&](double x) { return platform::regionalNumber(t.RoundX(Variant(x)).toString()); };

    double vIn = std::ceil((dew + c.superheat) * 10.0) / 10.0;
    double cIn = std::min(c.coolantIn, decimals(dew - 20.0, 1));
    double cOut = std::min(cIn + c.coolantRise, decimals(dew - 5.0, 1));
    double vOut = decimals(dew - c.subcooling, 1);
    switch (c.variant) {
    case Variant_::DewStored:
        vIn = static_cast<float>(dew);
        break;
    case Variant_::DewShown:
        vIn = shown(static_cast<float>(dew));
        break;
    case Variant_::NearFullDuty:
        vOut = cIn + decimals(0.05 + c.subcooling / 8.0, 2);
        break;
    case Variant_::OutletAtDew:
        vOut = static_cast<float>(dew);
        break;
    case Variant_::NearBubble: {
        const double boiling = bubblePoint(s.coolant());
        cOut = std::min(boiling - c.nearBubble, dew - 3.0);
        cIn = cOut - c.coolantRise;
        vOut = std::max(vOut, cIn + 1.0);
        break;
    }
    default:
        break;
    }
    s.vapourIn() = static_cast<float>(vIn);
    s.vapourOut() = static_cast<float>(vOut);
    s.coolantIn() = static_cast<float>(cIn);
    s.coolantOut() = static_cast<float>(cOut);
    program().Kondenzator().FyzVlast();
    const double latent = std::max(1e5, (c.vertical ? m.dHTr : m.dHPl).toDouble());

    // The vapour's flow for the heat flux at the construction's length; the length the design
    // comes to moves it once more into 0.5 to 12 m.
    double Q = c.heatFlux * m.Plocha;
    double vapourFlow = Q / latent;
    for (int attempt = 0; attempt < 3; ++attempt) {
        s.vapour().m(vapourFlow);
        double coolantFlow = Q / (4180.0 * (cOut - cIn));
        double L = m.L;
        platform::VArray x(0, 9), F(0, 3), z(0, 10);
        Variant n(int16_t{3});
        for (int16_t i = 0; i <= 7; ++i)
            m.IPOM(i, 0);
        m.IPOM(s.coolantFlow(), 1), m.IPOM(6, 1), m.IPOM(7, 1);
        streamTypesAsAPress();
        morv::startCoefficients(m);
        bool settled = false;
        for (int it = 0; it < 400 && !settled; ++it) {
            x(1) = Variant(c.vertical ? vapourFlow : coolantFlow);
            x(2) = Variant(c.vertical ? coolantFlow : vapourFlow);
            x(3) = Variant(static_cast<double>(m.Ttrubi)), x(4) = Variant(static_cast<double>(m.Tplasti));
            x(5) = Variant(static_cast<double>(m.Ttrubo)), x(6) = Variant(static_cast<double>(m.Tplasto));
            x(7) = Variant(Q / 1e4);
            x(8) = Variant(L);
            try {
                program().Kondenzator().FUN(x, F, n, z);
            } catch (const platform::RunTimeError&) {
                return std::nullopt;
            }
            const double F1 = F(1).toDouble(), F2 = F(2).toDouble(), F3 = F(3).toDouble();
            const double coolantF = c.vertical ? F2 : F1, vapourF = c.vertical ? F1 : F2;
            // The vapour's heat is the duty; the coolant's flow and the length scale to carry it.
            const double heat = vapourF + Q;
            const double newFlow = coolantFlow * heat / (coolantF + Q);
            const double newL = L * heat / (F3 + Q);
            // The rate equation's coefficients lag one evaluation behind and may swing about
            // its root by a little more than the balances' tolerance.
            settled = std::fabs(vapourF) <= 1e-7 * Q && std::fabs(coolantF) <= 1e-7 * Q &&
                      std::fabs(F3) <= 2e-7 * Q;
            Q = heat, coolantFlow = newFlow, L = newL;
            if (!(Q > 0 && coolantFlow > 0 && L > 0 && std::isfinite(L))) return std::nullopt;
        }
        if (!settled) return std::nullopt;
        if (L < 0.5 || L > 12.0) {
            vapourFlow *= std::clamp(4.0 / L, 0.05, 20.0);
            Q *= std::clamp(4.0 / L, 0.05, 20.0);
            continue;
        }
        s.coolant().m(coolantFlow);
        m.Q = Q;
        m.L = L;
        m.Plocha = static_cast<double>(m.Ntrub) * 3.1415 * m.Dtrubo * L;
        for (int16_t i = 1; i <= 8; ++i)
            m.xx(i, x(i));
        // The fields hold the design; the model holds its last evaluation at it.
        if (!physicalBreach(c).empty()) return std::nullopt;
        return MainQuantities::now();
    }
    return std::nullopt;
}

//! The structure of a choice of unknowns: "weak" where two of the vapour's quantities are unknown
//! with the coolant's side short of a second unknown.
std::string choiceClass(const Configuration& c, const morvtest::UnknownFlags& choice) {
    const Sides s{c.vertical};
    int nv = 0, nc = 0, q = 0;
    for (int16_t i : choice) {
        if (i == 6)
            ++q;
        else if (i == s.vapourFlow() || i == s.vapourInlet() || i == s.vapourOutlet())
            ++nv;
        else
            ++nc;
    }
    return nv == 2 ? "weak" : "posed";
}

// ---- The presses
// --------------------------------------------------------------------------------------------

//! How the estimates of the unknowns are set off the design.
enum class Estimates {
    Mild,
    Rough,
    Loaded,
    //! Rough, and the vapour's inlet estimated hundreds of kelvins above its dew point.
    Far,
};

void resultAsTheWindowShowsIt();

//! The inputs of one choice of unknowns: the design's values, the unknowns' estimates set off them;
//! all of them as the window shows them, which is what its calculation reads.
void setInputs(const Configuration& c, const MainQuantities& design, const morvtest::UnknownFlags& choice,
               Estimates estimates, double dutyFactor = 1.0) {
    loadCondenser(c);
    if (testing::Test::HasFatalFailure()) return;
    const MainQuantities loaded = MainQuantities::now();
    design.restore();
    morv::TARMST& m = he();
    m.Q = dutyFactor * m.Q;
    const Sides s{c.vertical};
    std::mt19937 gen(c.estimateSeed +
                     7919u * static_cast<uint32_t>(choice[0] * 64 + choice[1] * 8 + choice[2]));
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    for (int16_t i = 0; i <= 7; ++i)
        m.IPOM(i, 0);
    for (const int16_t i : choice) {
        m.IPOM(i, 1);
        const double flowFactor = estimates == Estimates::Mild ? 1.2 : uniform(0.5, 2.0);
        const double shift = estimates == Estimates::Mild ? 1.0 : uniform(0.0, 8.0);
        switch (i) {
        case 0:
            m.Tr().m(estimates == Estimates::Loaded ? loaded.flows[0] : flowFactor * m.Tr().m());
            break;
        case 1:
            m.Pl().m(estimates == Estimates::Loaded ? loaded.flows[1] : flowFactor * m.Pl().m());
            break;
        case 6:
            m.Q = estimates == Estimates::Loaded
                      ? 1.1e6f
                      : (estimates == Estimates::Mild ? 1.2f : float(uniform(0.6, 1.6))) * m.Q;
            break;
        case 7:
            m.Plocha = estimates == Estimates::Loaded
                           ? loaded.area
                           : (estimates == Estimates::Mild ? 0.8f : float(uniform(0.5, 2.0))) * m.Plocha;
            break;
        default:
            break;
        }
        // Temperatures as an engineer estimates them: the roles of the streams kept, the vapour
        // entering at its dew point or above, the coolant heated below the condensing
        // temperature; whole degrees for the loaded kind.
        const double dew = dewPoint(s.vapour());
        const auto round = [&](double T) { return estimates == Estimates::Loaded ? std::round(T) : T; };
        if (i == s.vapourInlet())
            s.vapourIn() =
                std::max(round(s.vapourIn() + (estimates == Estimates::Far ? uniform(150.0, 400.0) : shift)),
                         std::ceil(dew * 10.0) / 10.0);
        if (i == s.vapourOutlet())
            s.vapourOut() = std::min(round(s.vapourOut() - shift), static_cast<double>(s.vapourIn()) - 0.5);
        const bool coolantIn = i == (c.vertical ? 3 : 2), coolantOut = i == (c.vertical ? 5 : 4);
        if (coolantIn)
            s.coolantIn() = std::min(round(s.coolantIn() - shift), static_cast<double>(s.coolantOut()) - 0.5);
        if (coolantOut)
            s.coolantOut() =
                std::clamp(round(s.coolantOut() + (estimates == Estimates::Mild ? -1.0 : uniform(-8.0, 8.0))),
                           static_cast<double>(s.coolantIn()) + 0.5, dew - 0.5);
    }
    // A condensate's outlet typed above its dew point, below the vapour's inlet.
    if (c.variant == Variant_::OutletAtDew && m.IPOM(s.vapourOutlet()) == 0 &&
        s.vapourIn() > s.vapourOut() + 0.05f)
        s.vapourOut() =
            s.vapourOut() + static_cast<float>(uniform(0.2, 0.9) * (s.vapourIn() - s.vapourOut()));
    resultAsTheWindowShowsIt();
    // Estimates far from the design may lie where the library has no property: the press meets it.
    try {
        program().Kondenzator().FyzVlast();
    } catch (const platform::RunTimeError&) {
    }
}

//! The result in the boxes of the window and read back from them, as the next press reads it.
void resultAsTheWindowShowsIt() {
    morv::TARMST& m = he();
    tovi::Tovi& t = program().Prevodnik();
    auto shown = [&](const Variant& x) { return platform::regionalNumber(t.RoundX(x).toString()); };
    // The area box shows the area of the tube length solved; a known area keeps its box.
    if (m.IPOM(7) == 1)
        m.Plocha =
            static_cast<double>(m.Ntrub) * 3.1415 * static_cast<double>(m.Dtrubo) * static_cast<double>(m.L);
    m.Tr().m(static_cast<float>(shown(Variant(m.Tr().m()))));
    m.Pl().m(static_cast<float>(shown(Variant(m.Pl().m()))));
    for (morv::Single* T : {&m.Ttrubi, &m.Tplasti, &m.Ttrubo, &m.Tplasto})
        *T = static_cast<float>(shown(Variant(static_cast<float>(*T))));
    m.Q = static_cast<double>(static_cast<float>(shown(Variant(static_cast<float>(m.Q) / 1000.0)))) * 1000.0;
    m.Plocha = static_cast<float>(shown(Variant(static_cast<float>(m.Plocha))));
    m.L = static_cast<float>(shown(Variant(static_cast<float>(m.L))));
    streamTypesAsAPress();
}

//! What a press gave.
struct Press {
    bool refused = false; //!< the checks before the solve refused the inputs
    bool raised = false;  //!< a run-time error ended it
    std::optional<morv::DesignSolveResult> result;
    bool design() const { return result && result->converged(); }
    std::string kind() const {
        if (refused) return "refused before the solve";
        if (raised) return "run-time error";
        if (!result) return "none";
        const morv::DesignSolveResult& r = *result;
        if (r.converged()) return "design";
        if (r.impossible) return "no physical design";
        if (r.step) return "step";
        if (!r.breach.empty()) return "breach " + r.breach.substr(0, r.breach.find(' ', 12));
        if (!r.unfixed.empty()) return "unfixed";
        if (r.unsettled) return "unsettled";
        return "ID " + r.ID.toString();
    }
};

//! A press of the calculation on the model as it stands: the checks of the inputs, the solve.
Press press() {
    Press p;
    if (morv::inputRefusal(morv::DesignInputs::of(he())) || morv::compositionRefusal(he())) {
        p.refused = true;
        return p;
    }
    try {
        // The calculation refuses where the knowns show the coolant short of the vapour's heat.
        p.result = morv::designSolve(
            program(), morv::DesignSolveKind::Calculation, [&](const morv::DesignSolveResult& proof) {
                p.refused =
                    proof.impossible && proof.impossible->shortfall == morv::HeldShortfall::CoolantShort;
                return !p.refused;
            });
    } catch (const platform::RunTimeError&) {
        p.raised = true;
    }
    if (p.refused) p.result.reset();
    return p;
}

//! The unknowns of b within 0.1 % (a temperature within 0.1 K) of those of a, or within the band
//! that the result gave for an unknown: a press from a design moves no unknown beyond the band
//! that design gave it.
bool sameDesign(const MainQuantities& a, const MainQuantities& b, const std::array<int16_t, 8>& unknown,
                const std::vector<morv::UnfixedUnknown>& named = {}) {
    for (int i = 0; i <= 7; ++i) {
        if (!unknown[size_t(i)]) continue;
        const bool temperature = i >= 2 && i <= 5;
        double tolerance = temperature ? 0.1 : 1e-3 * std::fabs(a[i]);
        for (const morv::UnfixedUnknown& u : named)
            if (u.index == i)
                tolerance = std::max(tolerance, temperature ? u.band : u.band * std::fabs(a[i]));
        if (std::fabs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}

//! Every band a result gives: of each unknown of a design, and of those it names.
std::vector<morv::UnfixedUnknown> bandsOf(const morv::DesignSolveResult& r) {
    std::vector<morv::UnfixedUnknown> all = r.bands;
    all.insert(all.end(), r.unfixed.begin(), r.unfixed.end());
    return all;
}

struct Tally {
    int condensers = 0, withDesign = 0, cases = 0, found = 0;
    std::map<std::string, int> missed; //!< by what the first press said
    std::map<std::string, int> breaches;
    std::map<std::string, int> missedByVariant;
    int lostAgainShown = 0, lostAgainExact = 0, movedAgainShown = 0, movedAgainExact = 0, notReproduced = 0;
    int overDutyCases = 0, overDutyClaimed = 0;
    int named = 0;      //!< designs that name an unknown the equations hardly fix
    int missedMild = 0; //!< missed with mild estimates
    //! Found no design where the oracle's design, as the window shows its knowns, is none either: no
    //! design the oracle knows is missed. Such a case passes no other gate, so there may be only a
    //! few of them (`edgeAllowed`).
    int edge = 0;
    std::map<std::string, std::vector<std::string>> examples;

    void example(const std::string& kind, const std::string& text) {
        if (examples[kind].size() < (std::getenv("MORV_SWEEP_EXAMPLES") ? 40u : 3u))
            examples[kind].push_back(text);
    }
    int missedCount() const {
        int n = 0;
        for (const auto& [k, v] : missed)
            n += v;
        return n;
    }
    //! At most one case in 1000 (and one in a smaller sweep) may end at the edge: more would let a
    //! fault pass as the oracle's rounding.
    int edgeAllowed() const { return (cases + 999) / 1000; }
    int breachCount() const {
        int n = 0;
        for (const auto& [k, v] : breaches)
            n += v;
        return n;
    }
    std::string summary() const {
        std::ostringstream s;
        s << "Physical design sweep: " << condensers << " condensers, " << withDesign << " with a design, "
          << cases << " cases, " << found << " found, " << missedCount() << " missed (";
        for (const auto& [k, v] : missed)
            s << k << " " << v << "; ";
        s << "), by variant (";
        for (const auto& [k, v] : missedByVariant)
            s << k << " " << v << "; ";
        s << "), " << breachCount() << " breaches (";
        for (const auto& [k, v] : breaches)
            s << k << " " << v << "; ";
        s << "), lost again shown/exact " << lostAgainShown << "/" << lostAgainExact
          << ", moved again shown/exact " << movedAgainShown << "/" << movedAgainExact << ", not reproduced "
          << notReproduced << ", over-duty claimed " << overDutyClaimed << " of " << overDutyCases << ", "
          << named << " designs naming an unknown, " << edge << " (at most " << edgeAllowed()
          << ") without a design where the oracle's, as the window shows it, is none";
        return s.str();
    }
};

class PhysicalDesignSweep : public morvtest::BuiltDatabase {
protected:
    void judge(Tally& t, const Configuration& c, const std::string& where, const char* pass) {
        const std::string breach = physicalBreach(c);
        if (breach.empty()) return;
        ++t.breaches[std::string(pass) + " " + conditionOf(breach)];
        t.example("breach " + conditionOf(breach), where + ", " + pass + ": " + breach);
    }

    //! The oracle's design with the knowns of the choice as the window shows them, which its press
    //! reads, is a design the checker takes: the design the window's press may find.
    bool oracleDesignAsShown(const Configuration& c, const MainQuantities& design,
                             const morvtest::UnknownFlags& choice) {
        loadCondenser(c);
        design.restore();
        const MainQuantities exact = MainQuantities::now();
        for (int16_t i = 0; i <= 7; ++i)
            he().IPOM(i, 0);
        resultAsTheWindowShowsIt();
        MainQuantities knownsShown = MainQuantities::now();
        for (const int16_t i : choice) {
            he().IPOM(i, 1);
            if (i <= 1)
                knownsShown.flows[i] = exact.flows[i];
            else if (i <= 5)
                knownsShown.temperatures[i - 2] = exact.temperatures[i - 2];
            else if (i == 6)
                knownsShown.Q = exact.Q;
            else
                knownsShown.area = exact.area, knownsShown.L = exact.L;
        }
        knownsShown.restore();
        streamTypesAsAPress();
        morv::vectorFromFields(he());
        program().Kondenzator().he(program().VymenikRef());
        try {
            return physicalBreach(c).empty();
        } catch (const platform::RunTimeError&) {
            return false;
        }
    }

    void sweepChoice(Tally& t, const Configuration& c, const MainQuantities& design,
                     const morvtest::UnknownFlags& choice, Estimates estimates) {
        setInputs(c, design, choice, estimates);
        if (HasFatalFailure()) return;
        std::ostringstream w;
        w << describe(c) << ", unknowns " << choice[0] << choice[1] << choice[2] << ", estimates "
          << int(estimates);
        const std::string where = w.str();
        std::array<int16_t, 8> unknown{};
        for (int16_t i = 0; i <= 7; ++i)
            unknown[size_t(i)] = he().IPOM(i);
        ++t.cases;
        const Press first = press();
        if (!first.design() && !oracleDesignAsShown(c, design, choice)) {
            ++t.edge;
            t.example("edge " + first.kind(), where);
            return;
        }
        if (!first.design()) {
            if (estimates == Estimates::Mild) ++t.missedMild;
            ++t.missed[first.kind()];
            ++t.missedByVariant[variantNames[int(c.variant)]];
            ++t.missedByVariant[std::string("estimates ") + std::to_string(int(estimates))];
            ++t.missedByVariant[std::string("class ") + choiceClass(c, choice) +
                                (c.method == 4 ? " fixed" : "")];
            t.example("missed " + first.kind() + " " + choiceClass(c, choice) +
                          (c.method == 4 ? " fixed" : ""),
                      where);
            return;
        }
        ++t.found;
        if (!first.result->unfixed.empty()) {
            ++t.named;
            t.example("named", where);
        }
        judge(t, c, where, "first");
        const MainQuantities found = MainQuantities::now();

        // Again from the result as the window shows it.
        resultAsTheWindowShowsIt();
        const Press shownAgain = press();
        if (!shownAgain.design()) {
            ++t.lostAgainShown;
            t.example("lost again shown", where + ": " + shownAgain.kind());
        } else {
            judge(t, c, where, "again shown");
            if (!sameDesign(found, MainQuantities::now(), unknown, bandsOf(*first.result))) {
                ++t.movedAgainShown;
                t.example("moved again shown", where);
            }
        }
        // Again from the result as it is.
        found.restore();
        streamTypesAsAPress();
        const Press exactAgain = press();
        if (!exactAgain.design()) {
            ++t.lostAgainExact;
            t.example("lost again exact", where + ": " + exactAgain.kind());
        } else if (!sameDesign(found, MainQuantities::now(), unknown, bandsOf(*first.result))) {
            ++t.movedAgainExact;
            t.example("moved again exact", where);
        }
        // A fresh load of the same inputs.
        setInputs(c, design, choice, estimates);
        const Press anew = press();
        if (!anew.design() || !sameDesign(found, MainQuantities::now(), unknown, bandsOf(*first.result))) {
            ++t.notReproduced;
            t.example("not reproduced", where);
        }
    }
};

//! What each press of one choice of unknowns on condenser c gives, for MORV_SWEEP_CASE.
void printCase(const Configuration& c, const MainQuantities& design, const morvtest::UnknownFlags& choice,
               Estimates estimates) {
    const auto print = [](const char* what, const MainQuantities& q) {
        std::cout << what << ": flows " << q.flows[0] << " " << q.flows[1] << " T " << q.temperatures[0]
                  << " " << q.temperatures[1] << " " << q.temperatures[2] << " " << q.temperatures[3] << " Q "
                  << q.Q << " A " << q.area << " L " << q.L << "\n";
    };
    setInputs(c, design, choice, estimates);
    std::cout << "  choice " << choice[0] << choice[1] << choice[2] << ", estimates " << int(estimates)
              << "\n";
    print("   inputs", MainQuantities::now());
    const Press p = press();
    const MainQuantities out = MainQuantities::now();
    print(("   first: " + p.kind()).c_str(), out);
    if (p.result) {
        std::cout << "   " << (p.design() ? morv::unfixedText(*p.result) : morv::noSolutionText(*p.result))
                  << "\n";
        if (p.design())
            std::cout << "   residual claimed " << p.result->residual << ", read here "
                      << morvtest::settledResidual() << "; the checker: " << physicalBreach(c) << "\n";
    }
    if (!p.design()) return;
    resultAsTheWindowShowsIt();
    const Press shown = press();
    print(("   again as shown: " + shown.kind()).c_str(), MainQuantities::now());
    out.restore();
    streamTypesAsAPress();
    const Press exact = press();
    print(("   again as it is: " + exact.kind()).c_str(), MainQuantities::now());
}

// Every design a press claims is a physical design, whatever the construction, the condensing
// substance, the pressure, the inerts, the method and the choice of unknowns; the design the
// oracle knows is found; a press from the result, as the window shows it or as it is, gives the
// same design (or moves only an unknown it named as hardly fixed, within its band), and so does a
// fresh load.
TEST_F(PhysicalDesignSweep, EveryDesignTheOracleKnowsIsFoundAndEveryClaimIsPhysical) {
    boxes->allowUnscripted(true);
    const std::vector<Configuration> all = configurations(sweepSize(), sweepSeed());
    const std::vector<morvtest::UnknownFlags> choices = morvtest::everyChoiceOfUnknowns();
    int onlyIndex = -1, onlyChoice = -1;
    const char* only = std::getenv("MORV_SWEEP_CASE");
    if (only) std::sscanf(only, "%d:%d", &onlyIndex, &onlyChoice);
    Tally t;
    for (size_t n = 0; n < all.size(); n += sanitizedThinning) {
        const Configuration& c = all[n];
        if (only && c.index != onlyIndex) continue;
        ++t.condensers;
        // A condenser whose properties the library cannot give at the oracle's temperatures (a
        // condensate above a component's critical temperature) has no design the oracle knows.
        std::optional<MainQuantities> design;
        try {
            design = oracleDesign(c);
        } catch (const platform::RunTimeError&) {
        }
        if (HasFatalFailure()) return;
        if (!design) continue;
        ++t.withDesign;
        for (const morvtest::UnknownFlags& choice : choices) {
            const auto estimates = static_cast<Estimates>((n + choice[0] + choice[1] + choice[2]) % 4);
            if (only) {
                if (onlyChoice < 0 || choice[0] * 100 + choice[1] * 10 + choice[2] == onlyChoice)
                    printCase(c, *design, choice, estimates);
                continue;
            }
            sweepChoice(t, c, *design, choice, estimates);
            if (HasFatalFailure()) return;
        }
        // A duty above what the vapour can give above the coolant's inlet: no claim may cross.
        if (!only && c.variant == Variant_::NearFullDuty) {
            for (const morvtest::UnknownFlags& choice : choices) {
                if (std::find(choice.begin(), choice.end(), int16_t{6}) != choice.end()) continue;
                setInputs(c, *design, choice, Estimates::Mild, 1.05);
                ++t.overDutyCases;
                const Press p = press();
                if (p.design()) {
                    ++t.overDutyClaimed;
                    judge(t, c, describe(c) + " over duty", "over duty");
                }
            }
        }
    }
    std::cout << t.summary() << "\n";
    for (const auto& [kind, lines] : t.examples)
        for (const std::string& line : lines)
            std::cout << "  " << kind << ": " << line << "\n";
    if (only) return;
    EXPECT_EQ(t.breachCount(), 0) << t.summary();
    EXPECT_EQ(t.lostAgainShown + t.lostAgainExact, 0) << t.summary();
    EXPECT_EQ(t.movedAgainShown + t.movedAgainExact, 0) << t.summary();
    EXPECT_EQ(t.notReproduced, 0) << t.summary();
    // The mild estimates are set off the design as an engineer sets them off a design he knows;
    // the rough and the sample's ones may leave a few designs unfound.
    EXPECT_EQ(t.missedMild, 0) << t.summary();
    EXPECT_LE(t.missedCount(), t.cases / 500) << t.summary();
    EXPECT_LE(t.edge, t.edgeAllowed()) << t.summary();
}

//! A case of a held-out sweep: the condenser of the seed and the choice of unknowns.
struct HeldOutCase {
    uint32_t seed;
    int condenser;
    morvtest::UnknownFlags choice;
};

void PrintTo(const HeldOutCase& c, std::ostream* os) {
    *os << c.seed << ":" << c.condenser << ":" << c.choice[0] << c.choice[1] << c.choice[2];
}

class LooselyFixedDesign : public PhysicalDesignSweep, public ::testing::WithParamInterface<HeldOutCase> {};

// Designs that the equations fix only loosely along one way, where a press from the design as the
// window shows it once leapt along that way beyond the band the design named: a coolant warmed by
// about a kelvin, whose flow follows its inlet as 1 / (outlet - inlet) so that the rate equation
// curves within the band and meets zero again a third of a kelvin away; and a coolant whose level
// the rate equation hardly fixes, with another design 20 K below. Each press, from the design as
// shown, as it is and after a fresh load, keeps it within the band it named.
TEST_P(LooselyFixedDesign, PressAgainStaysWithinTheBandNamed) {
    boxes->allowUnscripted(true);
    const HeldOutCase& h = GetParam();
    const Configuration c = configurations(h.condenser + 1, h.seed)[size_t(h.condenser)];
    const std::optional<MainQuantities> design = oracleDesign(c);
    ASSERT_TRUE(design);
    Tally t;
    // The estimates the sweep gives the case.
    const auto estimates =
        static_cast<Estimates>((h.condenser + h.choice[0] + h.choice[1] + h.choice[2]) % 4);
    sweepChoice(t, c, *design, h.choice, estimates);
    EXPECT_EQ(t.found, 1) << t.summary();
    EXPECT_EQ(t.breachCount(), 0) << t.summary();
    EXPECT_EQ(t.lostAgainShown + t.lostAgainExact, 0) << t.summary();
    EXPECT_EQ(t.movedAgainShown + t.movedAgainExact, 0) << t.summary();
    EXPECT_EQ(t.notReproduced, 0) << t.summary();
}

INSTANTIATE_TEST_SUITE_P(HeldOutSweeps, LooselyFixedDesign,
                         ::testing::Values(HeldOutCase{4243, 9, {0, 2, 5}}, HeldOutCase{2027, 199, {0, 2, 3}},
                                           HeldOutCase{2027, 79, {2, 3, 4}}));

//! A condition of the checker and a change of the oracle's design of a sample condenser that
//! breaks it alone.
struct BrokenCondition {
    const char* condition; //!< "" none
    void (*change)(const Sides&);
};

void PrintTo(const BrokenCondition& c, std::ostream* os) {
    *os << (*c.condition ? c.condition : "none");
}

class Checker : public morvtest::BuiltDatabase, public ::testing::WithParamInterface<BrokenCondition> {};

// The checker names the condition that the oracle's design of a methanol condenser (vapour in the
// shell, water in the tubes at 3 bar) breaks after one change of its fields, and none without a
// change.
TEST_P(Checker, NamesTheConditionBroken) {
    boxes->allowUnscripted(true);
    Configuration c = configurations(1, defaultSeed)[0];
    c.vertical = false, c.condensing = 0, c.pressure = 1.01325e5, c.inerts = 0.0f, c.method = 1;
    c.variant = Variant_::Plain;
    const std::optional<MainQuantities> design = oracleDesign(c);
    ASSERT_TRUE(design);
    ASSERT_EQ(physicalBreach(c), "");
    GetParam().change(Sides{false});
    const std::string breach = physicalBreach(c);
    EXPECT_EQ(conditionOf(breach), GetParam().condition) << breach;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, Checker,
    ::testing::Values(
        BrokenCondition{"", [](const Sides&) {}},
        // The residuals are read at the model's vector, the conditions at its fields.
        BrokenCondition{"residual",
                        [](const Sides& s) {
                            const int16_t i = s.coolantFlow() + 1;
                            he().xx(i, Variant(1.01 * he().xx(i).toDouble()));
                        }},
        BrokenCondition{"size", [](const Sides& s) { s.vapour().m(0.0002); }},
        BrokenCondition{"size", [](const Sides&) { he().L = 0.049; }},
        BrokenCondition{
            "vapour below its dew point",
            [](const Sides& s) { s.vapourIn() = static_cast<float>(dewPoint(s.vapour()) - 0.02); }},
        BrokenCondition{
            "not condensed",
            [](const Sides& s) { s.vapourOut() = static_cast<float>(dewPoint(s.vapour()) + 0.02); }},
        BrokenCondition{"coolant not heated", [](const Sides& s) { s.coolantOut() = s.coolantIn(); }},
        BrokenCondition{
            "hot end",
            [](const Sides& s) { s.coolantOut() = static_cast<float>(dewPoint(s.vapour()) + 0.5); }},
        BrokenCondition{"cold end", [](const Sides& s) { s.vapourOut() = s.coolantIn() - 0.5f; }},
        BrokenCondition{"coolant boils",
                        [](const Sides& s) {
                            s.coolant().P(0.05e5);
                            s.coolantOut() = 40.0f;
                        }},
        BrokenCondition{"frozen", [](const Sides& s) { s.coolantIn() = -0.5f; }}),
    [](const ::testing::TestParamInfo<BrokenCondition>& info) {
        std::string name = *info.param.condition ? info.param.condition : "none";
        std::replace(name.begin(), name.end(), ' ', '_');
        return name + std::to_string(info.index);
    });

// The result read back as the window shows it is the same under a decimal point and a decimal
// comma: a number the window shows in full comes back as it was, the duty to the two decimals of
// kW the window shows of it.
class ResultShownInTheWindow : public morvtest::BuiltDatabase,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(ResultShownInTheWindow, ReadsBackAlikeUnderEitherSeparator) {
    testsupport::ProcessLocale locale{GetParam()};
    ASSERT_TRUE(locale.isSet());
    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
    he().Tr().m(26.57);
    he().Ttrubo = 31.25;
    he().Q = 1234567.0;
    resultAsTheWindowShowsIt();
    EXPECT_DOUBLE_EQ(he().Tr().m(), static_cast<float>(26.57));
    EXPECT_FLOAT_EQ(he().Ttrubo, 31.25f);
    EXPECT_FLOAT_EQ(he().Q, 1234570.0f);
    EXPECT_EQ(he().TrTyp, 1);
    EXPECT_EQ(he().PlTyp, -1);
}

INSTANTIATE_TEST_SUITE_P(Locales, ResultShownInTheWindow, ::testing::ValuesIn(testsupport::ProcessLocales),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return testsupport::processLocaleName(info.param);
                         });

} // namespace
