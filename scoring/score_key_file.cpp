#include "score_key_file.h"

#include "name_initial.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace astrodrift {

namespace {

// A key file is a few lines; anything longer is not one, and is not read into memory whole.
constexpr std::size_t LargestKeyFileBytes = 64 * 1024;

constexpr std::string_view KeyPathInConfig = "/astrodrift/score-key";

// The variable's value when it is set and not empty.
std::optional<std::string> Variable(const char *name)
{
    const char *value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

std::string Bytes(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// The user's folder first, then the system's. Relative folders are invalid settings and are
// passed over, so nothing is looked for in the working folder; a relative $XDG_CONFIG_HOME
// leaves the user's default folder in its place.
std::vector<std::string> ConfigFolders()
{
    QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!QDir::isAbsolutePath(user))
        user = QDir::homePath() + QStringLiteral("/.config");
    std::vector<std::string> folders {Bytes(user)};
    const QStringList all
        = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString &folder : all.mid(1)) {
        if (QDir::isAbsolutePath(folder))
            folders.push_back(Bytes(folder));
    }
    return folders;
}

// The problems are read by people, in the program's language; the C library's reason for a
// failed read follows the locale by itself.
std::string Translated(const char *text)
{
    return QCoreApplication::translate("ScoreKeyFile", text).toStdString();
}

LoadedScoreKey Problem(const std::string &path, std::string_view what)
{
    return LoadedScoreKey {std::nullopt, path, EscapeForMessage(path) + ": " + std::string(what)};
}

std::string CannotRead(int error)
{
    return FillIn(Translated(QT_TRANSLATE_NOOP("ScoreKeyFile", "cannot read the score key: %1")),
                  {std::strerror(error)});
}

std::string NotAFile()
{
    return Translated(
        QT_TRANSLATE_NOOP("ScoreKeyFile", "is not a file, so cannot hold the score key"));
}

// Reads and parses the key file at path, which stat found to be a regular file. Opening does
// not wait even if a FIFO took its place since, and the type is checked again on what was
// opened.
LoadedScoreKey ReadKeyFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Problem(path, CannotRead(errno));
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Problem(path, NotAFile());
    }
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while (text.size() <= LargestKeyFileBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    const int readError = errno;
    ::close(fd);
    if (got < 0)
        return Problem(path, CannotRead(readError));
    if (text.size() > LargestKeyFileBytes)
        return Problem(
            path,
            Translated(QT_TRANSLATE_NOOP("ScoreKeyFile", "is too large for a score key file")));

    std::optional<ScoreKey> key = ParseScoreKey(text);
    if (!key)
        return Problem(path,
                       Translated(QT_TRANSLATE_NOOP(
                           "ScoreKeyFile",
                           "is not a score key: it needs one line of ten different capital "
                           "letters, a blank and a marker capital that is not among them, and "
                           "may have one line of \"seal\", a blank and 64 hex digits; other "
                           "lines must be blank or start with '#'")));
    return LoadedScoreKey {std::move(key), path, {}};
}

// The key at path, or nullopt when there is nothing there and the search goes on.
std::optional<LoadedScoreKey> TryPlace(const std::string &path, bool mustExist)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0) {
        if ((errno == ENOENT || errno == ENOTDIR) && !mustExist)
            return std::nullopt;
        return Problem(path, CannotRead(errno));
    }
    if (!S_ISREG(info.st_mode))
        return Problem(path, NotAFile());
    return ReadKeyFile(path);
}

} // namespace

std::string ProgramFolder()
{
    return Bytes(QCoreApplication::applicationDirPath());
}

LoadedScoreKey LoadScoreKey(const std::string &programFolder,
                            const std::vector<std::string> &installedBesideProgram)
{
    // Named on purpose, so a missing file is a problem here rather than a place to pass by.
    if (const auto named = Variable(ScoreKeyFileVariable))
        return *TryPlace(*named, true);

    std::vector<std::string> places;
    for (const std::string &folder : ConfigFolders())
        places.push_back(folder + std::string(KeyPathInConfig));
    for (const std::string &relative : installedBesideProgram)
        places.push_back(
            Bytes(QDir::cleanPath(QFile::decodeName((programFolder + "/" + relative).c_str()))));
    places.push_back(programFolder + "/score-key");

    for (const std::string &place : places) {
        if (std::optional<LoadedScoreKey> found = TryPlace(place, false))
            return std::move(*found);
    }

    std::string looked;
    for (const std::string &place : places)
        looked += (looked.empty() ? "" : ", ") + EscapeForMessage(place);
    return LoadedScoreKey {
        std::nullopt,
        {},
        FillIn(Translated(QT_TRANSLATE_NOOP("ScoreKeyFile",
                                            "no score key found (looked for %1); set %2 to the "
                                            "key file")),
               {looked, ScoreKeyFileVariable})};
}

} // namespace astrodrift
