// Whole casts against a null display and no pause, beside a baseline of the
// bare random draws the same casts need, measured in the same run.
#include "cast.h"
#include "headless.h"

#include <benchmark/benchmark.h>

namespace kestren {
namespace {

struct Headless {
    NullDisplay display;
    Reading reading{display};
    SystemRandomSource random;
    NoPause pause;
    NoMessages messages;
    Caster caster{reading, random, pause, messages};
};

void BM_DrawsOnly(benchmark::State &state)
{
    SystemRandomSource random;
    for (auto _ : state) {
        random.Reseed();
        int sum = 0;
        for (int i = 0; i < 18; ++i)
            sum += random.Draw(2);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DrawsOnly);

void BM_CastByCoins(benchmark::State &state)
{
    Headless h;
    for (auto _ : state)
        h.caster.CastByCoins();
    benchmark::DoNotOptimize(h.reading.MainCode);
}
BENCHMARK(BM_CastByCoins);

void BM_CastByYarrow(benchmark::State &state)
{
    Headless h;
    for (auto _ : state)
        h.caster.CastByYarrow();
    benchmark::DoNotOptimize(h.reading.MainCode);
}
BENCHMARK(BM_CastByYarrow);

} // namespace
} // namespace kestren

BENCHMARK_MAIN();
