#include "KWELARdll/model/Smes.h"

#include "FixtureDb.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using platform::Variant;
using platform::VArray;

// Methane and nitrogen: molar mass [kg/mol], critical temperature [K], critical pressure [Pa],
// critical volume [m3/mol], acentric factor.
struct Database {
    testsupport::TempDir dir;
    std::string path;

    Database() {
        kwelartest::FixtureDb db;
        db.add(2).point(1, 0.016043f).point(2, 190.6f).point(3, 4.599e6f).point(4, 9.86e-5f).point(5, 0.012f);
        db.add(3)
            .point(1, 0.028013f)
            .point(2, 126.2f)
            .point(3, 3.3958e6f)
            .point(4, 8.95e-5f)
            .point(5, 0.0372f);
        path = db.write(dir.path());
    }
};

const std::string& databasePath() {
    static Database db;
    return db.path;
}

//! Pressures a calculated case goes round: twice the values the mixture keeps, so that none of
//! them is still kept when it comes round again.
constexpr int calculatedPressures = 2 * kwelar::KeptPropertyValues;

// Real-gas density of the 70 : 30 mixture at 320 K and about 4 MPa, as the condenser model asks
// for it at every residual evaluation (error mode -1): Lee-Kesler or Redlich-Kwong. Calculated:
// the pressure goes round `calculatedPressures` values 0.1 % apart. Kept: every call at 4 MPa,
// the Lee-Kesler density kept from the first.
void BM_RROGW(benchmark::State& state, bool redlich, bool kept = false) {
    kwelar::Smes s;
    kwelartest::pointAt(s, databasePath());
    s.DefSlozky({2, 3});
    s.ChyboveHlasky(-1);
    s.Redlich(redlich);
    VArray r(0, 21);
    r(1) = Variant(0.7);
    r(2) = Variant(0.3);
    const Variant T(320.0);
    std::array<Variant, calculatedPressures> p;
    for (int k = 0; k < calculatedPressures; ++k)
        p[k] = Variant(4e6 * (1.0 + (kept ? 0 : k) / 1000.0));
    unsigned k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.RROGW(T, p[k++ % calculatedPressures], r));
}

BENCHMARK_CAPTURE(BM_RROGW, LeeKesler, false);
BENCHMARK_CAPTURE(BM_RROGW, RedlichKwong, true);
BENCHMARK_CAPTURE(BM_RROGW, LeeKeslerKept, false, true);

} // namespace
