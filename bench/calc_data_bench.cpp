// How long the calculator's statistics and data files take at 100,000 values: adding the values
// one by one and computing the seven figures, and saving and loading both files.
#include "bench_util.h"
#include "calculator/engine/calc_data_files.h"
#include "calculator/engine/calc_statistics.h"

#include <QTemporaryDir>

#include <random>
#include <string>

namespace {

// This is also the pool the registers draw from, so it must be at least Calc::kRegisterCount.
constexpr int kValues = 100000;

// Values as a user would enter them: up to three decimals, so that most squares carry binary
// noise beyond 15 digits and take the rounding path.
std::vector<double> Values()
{
    // A fixed seed gives every run the same values, so figures compare between runs.
    std::mt19937 random(42);
    // Thousandths from -500000 to 2000000 give values from -500.000 to 2000.000, so 1234567
    // becomes 1234.567.
    std::uniform_int_distribution<int> thousandths(-500000, 2000000);
    std::vector<double> values(kValues);
    for (double &v : values)
        v = thousandths(random) / 1000.0;
    return values;
}

} // namespace

int main()
{
    const std::vector<double> values = Values();
    // Every result is added here, and the exit status depends on it, so no measured work goes
    // unused.
    double sink = 0;

    // Each run builds the data from empty, then asks for each of the seven figures on its own, as
    // seven key presses would; the casts take figures 0 to 6.
    const double eachKey = bench::MedianSeconds(11, [&] {
        Calc::Value data;
        for (const double v : values)
            Calc::AddData(data, Calc::Value(v));
        for (int f = 0; f < 7; ++f)
            sink += Calc::DataStatistic(data, static_cast<Calc::StatFigure>(f)).value;
    });
    bench::Print("calc_stats_add_100000_and_seven_figure_keys_median", eachKey * 1e3, "ms");

    // Built once, outside any timing, for the one-pass, single-key and file benchmarks below.
    Calc::Value data;
    for (const double v : values)
        Calc::AddData(data, Calc::Value(v));
    const double addOnly = bench::MedianSeconds(11, [&] {
        Calc::Value fresh;
        for (const double v : values)
            Calc::AddData(fresh, Calc::Value(v));
        sink += fresh.items().size();
    });
    bench::Print("calc_stats_add_100000_median", addOnly * 1e3, "ms");
    // The sums are taken once and all seven figures are read from them, against the seven separate
    // requests above.
    const double allOnce = bench::MedianSeconds(11, [&] {
        const std::optional<Calc::DataSums> sums = Calc::SumData(data);
        for (int f = 0; f < 7; ++f)
            sink += Calc::FigureOf(*sums, static_cast<Calc::StatFigure>(f)).value;
    });
    bench::Print("calc_stats_seven_figures_in_one_pass_100000_median", allOnce * 1e3, "ms");
    for (const Calc::StatFigure figure :
         {Calc::StatFigure::Mean, Calc::StatFigure::SumOfSquares, Calc::StatFigure::PopulationSd}) {
        const double oneKey = bench::MedianSeconds(21, [&] { sink += Calc::DataStatistic(data, figure).value; });
        const std::string name = "calc_stats_key_" + Calc::FigureToken(figure).toString().toStdString()
                                 + "_100000_median";
        bench::Print(name.c_str(), oneKey * 1e3, "ms");
    }

    // The registers take the first Calc::kRegisterCount values, each with a description.
    Calc::RegisterArray registers;
    for (int i = 0; i < Calc::kRegisterCount; ++i)
        registers[static_cast<size_t>(i)] = {values[static_cast<size_t>(i)], QStringLiteral("load case %1").arg(i)};
    QTemporaryDir dir;
    const QString mem = dir.filePath(QStringLiteral("CalcMem.mem"));
    const QString sdf = dir.filePath(QStringLiteral("SdfInput.sdf"));
    // Each run writes both files and reads them back into fresh containers; the read size and a
    // register's value go into sink.
    const double files = bench::MedianSeconds(21, [&] {
        Calc::SaveRegisters(registers, mem);
        Calc::SaveData(data, sdf);
        Calc::RegisterArray readRegisters;
        Calc::Value readData;
        Calc::LoadRegisters(readRegisters, mem);
        Calc::LoadData(readData, sdf);
        sink += readData.items().size() + readRegisters[1].Value;
    });
    bench::Print("calc_files_save_and_load_100_registers_100000_values_median", files * 1e3, "ms");
    return sink != 0 ? 0 : 1;
}
