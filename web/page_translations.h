#pragma once

// The page's language: the translations of the .ts sources for the language the page chose,
// which the page hands in before the game starts. Without them every text stays English.

#include "translations/translatable.h"

#include <string>

namespace astrodrift {

void AddTranslation(const std::string &context, const std::string &source,
                    const std::string &translation);
void ClearTranslations();

// The TranslateText the session and the page's own texts use.
std::string TranslateInPage(SourceText source);

} // namespace astrodrift
