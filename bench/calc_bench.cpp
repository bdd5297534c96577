// How long the calculator's engine takes for 10,000 key presses of a mixed session: digits, chains
// with priority and functions, pressed as the window presses them.
#include "bench_util.h"
#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_keys.h"

#include <vector>

namespace {

// One round of a session: numbers typed digit by digit, chains with priority, one-operand functions
// on their results. It never ends in an error, so every key does its full work.
const char *const kRound[] = {
    "key_1",     "key_2",        "key_3",        "key_dot", "key_4",     "key_5",   "key_plus", "key_6",     "key_7",
    "key_8",     "key_multiply", "key_9",        "key_dot", "key_1",     "key_Xy",  "key_2",    "key_minus", "key_3",
    "key_4",     "key_divide",   "key_5",        "key_6",   "key_equal", "key_Sin", "key_Sqrt", "key_plus",  "key_2",
    "key_dot",   "key_5",        "key_multiply", "key_4",   "key_equal", "key_Log", "key_Rcp",  "key_minus", "key_7",
    "key_8",     "key_9",        "key_Root",     "key_3",   "key_equal", "key_Sqr", "key_Ln",   "key_plus",  "key_PI",
    "key_equal", "key_iTan",     "key_Cos",      "key_AC",
};
constexpr int kPresses = 10000;

} // namespace

int main()
{
    std::vector<const Calc::KeyDef *> keys;
    for (int i = 0; static_cast<int>(keys.size()) < kPresses; ++i)
        keys.push_back(Calc::FindKey(QString::fromLatin1(kRound[i % std::size(kRound)])));

    int errors = 0;
    const double t = bench::MedianSeconds(21, [&] {
        Calc::State state;
        Calc::Engine engine(state);
        Calc::StartFresh(engine);
        for (const Calc::KeyDef *key : keys) {
            Calc::PressKey(engine, *key);
            errors += state.ErrorLock ? 1 : 0;
        }
    });
    bench::Print("calc_10000_key_presses_median", t * 1e3, "ms");
    return errors == 0 ? 0 : 1;
}
