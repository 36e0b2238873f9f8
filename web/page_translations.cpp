/*
 * Keeps one table of translations, keyed by context and English text, which TranslateInPage reads
 * on each call.
 */
#include "page_translations.h"

#include <map>
#include <utility>

namespace astrodrift {

namespace {

std::map<std::pair<std::string, std::string>, std::string> &Table()
{
    static std::map<std::pair<std::string, std::string>, std::string> table;
    return table;
}

} // namespace

void AddTranslation(const std::string &context, const std::string &source,
                    const std::string &translation)
{
    // A pair handed in again replaces its earlier translation.
    Table()[{context, source}] = translation;
}

void ClearTranslations()
{
    Table().clear();
}

std::string TranslateInPage(SourceText source)
{
    const auto &table = Table();
    const auto found = table.find({source.context, source.text});
    // Without an entry, the English is the answer.
    return found == table.end() ? std::string(source.text) : found->second;
}

} // namespace astrodrift
