// The reading of an entry box's text, as Enter, the transfer into the model and the checks
// read it: plain numbers, and numbers with a unit converted into the box's unit (m).

#include "MORV/window/UnitEntry.h"
#include "Platform/Regional.h"
#include "ToviC/Tovi.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

void readBoxTexts(benchmark::State& state, const std::array<const char*, 6>& texts) {
    platform::DecimalSeparatorScope scope('.');
    tovi::Tovi::setUserFileFolder("/nonexistent/");
    tovi::Tovi t;
    for (auto _ : state)
        for (const char* text : texts)
            benchmark::DoNotOptimize(morv::readBoxText(text, morv::lengthBox, t));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

void BM_BoxTextPlainNumbers(benchmark::State& state) {
    readBoxTexts(state, {"26.78", "0.2", "85", "1.5E-3", "-0.002", "2200"});
}
BENCHMARK(BM_BoxTextPlainNumbers);

void BM_BoxTextWithUnits(benchmark::State& state) {
    readBoxTexts(state, {"3600 mm", "85 cm", "2 km", "2200 mm", "1 ft", "200000 nm"});
}
BENCHMARK(BM_BoxTextWithUnits);

// A temperature typed in degrees Fahrenheit, converted with its offset into the box's °C.
void BM_BoxTextFahrenheit(benchmark::State& state) {
    platform::DecimalSeparatorScope scope('.');
    tovi::Tovi::setUserFileFolder("/nonexistent/");
    tovi::Tovi t;
    for (auto _ : state)
        benchmark::DoNotOptimize(morv::readBoxText("85 F", morv::temperatureBox, t));
}
BENCHMARK(BM_BoxTextFahrenheit);

// A number with a unit of the given length, m*m/m*m/...: the reading grows with the text.
void BM_BoxTextWithALongUnit(benchmark::State& state) {
    tovi::Tovi::setUserFileFolder("/nonexistent/");
    tovi::Tovi t;
    std::string text = "5 m";
    while (text.size() < static_cast<size_t>(state.range(0)))
        text += "*m/m";
    for (auto _ : state)
        benchmark::DoNotOptimize(morv::readBoxText(text, morv::lengthBox, t));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BoxTextWithALongUnit)->Arg(100)->Arg(10000);

} // namespace
