// The teacher's checker grading large class sheets in memory: reading, grouping, remarks,
// sorting and the table, as astrodrift-check --class does after reading the file. A class
// sheet where one code stands under every name once took time growing with the square of the
// lines; 10,000 such lines must be graded in well under a second.

#include "checker/class_sheet.h"
#include "checker/qt_name_rules.h"
#include "checker/race_time.h"
#include "model/random_source.h"
#include "scoring/score_code.h"

#include <benchmark/benchmark.h>
#include <string>

namespace astrodrift {
namespace {

const ScoreKey &Key()
{
    static const ScoreKey key = *ParseScoreKey("ZKRWNCTHXB V");
    return key;
}

// lines students, all with the same code, or each with a code of their own.
std::string Sheet(int lines, bool oneCode)
{
    ClockSeededRandom random(20261224);
    const std::string shared = ScoreCode("S", 123, random, Key());
    std::string sheet = "name,code\n";
    for (int i = 0; i < lines; ++i)
        sheet += "Student " + std::to_string(i) + ","
            + (oneCode ? shared : ScoreCode("S", 100 + i % 300, random, Key())) + "\n";
    return sheet;
}

void Grade(benchmark::State &state, bool oneCode, TableFormat format)
{
    const std::string sheet = Sheet(static_cast<int>(state.range(0)), oneCode);
    const QtNameRules rules;
    for (auto _ : state) {
        const GradedSheet graded = GradeClassSheet(sheet, Key(), LeastRaceSeconds, rules);
        std::string table = ClassTable(graded.rows, format, rules.Text());
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GradeSheetOfLinesSharingOneCode(benchmark::State &state)
{
    Grade(state, true, TableFormat::Aligned);
}
BENCHMARK(BM_GradeSheetOfLinesSharingOneCode)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

void BM_GradeSheetOfLinesSharingOneCodeAsCsv(benchmark::State &state)
{
    Grade(state, true, TableFormat::Csv);
}
BENCHMARK(BM_GradeSheetOfLinesSharingOneCodeAsCsv)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_GradeSheetOfLinesWithCodesOfTheirOwn(benchmark::State &state)
{
    Grade(state, false, TableFormat::Aligned);
}
BENCHMARK(BM_GradeSheetOfLinesWithCodesOfTheirOwn)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace astrodrift
