// Prints the language Astrodrift picks for the environment it runs in and one of its captions in
// that language, so the locale's variables can be tested as the program reads them at start-up.

#include "translations/languages.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString language = astrodrift::InstallTranslations(
        astrodrift::RequestedLanguage(QCoreApplication::arguments()));
    std::printf("%s: %s\n", qPrintable(language),
                qPrintable(QCoreApplication::translate("astrodrift::Form1", "Start Game")));
    return 0;
}
