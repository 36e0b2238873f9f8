#pragma once

// The language Astrodrift speaks: English, or one of the translations built into the program
// (":/i18n/astrodrift_<language>.qm"). The system locale chooses it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them); "--lang de" on the command line overrides the locale.

#include "translatable.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

namespace astrodrift {

// "--lang <language>", for the program's command-line parser.
QCommandLineOption LanguageCommandLineOption();

// The language given with "--lang de" or "--lang=de" among the program's arguments (the first
// is the program's name); empty when none is given. Read before the command line is parsed, so
// that the parser's own texts are in that language too.
QString RequestedLanguage(const QStringList &arguments);

// The translations built into the program, as language codes ("de", "es", "fr"), sorted.
QStringList BuiltInLanguages();

// Installs the program's translation into the running application: for the requested language
// ("de", "fr_CH"), or the system locale's when it is empty. A language without a translation
// leaves English, silently. Qt's own texts (a text box's menu) follow when Qt's translations
// are installed on the machine. Returns the language now spoken, "en" for English.
QString InstallTranslations(const QString &requested);

// Removes what InstallTranslations installed; the program speaks English again.
void RemoveTranslations();

// A plain-C++ text in the installed language.
std::string TranslateWithQt(SourceText source);

} // namespace astrodrift
