#include "Exchangers.h"
#include "FixtureProperties.h"
#include "TestSupport.h"

#include "MORV/model/ProgramState.h"
#include "MORV/model/TARMMORV.h"
#include "Platform/RunTimeError.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using morv::program;
using morv::resetProgram;
using morvtest::FixtureProperties;

namespace {

//! The value a single-precision field holds after storing x.
double f32(double x) {
    return static_cast<float>(x);
}

// Condensate of the fixture (water near 100 °C) as the single-precision fields hold it.
const double rho = 958.0;        // [kg/m3]
const double mu = f32(2.82e-4);  // [Pa.s]
const double lambda = f32(0.68); // [W/m/K]
const double cp = 4216.0;        // [J/kg/K]
const double hfg = 2.257e6;      // [J/kg]
const double Pr = f32(mu * cp / lambda);
const double g = 9.80665; // [m/s2]
const double pi = 3.1415; // the model's pi

//! Rohsenow's modified latent heat with a saturated inlet: h'fg = hfg + 0.68 cp (Tsat - Tw).
double rohsenow(double Tsat, double Tw) {
    return hfg + 0.68 * cp * (Tsat - Tw);
}

//! Nusselt's film theory, loading form: alpha = C (lambda³ rho² g / (mu Gamma))^0.3333, with C
//! 0.926 on a vertical tube (Gamma per perimeter) and 0.955 on a horizontal one (Gamma per
//! length) (Sinnott, Coulson & Richardson's Chemical Engineering vol. 6, condensation outside
//! and inside tubes; the model writes 1/3 as 0.3333).
double nusseltLoading(double C, double Gamma) {
    return C * std::pow(std::pow(lambda, 3) * rho * rho * g / (mu * Gamma), 0.3333);
}

//! Nusselt's film theory, temperature-difference form: alpha = C (lambda³ rho² g h'fg /
//! (mu l dT))^0.25, C = 0.725 on a horizontal tube of diameter l, 1.13 (McAdams' value for a
//! rippled film) on a vertical tube of length l.
double nusseltDifference(double C, double hfgMod, double l, double dT) {
    return C * std::pow(std::pow(lambda, 3) * rho * rho * g * hfgMod / (mu * l * dT), 0.25);
}

//! The same in dimensionless form: Nu_l = C (Ga Pr K)^0.25 with the Galilei (Archimedes)
//! number Ga = (rho - rho_v) / rho g l³ rho² / mu² and K = h'fg / (cp dT); alpha = Nu_l lambda / l.
double nusseltDimensionless(double C, double gravity, double rhoV, double hfgMod, double l, double dT) {
    const double Ga = (rho - rhoV) / rho * gravity * l * l * l * rho * rho / (mu * mu);
    return C * std::pow(Ga * Pr * hfgMod / (cp * dT), 0.25) * lambda / l;
}

//! Film on a vertical tube of length l: Nusselt's form with McAdams' 1.13 up to
//! Z = lambda³ rho² g h'fg / (mu l dT) = 1e15, above it the turbulent film 0.068 Z^(1/3)
//! (the model writes 1/3 as 0.33333).
double verticalFilm(double hfgMod, double l, double dT) {
    const double Z = std::pow(lambda, 3) * rho * rho * g * hfgMod / (mu * l * dT);
    return Z < 1e15 ? 1.13 * std::pow(Z, 0.25) : 0.068 * std::pow(Z, 0.33333);
}

// Every test starts and ends with a fresh program state; the program's condensation model
// works on the program's exchanger model, whose streams take their properties from fixtures.
class Condensation : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        k().he(program().VymenikRef());
        he().Tr().properties(tube);
        he().Pl().properties(shell);
    }
    void TearDown() override { resetProgram(); }

    static morv::TARMMORV& k() { return program().Kondenzator(); }
    static morv::TARMST& he() { return program().Vymenik(); }

    std::shared_ptr<FixtureProperties> tube = std::make_shared<FixtureProperties>();
    std::shared_ptr<FixtureProperties> shell = std::make_shared<FixtureProperties>();
};

// ---- Inside the tubes ----------------------------------------------------------------------

// Steam at 100 °C condensing in 100 tubes of 21 mm, 3 m long, cooling water outside at a mean
// 30 °C; the wall estimate from the previous coefficient 5000 W/m2/K lies near 86.67 °C.
class InTubes : public Condensation {
protected:
    void SetUp() override {
        Condensation::SetUp();
        morv::TARMST& m = he();
        m.TrubKap = false;
        m.PlastKap = true;
        m.Natok = 1;
        m.Dtrubi = 0.021;
        m.Dtrubo = 0.025;
        m.L = 3.0;
        m.Ntrub = 100;
        m.Chod = 1;
        m.xx(1, 0.5);
        m.xx(3, 100.0);
        m.xx(5, 100.0);
        m.xx(4, 20.0);
        m.xx(6, 40.0);
        m.TrTyp = -1;
        m.Kprostup = 800.0;
        m.Alfai = 5000.0;
        m.Zneci = 0.0;
        m.Ttrubstr = 100.0;
        m.TkTr = 100.0; // condensing at its dew point
        m.TrbT = 100.0;
        m.HustTr = 0.6;
    }
    //! Runs the tube side from the seeded previous coefficient.
    void run() {
        he().Alfai = 5000.0;
        k().PrestupTrubky();
    }
    double wall() const { return he().Twi.toDouble(); }
    //! Loading of the wetted perimeter [kg/s/m] of the tubes of one pass.
    double loading() const { return he().xx(1).toDouble() / (f32(0.021) * pi * 100.0) * he().Chod; }
};

TEST_F(InTubes, PropertiesAreTakenAtTheWallTheMeanTemperatureAndTheDewPointInOrder) {
    run();
    const double F = f32(-800.0 * f32(0.025) / f32(0.021));
    EXPECT_NEAR(wall(), 100.0 + F * (1.0 / 5000.0) * 70.0, 1e-12);
    const double Tw = wall() + 273.15;
    const std::vector<std::string> expected = {"ETAG", "ROLW", "CPLW", "ETAL", "ALAL",
                                               "CPLW", "ETAL", "ALAL", "DHVW"};
    ASSERT_EQ(tube->members(), expected);
    const double temperatures[] = {Tw, 373.15, 373.15, 373.15, 373.15, Tw, Tw, Tw, 373.15};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(tube->calls[i].T, temperatures[i]) << i;
    EXPECT_TRUE(shell->calls.empty());
}

TEST_F(InTubes, CondensateFieldsHoldItsPropertiesAndNumbers) {
    run();
    const double dT = 100.0 - wall();
    EXPECT_EQ(static_cast<double>(k().Hustko), rho);
    EXPECT_EQ(static_cast<double>(k().Cpko), cp);
    EXPECT_EQ(static_cast<double>(k().Viskko), mu);
    EXPECT_EQ(static_cast<double>(k().Vodko), lambda);
    EXPECT_EQ(static_cast<double>(k().Prko), Pr);
    EXPECT_EQ(he().ViskwTr.toDouble(), 1.2e-5);
    EXPECT_NEAR(k().dHvkor, rohsenow(100.0, wall()), 0.5);
    const double Ar = (rho - 0.6) / rho * g * 27.0 * rho * rho / (mu * mu);
    EXPECT_NEAR(k().Ar / Ar, 1.0, 1e-6);
    EXPECT_NEAR(k().K32 / (rohsenow(100.0, wall()) / (cp * dT)), 1.0, 1e-6);
    EXPECT_NEAR(k().Reko / (loading() / mu), 1.0, 1e-6);
}

struct FilmCase {
    const char* name;
    int16_t method;
};
void PrintTo(const FilmCase& c, std::ostream* os) {
    testsupport::printFields(c, os);
}

class VerticalTubes : public InTubes, public ::testing::WithParamInterface<FilmCase> {};

TEST_P(VerticalTubes, FollowNusseltsFilmTheory) {
    const int16_t method = GetParam().method;
    k().MetodaP = method;
    run();
    const double dT = 100.0 - wall();
    const double hfgMod = rohsenow(100.0, wall());
    double expected = 0.0;
    if (method == 1) expected = nusseltLoading(0.926, loading());
    if (method == 2) expected = verticalFilm(hfgMod, 3.0, dT);
    if (method == 3) expected = nusseltDimensionless(1.13, g, 0.6, hfgMod, 3.0, dT);
    ASSERT_LT(std::pow(lambda, 3) * rho * rho * g * hfgMod / (mu * 3.0 * dT), 1e15);
    EXPECT_NEAR(he().Alfai.toDouble() / expected, 1.0, 1e-6);
    EXPECT_NEAR(he().NuT.toDouble() / (expected * f32(0.021) / lambda), 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Methods, VerticalTubes,
                         ::testing::Values(FilmCase{"Loading", 1}, FilmCase{"TemperatureDifference", 2},
                                           FilmCase{"Dimensionless", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InTubes, DimensionlessFormEqualsTheTemperatureDifferenceFormWithoutVapourDensity) {
    // Ga Pr K = rho² g l³ r / (mu lambda dT) makes both forms one formula when rho_v = 0.
    he().HustTr = 0.0;
    k().MetodaP = 2;
    run();
    const double byDifference = he().Alfai.toDouble();
    k().MetodaP = 3;
    run();
    EXPECT_NEAR(he().Alfai.toDouble() / byDifference, 1.0, 1e-6);
}

TEST_F(InTubes, VerticalLoadingFollowsTheTrialFlowAndThePasses) {
    k().MetodaP = 1;
    run();
    const double alfa = he().Alfai.toDouble();
    const float reko = k().Reko;
    // The stored flow holds only the estimate while the flow is an unknown.
    he().Tr().m(7.0);
    he().Ttrubi = 50.0;
    run();
    EXPECT_EQ(he().Alfai.toDouble(), alfa);
    EXPECT_EQ(static_cast<float>(k().Reko), reko);
    // Eight times the trial flow, twice the film's Reynolds number to the power 1/3.
    he().xx(1, 4.0);
    run();
    EXPECT_NEAR(k().Reko / (8.0 * reko), 1.0, 1e-6);
    EXPECT_NEAR(he().Alfai.toDouble() / (alfa * std::pow(0.125, 0.3333)), 1.0, 1e-6);
    he().xx(1, 0.5);
    // Two passes: half the tubes carry the flow, twice the loading.
    he().Chod = 2;
    run();
    EXPECT_NEAR(k().Reko / (2.0 * reko), 1.0, 1e-6);
    EXPECT_NEAR(he().Alfai.toDouble() / (alfa * std::pow(0.5, 0.3333)), 1.0, 1e-6);
}

TEST_F(InTubes, WallAboveTheDewPointTakesK32AsOneAndThreeKelvinInMethodTwo) {
    he().TrTyp = 1;
    k().MetodaP = 2;
    run();
    ASSERT_GT(wall(), 100.0);
    EXPECT_EQ(static_cast<float>(k().K32), 1.0f);
    // With 3 K the film is past Z = 1e15, in its turbulent form.
    const double hfgMod = rohsenow(100.0, wall());
    ASSERT_GT(std::pow(lambda, 3) * rho * rho * g * hfgMod / (mu * 3.0 * 3.0), 1e15);
    EXPECT_NEAR(he().Alfai.toDouble() / verticalFilm(hfgMod, 3.0, 3.0), 1.0, 1e-6);
}

TEST_F(InTubes, HorizontalTubesFollowTheRegimeOfTheFilmReynoldsNumber) {
    he().Natok = 0;
    // Regime limits of the in-tube correlation with nu_l = mu / rho, nu_v = mu_v(wall) / rho_v.
    const double d = f32(0.021);
    const double nuL = mu / rho;
    const double nuV = 1.2e-5 / 0.6;
    const double X = 500.0 * std::pow(d * d * d * g / (nuL * nuL), 0.25) * std::pow(0.6 / rho, 0.4) *
                     std::pow(nuL / nuV, 0.12);
    const double Y = 10000.0 * std::sqrt(0.6 / rho);
    const double D = std::pow(0.95, 1.5);
    const double common = std::pow(Pr, 0.4) * std::pow(rho / 0.6, 0.4);
    for (const double flow : {0.05, 0.5, 5.0}) {
        he().xx(1, flow);
        const double Re = f32(4.0 * loading() / mu);
        double expected = 1946.0; // coefficient [W/m2/K] at or below Y
        if (Y < Re && Re < X)
            expected = 0.0138 * std::pow(X, 0.7) * std::pow(Re, 0.1) * common * std::pow(nuV / nuL, 0.12) /
                       D * lambda / d;
        else if (Re > X)
            expected = 0.0138 * std::pow(Re, 0.8) * common * std::pow(nuV / nuL, 0.1) / D * lambda / d;
        // The methods 1 to 3 do not apply to horizontal tubes.
        for (const int16_t method : {1, 2, 3}) {
            k().MetodaP = method;
            run();
            EXPECT_EQ(static_cast<double>(k().Reko), Re);
            EXPECT_NEAR(he().Alfai.toDouble() / expected, 1.0, 1e-9) << flow << " " << method;
        }
    }
    // The three flows fall into the three regimes.
    EXPECT_LT(f32(4.0 * 0.05 / (d * pi * 100.0) / mu), Y);
    EXPECT_GT(f32(4.0 * 5.0 / (d * pi * 100.0) / mu), X);
}

TEST_F(InTubes, MethodFourOfTheProgramTakesTheFixedCoefficient) {
    he().AlfaiK = 4321.5;
    for (const int16_t layout : {0, 1}) {
        he().Natok = layout;
        k().MetodaP = 4;
        k().Reko = 123.0;
        k().Hustko = 0.0;
        run();
        EXPECT_EQ(he().Alfai.toDouble(), 4321.5);
        EXPECT_NEAR(he().NuT.toDouble(), 4321.5 * f32(0.021) / lambda, 1e-12);
        // The condensate is still evaluated, the film Reynolds number is not.
        EXPECT_EQ(static_cast<double>(k().Hustko), rho);
        EXPECT_GT(k().K32, 0.0f);
        EXPECT_EQ(static_cast<float>(k().Reko), 123.0f);
    }
}

TEST_F(InTubes, LiquidInTheTubesIsLeftToTheSinglePhaseMethod) {
    he().TrubKap = true;
    he().ReT = 1e5;
    he().PrT = 5.0;
    he().dL = 0.007;
    he().ViskTr = 1e-3;
    he().VodTr = 0.6;
    run();
    EXPECT_EQ(tube->members(), std::vector<std::string>{"ETAL"});
    EXPECT_EQ(static_cast<float>(k().Hustko), 0.0f);
    EXPECT_EQ(static_cast<float>(k().dHvkor), 0.0f);
    EXPECT_NEAR(he().Alfai.toDouble(), he().NuT.toDouble() * 0.6 / f32(0.021), 1e-9);
}

TEST_F(InTubes, ErrorsReachTheCaller) {
    morv::TARMMORV alone;
    EXPECT_RUNTIME_ERROR(alone.PrestupTrubky(), platform::err::ObjectNotSet);
    // Wall at the dew point: K32 divides by a zero difference.
    he().xx(4, 100.0);
    he().xx(6, 100.0);
    EXPECT_RUNTIME_ERROR(run(), platform::err::DivisionByZero);
    he().xx(4, 20.0);
    he().xx(6, 40.0);
    he().Natok = 0;
    he().HustTr = 0.0;
    EXPECT_RUNTIME_ERROR(run(), platform::err::DivisionByZero);
}

// ---- On the tube bundle --------------------------------------------------------------------

// Steam at 100 °C condensing on a bundle of 100 tubes of 25 mm, 3 m long, baffles every
// 0.5 m (5 baffles), cooling water in the tubes at a mean 30 °C; the wall estimate from the
// previous coefficient 8000 W/m2/K lies at 93 °C.
class OnBundle : public Condensation {
protected:
    void SetUp() override {
        Condensation::SetUp();
        morv::TARMST& m = he();
        m.TrubKap = true;
        m.PlastKap = false;
        m.Natok = 0;
        m.Dtrubo = 0.025;
        m.Dplast = 0.5;
        m.L = 3.0;
        m.dPrep = 0.5;
        m.Ntrub = 100;
        m.NstredL = 1.0;
        m.sL = 0.03125;
        m.sT = 0.03125;
        m.xx(2, 0.05);
        m.Tsi = 30.0;
        m.Tso = 100.0;
        m.PlTyp = -1;
        m.Kprostup = 800.0;
        m.Zneco = 0.0;
        m.Tplaststr = 100.0;
        m.TkPl = 100.0; // condensing at its dew point
        m.xx(4, 100.0);
        m.TrbP = 100.0;
        m.HustPl = 0.6;
        m.vplaststr = 1.0;
    }
    void run() {
        he().Alfao = 8000.0;
        k().PrestupPlast();
    }
    double wall() const { return he().Two.toDouble(); }
    double alfa() const { return he().Alfao.toDouble(); }
    double nu() const { return he().NuP.toDouble(); }
    //! Loading per tube length [kg/s/m] with nb baffles.
    double horizontalLoading(double nb) const { return he().xx(2).toDouble() / 3.0 / 100.0 * nb; }
    //! Onset of waves: Re_kr = 0.6 ((rho g rho / mu²) (sigma / (g (rho - rho_v)))^1.5)^(2/11).
    double waveOnset(double rhoV) const {
        return 0.6 *
               std::pow(rho * g * rho / (mu * mu) * std::pow(0.0589 / g / (rho - rhoV), 1.5), 2.0 / 11.0);
    }
};

TEST_F(OnBundle, PropertiesAreTakenAtTheWallTheMeanTemperatureAndTheDewPointInOrder) {
    run();
    EXPECT_NEAR(wall(), 100.0 - 800.0 / 8000.0 * 70.0, 1e-12);
    const double Tw = wall() + 273.15;
    std::vector<std::string> expected = {"ETAG", "ROLW", "CPLW", "ETAL", "ALAL",
                                         "CPLW", "ETAL", "ALAL", "DHVW", "SIGMA"};
    ASSERT_EQ(shell->members(), expected);
    const double temperatures[] = {Tw, 373.15, 373.15, 373.15, 373.15, Tw, Tw, Tw, 373.15, 373.15};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(shell->calls[i].T, temperatures[i]) << i;
    // Within the vapour-velocity band the expansion coefficient is read before the surface tension.
    he().HustPl = 5.0;
    he().vplaststr = 100.0;
    shell->calls.clear();
    run();
    expected.insert(expected.end() - 1, "ObjRozL");
    EXPECT_EQ(shell->members(), expected);
    EXPECT_TRUE(tube->calls.empty());
}

TEST_F(OnBundle, ArchimedesNumberUsesItsOwnGravityAndTheTubeDiameter) {
    run();
    const double d = f32(0.025);
    const double Ar = (rho - 0.6) / rho * 9.806 * d * d * d * rho * rho / (mu * mu);
    EXPECT_NEAR(k().Ar / Ar, 1.0, 1e-6);
    EXPECT_NEAR(k().dHvkor, rohsenow(100.0, wall()), 0.5);
    EXPECT_NEAR(k().K32 / (rohsenow(100.0, wall()) / (cp * 7.0)), 1.0, 1e-6);
}

class HorizontalBundle : public OnBundle, public ::testing::WithParamInterface<FilmCase> {};

TEST_P(HorizontalBundle, FollowsNusseltsFilmTheoryAndItsRowRule) {
    const int16_t method = GetParam().method;
    k().MetodaP = method;
    const double d = f32(0.025);
    const double hfgMod = rohsenow(100.0, 93.0);
    double single = 0.0; // coefficient of one tube
    if (method == 1) single = nusseltLoading(0.955, horizontalLoading(5.0));
    if (method == 2) single = nusseltDifference(0.725, hfgMod, d, 7.0);
    if (method == 3) single = nusseltDimensionless(0.724, 9.806, 0.6, hfgMod, d, 7.0);
    ASSERT_LT(horizontalLoading(5.0) / mu, waveOnset(0.6));
    // Nusselt's rule for N rows in a column: alpha_N = alpha_1 N^-1/4.
    for (const double rows : {1.0, 5.0, 16.0}) {
        he().NstredL = rows;
        run();
        const double expected = single * std::pow(rows, -0.25);
        EXPECT_NEAR(alfa() / expected, 1.0, 1e-6) << rows;
        EXPECT_NEAR(nu() / (expected * d / lambda), 1.0, 1e-6) << rows;
        EXPECT_EQ(static_cast<float>(k().Nuko), static_cast<float>(nu()));
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, HorizontalBundle,
                         ::testing::Values(FilmCase{"Loading", 1}, FilmCase{"TemperatureDifference", 2},
                                           FilmCase{"Dimensionless", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnBundle, SixteenRowsHalveTheCoefficient) {
    for (const int16_t method : {1, 2, 3}) {
        k().MetodaP = method;
        he().NstredL = 1.0;
        run();
        const double one = nu();
        he().NstredL = 16.0;
        run();
        EXPECT_NEAR(nu() / one, 0.5, 1e-12) << method;
    }
}

TEST_F(OnBundle, DimensionlessHorizontalFormDiffersFromTheDifferenceFormOnlyByItsConstants) {
    he().HustPl = 0.0;
    k().MetodaP = 2;
    run();
    const double byDifference = alfa();
    k().MetodaP = 3;
    run();
    EXPECT_NEAR(alfa() / byDifference, 0.724 / 0.725 * std::pow(9.806 / g, 0.25), 1e-6);
}

TEST_F(OnBundle, BafflesMultiplyTheLoadingOfAHorizontalBundle) {
    struct Baffles {
        double L, dPrep, nb;
    };
    // nb = Int(L / dPrep - 1) with the ratio in single precision, at least 1; a count held as
    // dPrep = -n is n at every length.
    for (const Baffles& b : {Baffles{3.0, 2.0, 1.0}, Baffles{3.0, 0.75, 3.0}, Baffles{3.0, 0.3, 9.0},
                             Baffles{3.0, -5.0, 5.0}, Baffles{0.3, -5.0, 5.0}, Baffles{3.0, -1.0, 1.0}}) {
        he().L = b.L;
        he().dPrep = b.dPrep;
        run();
        // The loading per tube length of the 3 m bundle, at the length L.
        EXPECT_NEAR(k().Reko / (horizontalLoading(b.nb) * 3.0 / b.L / mu), 1.0, 1e-6)
            << b.L << " " << b.dPrep;
    }
}

class VerticalBundle : public OnBundle, public ::testing::WithParamInterface<FilmCase> {};

TEST_P(VerticalBundle, FollowsNusseltsFilmTheoryWithoutRowRule) {
    const int16_t method = GetParam().method;
    he().Natok = 1;
    he().NstredL = 16.0;
    he().xx(2, 0.01);
    k().MetodaP = method;
    const double d = f32(0.025);
    const double Gamma = 0.01 / d / pi / 100.0; // loading of the tube perimeter [kg/s/m]
    const double hfgMod = rohsenow(100.0, 93.0);
    double expected = 0.0;
    if (method == 1) expected = nusseltLoading(0.926, Gamma);
    if (method == 2) expected = verticalFilm(hfgMod, 3.0, 7.0);
    if (method == 3) expected = nusseltDimensionless(1.13, 9.806, 0.6, hfgMod, 3.0, 7.0);
    ASSERT_LT(Gamma / mu, waveOnset(0.6));
    run();
    EXPECT_NEAR(alfa() / expected, 1.0, 1e-6);
    EXPECT_NEAR(nu() / (expected * d / lambda), 1.0, 1e-6);
    EXPECT_NEAR(k().Reko / (Gamma / mu), 1.0, 1e-6);
    // The Archimedes number is kept on the tube length.
    EXPECT_NEAR(k().Ar / ((rho - 0.6) / rho * 9.806 * 27.0 * rho * rho / (mu * mu)), 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Methods, VerticalBundle,
                         ::testing::Values(FilmCase{"Loading", 1}, FilmCase{"TemperatureDifference", 2},
                                           FilmCase{"Dimensionless", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnBundle, VapourVelocityRaisesTheCoefficientInsideItsBand) {
    // 33.2 (v² / (g D / 0.9) rho_v / rho_l)^0.08 (Gr Pr K32)^-0.128 with
    // Gr = beta g d³ rho² / mu² dT, for 400 < v rho_v < 6000 kg/m2/s; NuP keeps the film value.
    he().HustPl = 5.0;
    k().MetodaP = 2;
    const double d = f32(0.025);
    const double dT = 7.0;
    const double Gr = 7.5e-4 * g * d * d * d * rho * rho / (mu * mu) * dT;
    const double K32 = f32(rohsenow(100.0, 93.0) / (cp * dT));
    for (const double massVelocity : {400.0, 6000.0}) {
        he().vplaststr = massVelocity / 5.0;
        run();
        const double film = alfa();
        const double filmNu = nu();
        he().vplaststr = 100.0;
        run();
        const double expected = 33.2 * std::pow(100.0 * 100.0 / (g * f32(0.5) / 0.9) * 5.0 / rho, 0.08) *
                                std::pow(Gr * Pr * K32, -0.128);
        EXPECT_NEAR(alfa() / film, expected, 1e-6 * expected) << massVelocity;
        EXPECT_EQ(nu(), filmNu);
    }
}

TEST_F(OnBundle, VapourVelocityActsThroughNoFactorWhileTheWallIsAboveTheDewPoint) {
    // The cooled side heated (PlTyp 1) puts the wall at 107 °C, above the dew point: the group
    // Gr Pr K32 turns negative with methods 1 and 3, and its power has no value.
    he().HustPl = 5.0;
    he().PlTyp = 1;
    for (const int16_t method : {1, 3}) {
        k().MetodaP = method;
        he().vplaststr = 80.0; // 400 kg/m2/s, outside the band
        run();
        ASSERT_GT(wall(), 100.0);
        const double outside = alfa();
        he().vplaststr = 100.0;
        run();
        EXPECT_EQ(alfa(), outside) << method;
    }
    // Method 2 takes 3 K for the difference, so the group stays positive and the factor acts.
    k().MetodaP = 2;
    he().vplaststr = 80.0;
    run();
    const double outside = alfa();
    he().vplaststr = 100.0;
    run();
    const double d = f32(0.025);
    const double Gr = 7.5e-4 * g * d * d * d * rho * rho / (mu * mu) * 3.0;
    const double expected = 33.2 * std::pow(100.0 * 100.0 / (g * f32(0.5) / 0.9) * 5.0 / rho, 0.08) *
                            std::pow(Gr * Pr * 1.0, -0.128);
    EXPECT_NEAR(alfa() / outside, expected, 1e-6 * expected);
}

TEST_F(OnBundle, WavyFilmRaisesTheCoefficientAboveTheOnsetOfWaves) {
    k().MetodaP = 2; // independent of the loading
    run();
    const double smooth = alfa();
    const double smoothNu = nu();
    he().xx(2, 5.0);
    run();
    const double Re = horizontalLoading(5.0) / mu;
    ASSERT_GT(Re, waveOnset(0.6));
    // Kutateladze's factor of a wavy film, 0.8 Re^0.11; NuP keeps the smooth value.
    EXPECT_NEAR(alfa() / smooth, 0.8 * std::pow(Re, 0.11), 1e-6);
    EXPECT_EQ(nu(), smoothNu);
}

TEST_F(OnBundle, InertGasLowersTheCoefficientAlongItsCurveUpToItsCeiling) {
    struct Inert {
        float x;
        double factor;
    };
    // f = 0.0052881 / (x + 0.0058239) + 0.089245 above x = 0.001 (compared in single
    // precision), 0.15 above 0.1; the curve gives 0.86418 just above 0.001, 0.42343 at 0.01,
    // 0.18397 at 0.05 and 0.13922 at 0.1.
    const float justAbove = std::nextafter(0.001f, 1.0f);
    const Inert cases[] = {
        {0.0f, 1.0},
        {0.001f, 1.0},
        {justAbove, 0.0052881 / (static_cast<double>(justAbove) + 0.0058239) + 0.089245},
        {0.01f, 0.42343},
        {0.05f, 0.18397},
        {0.1f, 0.13922},
        {0.2f, 0.15},
    };
    k().MetodaP = 2;
    run();
    const double clean = alfa();
    const double cleanNu = nu();
    for (const Inert& c : cases) {
        k().Xinert = c.x;
        run();
        EXPECT_NEAR(alfa() / clean, c.factor, 1e-5) << c.x;
        EXPECT_NEAR(nu() / cleanNu, c.factor, 1e-5) << c.x;
    }
    k().Xinert = justAbove;
    run();
    EXPECT_NEAR(alfa() / clean, 0.86418, 1e-5);
    k().Xinert = 0.001f;
    run();
    EXPECT_EQ(alfa(), clean);
}

TEST_F(OnBundle, MethodFourTakesTheFixedCoefficientWithoutCorrections) {
    he().AlfaoK = 6543.5;
    he().HustPl = 5.0;
    he().vplaststr = 100.0;
    he().xx(2, 5.0);
    k().Xinert = 0.2f;
    for (const int16_t layout : {0, 1}) {
        he().Natok = layout;
        k().MetodaP = 4;
        k().Nuko = 0.0;
        run();
        EXPECT_EQ(alfa(), 6543.5);
        EXPECT_NEAR(nu(), 6543.5 * f32(0.025) / lambda, 1e-12);
        EXPECT_EQ(static_cast<float>(k().Nuko), static_cast<float>(nu()));
        EXPECT_NEAR(he().Mezer.toDouble(), 0.3717, 1e-7);
        EXPECT_GT(k().Reko, 0.0f);
        EXPECT_EQ(static_cast<int16_t>(k().MetodaP), 4);
    }
}

TEST_F(OnBundle, MethodAboveFourBecomesMethodThreeForGood) {
    k().MetodaP = 3;
    run();
    const double third = alfa();
    k().MetodaP = 5;
    run();
    EXPECT_EQ(static_cast<int16_t>(k().MetodaP), 3);
    EXPECT_EQ(alfa(), third);
}

TEST_F(OnBundle, LiquidInTheShellIsLeftToTheSinglePhaseMethod) {
    he().PlastKap = true;
    he().ReP = 1e4;
    he().PrP = 7.0;
    he().ViskPl = 1e-3;
    he().VodPl = 0.6;
    he().NstredL = 12.0;
    k().Nuko = 42.0;
    run();
    EXPECT_EQ(shell->members(), (std::vector<std::string>{"ETAL", "CPLW", "ALAL"}));
    EXPECT_EQ(static_cast<float>(k().Nuko), 42.0f);
    EXPECT_EQ(static_cast<float>(k().Hustko), 0.0f);
}

TEST_F(OnBundle, ErrorsReachTheCaller) {
    morv::TARMMORV alone;
    EXPECT_RUNTIME_ERROR(alone.PrestupPlast(), platform::err::ObjectNotSet);
    he().NstredL = 0.0;
    EXPECT_RUNTIME_ERROR(run(), platform::err::DivisionByZero);
    he().NstredL = 1.0;
    he().dPrep = 0.0;
    EXPECT_RUNTIME_ERROR(run(), platform::err::DivisionByZero);
    he().dPrep = 0.5;
    he().HustPl = rho;
    EXPECT_RUNTIME_ERROR(run(), platform::err::DivisionByZero);
    he().HustPl = 0.6;
    he().Tsi = 100.0;
    EXPECT_RUNTIME_ERROR(run(), platform::err::DivisionByZero);
}

// ---- Repeatability -------------------------------------------------------------------------

TEST_F(Condensation, FixedInputGivesBitIdenticalResultsOnRepeatedCalls) {
    // The horizontal steam condenser of the tests and benchmarks, with properties that vary
    // with the temperature.
    tube->etal = [](double T) { return 1e-3 * std::exp(1800.0 * (1.0 / T - 1.0 / 300.0)); };
    shell->etal = tube->etal;
    shell->rolw = [](double T) { return 1000.0 - 0.4 * (T - 290.0); };
    morv::TARMST& m = morvtest::horizontalSteamCondenser(tube, shell);

    const auto evaluate = [&] {
        m.Alfai = 3000.0;
        m.Alfao = 9000.0;
        k().PrestupTrubky();
        k().PrestupPlast();
        return std::vector<double>{m.Alfai.toDouble(),
                                   m.Alfao.toDouble(),
                                   m.NuT.toDouble(),
                                   m.NuP.toDouble(),
                                   m.Twi.toDouble(),
                                   m.Two.toDouble(),
                                   m.Mezer.toDouble(),
                                   k().Reko,
                                   k().Ar,
                                   k().K32,
                                   k().dHvkor,
                                   k().Nuko};
    };
    const std::vector<double> first = evaluate();
    for (int i = 0; i < 3; ++i) {
        const std::vector<double> again = evaluate();
        ASSERT_EQ(again.size(), first.size());
        EXPECT_EQ(std::memcmp(again.data(), first.data(), first.size() * sizeof(double)), 0) << i;
    }
}

// ---- The mixture object as the property source ---------------------------------------------

TEST(StreamProperties, StreamWithoutOwnSourceAsksItsMixtureObject) {
    morv::Proud stream;
    EXPECT_EQ(stream.properties().Nsloz().toLong(), stream.S().Nsloz().toLong());
    auto fixture = std::make_shared<FixtureProperties>();
    fixture->nsloz = 3;
    stream.properties(fixture);
    EXPECT_EQ(stream.properties().Nsloz().toLong(), 3);
    stream.properties(nullptr);
    EXPECT_EQ(stream.properties().Nsloz().toLong(), 0);
}

} // namespace
