// The rule that a design solve accepts only a physical design, tested on a sweep beyond the
// sample tasks and the catalogue: seeded random constructions, condensing substances and
// mixtures of the database, pressures, inerts, the methods and every choice of unknowns. Each
// configuration is solved, solved again from its own result as the window shows it, and solved
// once more after loading it anew. Every result the solve calls converged is read by a checker
// of this file, independent of the solve: its equations hold, its quantities are those of an
// apparatus, its streams are heated and cooled as the solve assumed, the vapour condenses and
// nothing freezes.

#include "BuiltDatabaseSupport.h"
#include "SolveSupport.h"
#include "TestSupport.h"

#include "MORV/model/DesignSolve.h"
#include "MORV/model/ProgramState.h"
#include "MORV/model/TARMMORV.h"
#include "MORV/model/TARMST.h"
#include "MORV/model/TaskCommands.h"
#include "Platform/Conversions.h"
#include "Platform/RunTimeError.h"
#include "ToviC/Tovi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using morv::program;
using platform::Variant;

namespace {

// ---- Size of the sweep -------------------------------------------------------------------------

//! Configurations of the sweep in a CI run, each solved for every choice of unknowns. A private
//! long run sets more with the environment variable MORV_SWEEP_SIZE (a number of
//! configurations; the first ones are those of the CI run).
constexpr int sweepConfigurations = 480;
//! The seed of the configurations.
constexpr uint32_t sweepSeed = 20250611u;

//! The sweep takes every n-th of its configurations in a build with the sanitizers.
#ifdef MORV_SANITIZED
constexpr int sanitizedThinning = 8;
#else
constexpr int sanitizedThinning = 1;
#endif

int sweepSize() {
    int n = sweepConfigurations;
    if (const char* text = std::getenv("MORV_SWEEP_SIZE")) n = std::max(n, std::atoi(text));
    return n;
}

// ---- What the checker holds to -----------------------------------------------------------------

constexpr double smallestFlow = 0.0003; //!< [kg/s], as the calculation refuses below it
constexpr double smallestArea = 0.02;   //!< [m2]
constexpr double shortestTube = 0.05;   //!< [m]
//! Largest residual of a solution [-] of the duty, read here independently of the solve's own
//! reading: 1 % over the solve's bound, what two readings of the settling coefficients differ by.
constexpr double residualBound = 1.01e-4;
constexpr double inertResidualBound = 5.05e-4; //!< the same with inerts above 0.05
//! A temperature compared with a dew point or a melting point in double precision is held in a
//! single-precision field: this much below counts as equal [K].
constexpr double temperatureSlack = 1e-3;

morv::TARMST& he() {
    return program().Vymenik();
}

//! The lowest melting point of the stream's components [°C].
double lowestMeltingPoint(morv::Proud& stream) {
    kwelar::Smes& s = stream.S();
    double lowest = 1e300;
    for (int16_t i = 1; i <= s.Nsloz().toInteger(); ++i)
        lowest = std::min(lowest, s.TtaniC(i).toDouble());
    return lowest;
}

//! The first condition of a physical design that the model's state after a converged solve
//! breaks, as "<condition>: <values>"; "" when it breaks none. The conditions:
//!  - residual: the three equations hold, read once the coefficients have settled;
//!  - flow, duty, area, length: quantities an apparatus can have;
//!  - stream types: each stream heated or cooled as the solve assumed (TrTyp, PlTyp), by the rule
//!    of the display (outlet warmer than inlet: heated), one heated and one cooled;
//!  - dew point: the condensing stream enters at or above its dew point;
//!  - coolant inlet: the heated stream enters colder than the condensing one;
//!  - coolant outlet: the heated stream leaves colder than the condensing one enters;
//!  - melting: no stream temperature below the lowest melting point of its components.
std::string physicalBreach() {
    morv::TARMST& m = he();
    const double flows[2] = {m.Tr().m(), m.Pl().m()};
    const double tubeIn = m.Ttrubi, tubeOut = m.Ttrubo, shellIn = m.Tplasti, shellOut = m.Tplasto;
    const double Q = m.Q, area = m.Plocha, L = m.L;
    const int assumedTube = m.TrTyp, assumedShell = m.PlTyp;
    const double tubeDew = m.TrbT.toDouble(), shellDew = m.TrbP.toDouble();
    const double tubeMelting = lowestMeltingPoint(m.Tr()), shellMelting = lowestMeltingPoint(m.Pl());
    const bool manyInerts = program().Kondenzator().Xinert > 0.05f;

    std::ostringstream why;
    why.precision(7);
    const double residual = morvtest::settledResidual();
    if (residual > (manyInerts ? inertResidualBound : residualBound)) {
        why << "residual: " << residual << " of the duty";
        return why.str();
    }
    if (flows[0] < smallestFlow || flows[1] < smallestFlow) {
        why << "flow: tubes " << flows[0] << ", shell " << flows[1] << " kg/s";
        return why.str();
    }
    if (!(Q > 0.0)) {
        why << "duty: " << Q << " W";
        return why.str();
    }
    if (area < smallestArea) {
        why << "area: " << area << " m2";
        return why.str();
    }
    if (L < shortestTube) {
        why << "length: " << L << " m";
        return why.str();
    }
    const int tubeType = static_cast<float>(tubeOut - tubeIn) > 0.0f ? 1 : -1;
    const int shellType = static_cast<float>(shellOut - shellIn) > 0.0f ? 1 : -1;
    if (tubeType != assumedTube || shellType != assumedShell || tubeType * shellType > 0) {
        why << "stream types: assumed tubes " << assumedTube << ", shell " << assumedShell
            << "; the temperatures give tubes " << tubeType << " (" << tubeIn << " -> " << tubeOut
            << " C), shell " << shellType << " (" << shellIn << " -> " << shellOut << " C)";
        return why.str();
    }
    const bool shellCondenses = shellType == -1;
    const double condensingIn = shellCondenses ? shellIn : tubeIn;
    const double dew = shellCondenses ? shellDew : tubeDew;
    const double coolantIn = shellCondenses ? tubeIn : shellIn;
    const double coolantOut = shellCondenses ? tubeOut : shellOut;
    if (condensingIn < dew - temperatureSlack) {
        why << "dew point: the " << (shellCondenses ? "shell" : "tube") << " stream enters at "
            << condensingIn << " C below its dew point " << dew << " C";
        return why.str();
    }
    if (!(coolantIn < condensingIn)) {
        why << "coolant inlet: " << coolantIn << " C, the condensing stream enters at " << condensingIn
            << " C";
        return why.str();
    }
    if (!(coolantOut < condensingIn)) {
        why << "coolant outlet: " << coolantOut << " C, the condensing stream enters at " << condensingIn
            << " C";
        return why.str();
    }
    for (const auto& [name, T, melting] :
         {std::tuple{"tube inlet", tubeIn, tubeMelting}, std::tuple{"tube outlet", tubeOut, tubeMelting},
          std::tuple{"shell inlet", shellIn, shellMelting},
          std::tuple{"shell outlet", shellOut, shellMelting}}) {
        if (T < melting - temperatureSlack) {
            why << "melting: " << name << " " << T << " C below the melting point " << melting << " C";
            return why.str();
        }
    }
    return {};
}

//! The condition's name of a breach text.
std::string conditionOf(const std::string& breach) {
    return breach.substr(0, breach.find(':'));
}

// ---- Configurations ----------------------------------------------------------------------------

//! A condensing substance or mixture of the database: up to two substance numbers and the mole
//! fraction of the first.
struct Condensing {
    const char* name;
    std::array<int16_t, 2> substances;
    double firstFraction;
};

// Numbers of data/substances/substances.tsv.
const std::array<Condensing, 8> condensingStreams = {{
    {"methanol", {23, 0}, 1.0},
    {"ethanol", {24, 0}, 1.0},
    {"steam", {1, 0}, 1.0},
    {"benzene", {30, 0}, 1.0},
    {"toluene", {31, 0}, 1.0},
    {"acetone", {28, 0}, 1.0},
    {"methanol-water 0.6", {23, 1}, 0.6},
    {"hexane-heptane 0.5", {18, 19}, 0.5},
}};

//! One configuration of the sweep: the sample task it starts from (horizontal: vapour in the
//! shell, water in the tubes; vertical: vapour in the tubes, water in the shell), its
//! construction, the condensing stream, the method, the inerts and what sets the estimates.
struct Configuration {
    int index;
    bool vertical;
    int condensing;
    double pressure; // [Pa] of the condensing stream
    float inerts;
    int16_t method;
    double alfaiK, alfaoK; // [W/m2/K] of method 4
    // Construction [m] and counts.
    double Dplast, Dtrubo, Dtrubi, L, sT, sL, dPrep, hPrep, NstredL, Zneci, Zneco;
    int16_t Ntrub, Chod, NstredT;
    // Operating point: the vapour's superheat and the condensate's subcooling [K], the coolant's
    // inlet and rise [°C, K] and the heat flux of the estimates [W/m2].
    double superheat, subcooling, coolantIn, coolantRise, heatFlux;
};

//! The value rounded to the given decimals, as a user types it.
double decimals(double x, int n) {
    const double scale = std::pow(10.0, n);
    return std::round(x * scale) / scale;
}

std::vector<Configuration> configurations(int count) {
    std::mt19937 gen(sweepSeed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    const double tubes[] = {0.016, 0.020, 0.025, 0.032, 0.038};
    const double pressures[] = {0.5e5, 1.01325e5, 2e5, 4e5};
    const float inerts[] = {0.0f, 0.02f, 0.06f};
    const int16_t passes[] = {1, 2, 4};
    std::vector<Configuration> v;
    for (int i = 0; i < count; ++i) {
        Configuration c{};
        c.index = i;
        c.vertical = pick(2) == 1;
        c.condensing = pick(static_cast<int>(condensingStreams.size()));
        c.pressure = pressures[pick(4)];
        c.inerts = inerts[pick(3)];
        c.method = static_cast<int16_t>(1 + pick(4));
        c.alfaiK = decimals(uniform(300.0, 3000.0), 0);
        c.alfaoK = decimals(uniform(300.0, 3000.0), 0);
        c.Dplast = decimals(uniform(0.25, 1.2), 2);
        c.Dtrubo = tubes[pick(5)];
        c.Dtrubi = decimals(c.Dtrubo - 2.0 * uniform(0.0012, 0.0026), 4);
        c.sT = decimals(c.Dtrubo * uniform(1.25, 1.5), 4);
        c.sL = decimals(c.sT * 0.866, 4);
        // Tubes of a triangular layout fill about 0.9 of the shell's circle.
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
        c.superheat = pick(2) == 0 ? 0.0 : decimals(uniform(0.0, 8.0), 1);
        c.subcooling = decimals(uniform(0.5, 8.0), 1);
        c.coolantIn = decimals(uniform(5.0, 35.0), 1);
        c.coolantRise = decimals(uniform(4.0, 15.0), 1);
        c.heatFlux = uniform(5e3, 4e4);
        v.push_back(c);
    }
    return v;
}

std::string describe(const Configuration& c) {
    std::ostringstream s;
    s << "configuration " << c.index << " (" << (c.vertical ? "vertical, vapour in the tubes" : "horizontal")
      << ", " << condensingStreams[size_t(c.condensing)].name << " at " << c.pressure / 1e5 << " bar, inerts "
      << c.inerts << ", method " << c.method;
    if (c.method == 4) s << " " << c.alfaiK << "/" << c.alfaoK;
    s << ", shell " << c.Dplast << " m, " << c.Ntrub << " tubes " << c.Dtrubo << "/" << c.Dtrubi << " x "
      << c.L << " m, " << c.Chod << " passes)";
    return s.str();
}

//! The mixture of the stream: the substances of c, its mole and mass fractions.
void setComposition(morv::Proud& stream, const Condensing& c) {
    kwelar::Smes& s = stream.S();
    const int n = c.substances[1] != 0 ? 2 : 1;
    for (int16_t i = 1; i <= 2; ++i)
        s.ZapisNslozky(i, i <= n ? c.substances[size_t(i - 1)] : int16_t{0});
    s.ZapisNslozky(3, 0);
    ASSERT_EQ(s.Inikwl().toInteger(), n) << c.name;
    const double x[2] = {c.firstFraction, 1.0 - c.firstFraction};
    double mass = 0.0;
    for (int16_t i = 1; i <= n; ++i)
        mass += x[i - 1] * s.Bod(i, 1);
    for (int16_t i = 1; i <= 2; ++i) {
        stream.Xm(i, i <= n ? x[i - 1] : 0.0);
        stream.Xh(i, i <= n ? x[i - 1] * s.Bod(i, 1) / mass : 0.0);
    }
}

using morvtest::MainQuantities;

//! The stream types as a press of the calculation sets them from the temperatures.
void streamTypesAsAPress() {
    he().IPOM(8, 0);
    morv::streamTypesFromTemperatures(he());
}

//! The sample task of c loaded and made the configuration: its construction, the condensing
//! stream at its pressure, the method and inerts, temperatures about the stream's dew point and
//! flows, duty and area estimates that balance at the configuration's heat flux; the unknowns
//! are the file's (the coolant flow, the duty and the area).
void loadConfiguration(const Configuration& c) {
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

    morv::Proud& vapour = c.vertical ? m.Tr() : m.Pl();
    setComposition(vapour, condensingStreams[size_t(c.condensing)]);
    if (testing::Test::HasFatalFailure()) return;
    vapour.P(c.pressure);
    k.FyzVlast();
    const double dew = (c.vertical ? m.TrbT : m.TrbP).toDouble();
    // The vapour enters at its dew point or above, the water enters at least 20 K and leaves at
    // least 5 K below it.
    const double vapourIn = std::ceil((dew + c.superheat) * 10.0) / 10.0;
    const double vapourOut = decimals(dew - c.subcooling, 1);
    const double coolantIn = std::min(c.coolantIn, decimals(dew - 20.0, 1));
    const double coolantOut = std::min(coolantIn + c.coolantRise, decimals(dew - 5.0, 1));
    (c.vertical ? m.Ttrubi : m.Tplasti) = vapourIn;
    (c.vertical ? m.Ttrubo : m.Tplasto) = vapourOut;
    (c.vertical ? m.Tplasti : m.Ttrubi) = coolantIn;
    (c.vertical ? m.Tplasto : m.Ttrubo) = coolantOut;
    k.FyzVlast();

    const double area = static_cast<double>(m.Ntrub) * 3.1415 * m.Dtrubo * m.L;
    const double Q = c.heatFlux * area;
    const double latent = std::max(1e5, (c.vertical ? m.dHTr : m.dHPl).toDouble());
    vapour.m(decimals(Q / latent, 4));
    (c.vertical ? m.Pl() : m.Tr()).m(decimals(Q / (4180.0 * (coolantOut - coolantIn)), 3));
    m.Q = decimals(Q, -2);
    m.Plocha = area;
    streamTypesAsAPress();
}

//! The inputs of one solve: a configuration and, for a choice of unknowns other than the file's,
//! the quantities it starts from and the choice.
struct Inputs {
    const Configuration* configuration;
    std::optional<MainQuantities> start;
    morvtest::UnknownFlags choice{};
};

void loadInputs(const Inputs& in) {
    loadConfiguration(*in.configuration);
    if (testing::Test::HasFatalFailure() || !in.start) return;
    in.start->restore();
    morvtest::chooseUnknowns(he(), in.choice);
    streamTypesAsAPress();
}

std::string describe(const Inputs& in) {
    std::string s = describe(*in.configuration) + ", unknowns ";
    for (int16_t i = 0; i <= 7; ++i)
        if (he().IPOM(i) == 1) s += std::to_string(i);
    return s;
}

//! The result in the boxes of the window and read back from them, as the next press of the
//! calculation reads it: the area of the tube length, each main quantity and the tube length
//! rounded as the window shows them (the duty in kW), and the stream types of the temperatures.
void resultAsTheWindowShowsIt() {
    morv::TARMST& m = he();
    tovi::Tovi& t = program().Prevodnik();
    auto shown = [&](const Variant& x) { return platform::regionalNumber(t.RoundX(x).toString()); };
    m.Plocha =
        static_cast<double>(m.Ntrub) * 3.1415 * static_cast<double>(m.Dtrubo) * static_cast<double>(m.L);
    m.Tr().m(static_cast<float>(shown(Variant(m.Tr().m()))));
    m.Pl().m(static_cast<float>(shown(Variant(m.Pl().m()))));
    for (morv::Single* T : {&m.Ttrubi, &m.Tplasti, &m.Ttrubo, &m.Tplasto})
        *T = static_cast<float>(shown(Variant(static_cast<float>(*T))));
    // The duty shows in kW.
    m.Q = static_cast<double>(static_cast<float>(shown(Variant(static_cast<float>(m.Q) / 1000.0)))) * 1000.0;
    m.Plocha = static_cast<float>(shown(Variant(static_cast<float>(m.Plocha))));
    m.L = static_cast<float>(shown(Variant(static_cast<float>(m.L))));
    streamTypesAsAPress();
}

//! Where a result says that the equations do not fix one of its unknowns, which then may differ
//! between two solves of the same inputs. No result says so yet.
bool unknownNotFixed(const morv::DesignSolveResult&) {
    return false;
}

//! True when the unknowns of b are those of a: flows, duty and area within 0.1 %,
//! temperatures within 0.1 K.
bool sameDesign(const MainQuantities& a, const MainQuantities& b, const std::array<int16_t, 8>& unknown) {
    for (int i = 0; i <= 7; ++i) {
        if (!unknown[size_t(i)]) continue;
        const bool temperature = i >= 2 && i <= 5;
        const double off = std::fabs(a[i] - b[i]);
        if (temperature ? off > 0.1 : off > 1e-3 * std::fabs(a[i])) return false;
    }
    return true;
}

//! The three solves of one set of inputs.
enum Pass { firstPress, pressAgain, loadedAnew };
constexpr const char* passNames[3] = {"first press", "again from its result", "loaded anew"};

//! What the sweep found.
struct Tally {
    int configurations = 0;
    int solves = 0;
    int converged = 0;
    std::map<std::string, std::array<int, 3>> breaches; //!< by condition, by pass
    int lost = 0;                                       //!< converged first, not again from the result
    int notReproduced = 0;                              //!< loaded anew, not the same design
    //! The first two examples of each kind of fault.
    std::map<std::string, std::vector<std::string>> examples;

    int breachCount() const {
        int n = 0;
        for (const auto& [condition, count] : breaches)
            n += count[0] + count[1] + count[2];
        return n;
    }
    void example(const std::string& kind, const std::string& text) {
        if (examples[kind].size() < 2) examples[kind].push_back(text);
    }
    std::string summary() const {
        std::ostringstream s;
        s << "Physical design sweep: " << configurations << " configurations, " << solves << " solves, "
          << converged << " converged, " << breachCount() << " breaches (by the first press / again / anew:";
        for (const auto& [condition, count] : breaches)
            s << " " << condition << " " << count[0] << "/" << count[1] << "/" << count[2] << ";";
        s << "), " << lost << " designs lost, " << notReproduced << " not reproduced on a new load";
        return s.str();
    }
};

class PhysicalDesignSweep : public morvtest::BuiltDatabase {
protected:
    //! One design solve of the model as it stands: its result, none when it raised.
    std::optional<morv::DesignSolveResult> solve(Tally& t) {
        ++t.solves;
        try {
            const morv::DesignSolveResult r = morv::designSolve(program());
            if (r.converged()) ++t.converged;
            return r;
        } catch (const platform::RunTimeError&) {
            return std::nullopt;
        }
    }

    //! The checker on a converged result; a breach is counted and kept as an example.
    void check(Tally& t, const std::string& where, Pass pass) {
        const std::string breach = physicalBreach();
        if (breach.empty()) return;
        const std::string condition = conditionOf(breach);
        ++t.breaches[condition][pass];
        t.example(condition, where + ", " + passNames[pass] + ": " + breach);
    }

    //! The inputs solved, solved again from the result as the window shows it, and solved after
    //! loading them anew; returns the first solve's result quantities when it converged.
    std::optional<MainQuantities> sweepInputs(Tally& t, const Inputs& in) {
        loadInputs(in);
        if (HasFatalFailure()) return std::nullopt;
        const std::string where = describe(in);
        std::array<int16_t, 8> unknown{};
        for (int16_t i = 0; i <= 7; ++i)
            unknown[size_t(i)] = he().IPOM(i);

        const std::optional<morv::DesignSolveResult> first = solve(t);
        if (!first || !first->converged()) return std::nullopt;
        const MainQuantities design = MainQuantities::now();
        check(t, where, firstPress);

        resultAsTheWindowShowsIt();
        const std::optional<morv::DesignSolveResult> again = solve(t);
        if (again && again->converged()) {
            check(t, where, pressAgain);
        } else {
            ++t.lost;
            t.example("lost", where + ": lost, converged first but not again from its result" +
                                  (again ? ", status ID " + again->ID.toString() + ", residual " +
                                               std::to_string(again->residual)
                                         : std::string(", a run-time error")));
        }

        loadInputs(in);
        if (HasFatalFailure()) return std::nullopt;
        const std::optional<morv::DesignSolveResult> anew = solve(t);
        if (anew && anew->converged()) {
            check(t, where, loadedAnew);
            if (!unknownNotFixed(*anew) && !sameDesign(design, MainQuantities::now(), unknown)) {
                ++t.notReproduced;
                t.example("not reproduced", where + ": loaded anew, another design");
            }
        } else {
            ++t.notReproduced;
            t.example("not reproduced", where + ": loaded anew, no solution");
        }
        return design;
    }
};

// Every result the design solve calls converged is a physical design, whatever the construction,
// the condensing substance, the pressure, the inerts, the method and the choice of unknowns; a
// design found stays found when the calculation is pressed again on its result; the same inputs
// loaded anew give the same design.
TEST_F(PhysicalDesignSweep, EveryConvergedDesignIsPhysical) {
    boxes->allowUnscripted(true);
    const std::vector<Configuration> all = configurations(sweepSize());
    const std::vector<morvtest::UnknownFlags> choices = morvtest::everyChoiceOfUnknowns();
    Tally t;
    for (size_t n = 0; n < all.size(); n += sanitizedThinning) {
        ++t.configurations;
        // The file's unknowns from the estimates; every other choice from the quantities the
        // file's choice solved, or from the estimates when it found no solution.
        Inputs file{&all[n], std::nullopt, {}};
        std::optional<MainQuantities> start = sweepInputs(t, file);
        if (HasFatalFailure()) return;
        if (!start) {
            loadInputs(file);
            start = MainQuantities::now();
        }
        for (const morvtest::UnknownFlags& choice : choices) {
            sweepInputs(t, Inputs{&all[n], start, choice});
            if (HasFatalFailure()) return;
        }
    }
    std::cout << t.summary() << "\n";
    for (const auto& [kind, lines] : t.examples)
        for (const std::string& line : lines)
            std::cout << "  " << line << "\n";
    EXPECT_EQ(t.breachCount(), 0) << t.summary();
    EXPECT_EQ(t.lost, 0) << t.summary();
    EXPECT_EQ(t.notReproduced, 0) << t.summary();
}

//! A condition of the checker and a change of the solved sample that breaks it alone.
struct BrokenCondition {
    const char* condition; //!< "" none
    void (*change)(morv::TARMST&);
};

void PrintTo(const BrokenCondition& c, std::ostream* os) {
    *os << (*c.condition ? c.condition : "none");
}

class Checker : public morvtest::BuiltDatabase, public ::testing::WithParamInterface<BrokenCondition> {};

// The checker names the condition that the solved sample breaks after one change of its fields
// or its vector (methanol condensing in the shell from 64.7 C, at its dew point, to 60 C,
// water heated in the tubes from 20 C to 30 C), and none without a change.
TEST_P(Checker, NamesTheConditionBroken) {
    boxes->allowUnscripted(true);
    ASSERT_EQ(morv::loadTask(program(), morvtest::sampleTaskPath(morvtest::sampleTask)), 0);
    ASSERT_TRUE(morv::designSolve(program()).converged());
    ASSERT_EQ(physicalBreach(), "");
    GetParam().change(he());
    const std::string breach = physicalBreach();
    EXPECT_EQ(conditionOf(breach), GetParam().condition) << breach;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, Checker,
    ::testing::Values(
        BrokenCondition{"", [](morv::TARMST&) {}},
        BrokenCondition{"residual", [](morv::TARMST& m) { m.xx(1, Variant(1.01 * m.xx(1).toDouble())); }},
        BrokenCondition{"flow", [](morv::TARMST& m) { m.Pl().m(0.0002); }},
        BrokenCondition{"duty", [](morv::TARMST& m) { m.Q = 0.0; }},
        BrokenCondition{"area", [](morv::TARMST& m) { m.Plocha = 0.019; }},
        BrokenCondition{"length", [](morv::TARMST& m) { m.L = 0.049; }},
        BrokenCondition{"stream types", [](morv::TARMST& m) { m.Ttrubo = m.Ttrubi - 1.0; }},
        BrokenCondition{"dew point", [](morv::TARMST& m) { m.Tplasti = m.TrbP.toDouble() - 0.01; }},
        BrokenCondition{"coolant inlet",
                        [](morv::TARMST& m) {
                            m.Ttrubi = m.Tplasti;
                            m.Ttrubo = m.Tplasti + 1.0;
                        }},
        BrokenCondition{"coolant outlet", [](morv::TARMST& m) { m.Ttrubo = m.Tplasti + 0.01; }},
        BrokenCondition{"melting", [](morv::TARMST& m) { m.Ttrubi = -0.01; }},
        BrokenCondition{"melting", [](morv::TARMST& m) { m.Tplasto = -98.0; }}),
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
