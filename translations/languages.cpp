#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace astrodrift {

namespace {

const QString ResourceFolder = QStringLiteral(":/i18n");
const QString LanguageOptionName = QStringLiteral("lang");

// The installed translators: the program's and Qt's own; empty while English is spoken.
std::unique_ptr<QTranslator> &GameTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &QtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// "de_DE.UTF-8", "de-DE" and "de_DE@euro" all name "de_DE"; the language part is lower case.
QString Normalised(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype split = name.indexOf(QLatin1Char('_'));
    return split < 0 ? name.toLower() : name.left(split).toLower() + name.mid(split);
}

// The translation to load for a list of languages in order of preference: the first that is
// English or has a translation wins. Empty for English.
QString Choose(const QStringList &preferred)
{
    const QStringList builtIn = BuiltInLanguages();
    for (const QString &entry : preferred) {
        const QString name = Normalised(entry);
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || language == QLatin1String("c")
            || language == QLatin1String("posix"))
            return {};
        for (const QString &candidate : {name, language}) {
            if (builtIn.contains(candidate))
                return candidate;
        }
    }
    return {};
}

// The system's languages in order of preference. As with the C library's own messages, LANGUAGE
// counts only while the messages' locale is not the plain C one.
QStringList SystemLanguages()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        const QString name = value.section(QLatin1Char('.'), 0, 0);
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return {};
        break;
    }
    return QLocale::system().uiLanguages();
}

} // namespace

QCommandLineOption LanguageCommandLineOption()
{
    return QCommandLineOption(
        LanguageOptionName,
        QCoreApplication::translate("astrodrift::Languages",
                                    "Speak <language> (de, es, fr or en) instead of the "
                                    "system's language."),
        QCoreApplication::translate("astrodrift::Languages", "language"));
}

QString RequestedLanguage(const QStringList &arguments)
{
    const QString option = QStringLiteral("--") + LanguageOptionName;
    const QString withValue = option + QLatin1Char('=');
    QString requested;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == option && i + 1 < arguments.size())
            requested = arguments.at(++i);
        else if (argument.startsWith(withValue))
            requested = argument.mid(withValue.size());
    }
    return requested;
}

QStringList BuiltInLanguages()
{
    QStringList languages;
    const QStringList files
        = QDir(ResourceFolder).entryList({QStringLiteral("astrodrift_*.qm")}, QDir::Files);
    for (const QString &file : files)
        languages.append(file.mid(11).chopped(3));
    languages.sort();
    return languages;
}

QString InstallTranslations(const QString &requested)
{
    RemoveTranslations();
    const QString language
        = Choose(requested.isEmpty() ? SystemLanguages() : QStringList {requested});
    if (language.isEmpty())
        return QStringLiteral("en");
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral("astrodrift_") + language, ResourceFolder))
        return QStringLiteral("en");
    QCoreApplication::installTranslator(game.get());
    GameTranslator() = std::move(game);
    // The standard texts of Qt's widgets, when the machine has Qt's translations.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        QtTranslator() = std::move(qt);
    }
    return language;
}

void RemoveTranslations()
{
    for (std::unique_ptr<QTranslator> *translator : {&GameTranslator(), &QtTranslator()}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

std::string TranslateWithQt(SourceText source)
{
    return QCoreApplication::translate(source.context, source.text).toStdString();
}

} // namespace astrodrift
