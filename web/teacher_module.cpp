// The teacher's page's module: the checker's class sheet code grading a sheet in the browser,
// called from teacher.js through embind.
#include "browser_name_rules.h"
#include "checker/class_sheet.h"
#include "checker/race_time.h"
#include "page_texts.h"
#include "page_translations.h"

#include <emscripten/bind.h>
#include <string>

namespace astrodrift {
namespace {

std::string Translate(const std::string &context, const std::string &source)
{
    return TranslateInPage({context.c_str(), source.c_str()});
}

// The sheet graded with the key setting's text: the table as astrodrift-check --class writes
// it, aligned and as CSV, or why the sheet or the key cannot be read; and, as the checker says
// on standard error, when the sheet was read as Windows-1252.
emscripten::val GradeSheet(const std::string &sheet, const std::string &keyText)
{
    emscripten::val answer = emscripten::val::object();
    const std::optional<ScoreKey> key = ParseScoreKey(keyText);
    if (!key) {
        answer.set("refusal",
                   TranslateInPage(ASTRODRIFT_TRANSLATE_NOOP(
                       "WebPage", "This page holds no score key to read codes with.")));
        return answer;
    }
    static const BrowserNameRules rules;
    const GradedSheet graded = GradeClassSheet(sheet, *key, LeastRaceSeconds, rules);
    switch (graded.refusal) {
    case SheetRefusal::None:
        break;
    case SheetRefusal::TooLarge:
        answer.set("refusal",
                   FillIn(TranslateInPage({"Checker",
                                           "not a class sheet: larger than %1 MiB, the "
                                           "most a class sheet may hold"}),
                          {std::to_string(LargestClassSheetBytes / (1024 * 1024))}));
        return answer;
    case SheetRefusal::TooManyLines:
        answer.set("refusal",
                   FillIn(TranslateInPage({"Checker",
                                           "not a class sheet: more than %1 "
                                           "lines, the most a class sheet "
                                           "may hold"}),
                          {std::to_string(MostClassSheetLines)}));
        return answer;
    case SheetRefusal::SpreadsheetFile:
        answer.set("refusal",
                   TranslateInPage({"Checker",
                                    "not a class sheet: a spreadsheet file (.xlsx, .ods or "
                                    ".xls); save it as CSV (UTF-8) and grade that"}));
        return answer;
    }
    answer.set("refusal", std::string());
    // How the sheet's text was read, when the page had to guess: the checker's line.
    answer.set("encoding",
               graded.encoding == SheetEncoding::Windows1252
                   ? TranslateInPage({"Checker",
                                      "not UTF-8, so read as Windows-1252; save it as CSV "
                                      "(UTF-8) to be sure every name reads as written"})
                   : std::string());
    answer.set("rows", static_cast<int>(graded.rows.size()));
    answer.set("aligned", ClassTable(graded.rows, TableFormat::Aligned, rules.Text()));
    answer.set("csv", ClassTable(graded.rows, TableFormat::Csv, rules.Text()));
    return answer;
}

} // namespace
} // namespace astrodrift

EMSCRIPTEN_BINDINGS(astrodrift_teacher)
{
    using namespace astrodrift;
    emscripten::function("AddTranslation", &AddTranslation);
    emscripten::function("Translate", &Translate);
    emscripten::function("PageText", &PageText);
    emscripten::function("GradeSheet", &GradeSheet);
}
