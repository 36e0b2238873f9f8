#include "score_key_file.h"

#include <cerrno>
#include <climits>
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

// The path as part of a one-line message: control bytes become \xNN.
std::string Shown(std::string_view path)
{
    constexpr std::string_view hex = "0123456789abcdef";
    std::string out;
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xFu];
        } else {
            out += c;
        }
    }
    return out;
}

// The variable's value when it is set and not empty.
std::optional<std::string> Variable(const char *name)
{
    const char *value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

// Where the configuration folders point: relative paths are ignored, as XDG asks.
bool IsAbsolute(std::string_view path)
{
    return path.starts_with('/');
}

std::vector<std::string> ConfigFolders()
{
    std::vector<std::string> folders;
    const std::string list = Variable("XDG_CONFIG_DIRS").value_or("/etc/xdg");
    std::size_t begin = 0;
    while (begin <= list.size()) {
        std::size_t end = list.find(':', begin);
        if (end == std::string::npos)
            end = list.size();
        const std::string folder = list.substr(begin, end - begin);
        if (IsAbsolute(folder))
            folders.push_back(folder);
        begin = end + 1;
    }
    return folders;
}

std::optional<std::string> UserConfigFolder()
{
    if (const auto config = Variable("XDG_CONFIG_HOME"); config && IsAbsolute(*config))
        return config;
    if (const auto home = Variable("HOME"); home && IsAbsolute(*home))
        return *home + "/.config";
    return std::nullopt;
}

std::optional<std::string> ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path)
        return std::nullopt;
    const std::string_view program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    return std::string(program.substr(0, slash));
}

LoadedScoreKey Problem(const std::string &path, std::string_view what)
{
    return LoadedScoreKey {std::nullopt, path, Shown(path) + ": " + std::string(what)};
}

std::string SystemError(int error)
{
    return std::strerror(error);
}

// Reads and parses the key file at path.
LoadedScoreKey ReadKeyFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Problem(path, "cannot read the score key: " + SystemError(errno));
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Problem(path, "is not a file, so cannot hold the score key");
    }
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while (text.size() <= LargestKeyFileBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    const int readError = errno;
    ::close(fd);
    if (got < 0)
        return Problem(path, "cannot read the score key: " + SystemError(readError));
    if (text.size() > LargestKeyFileBytes)
        return Problem(path, "is too large for a score key file");

    std::optional<ScoreKey> key = ParseScoreKey(text);
    if (!key)
        return Problem(path,
                       "is not a score key: it needs one line of ten different capital letters, "
                       "a blank and a marker capital that is not among them; other lines must "
                       "be blank or start with '#'");
    return LoadedScoreKey {std::move(key), path, {}};
}

} // namespace

LoadedScoreKey LoadScoreKey(const std::vector<std::string> &installedDefaults)
{
    // Named on purpose, so a missing file is a problem here rather than a place to pass by.
    if (const auto named = Variable(ScoreKeyFileVariable))
        return ReadKeyFile(*named);

    std::vector<std::string> places;
    if (const auto folder = UserConfigFolder())
        places.push_back(*folder + std::string(KeyPathInConfig));
    for (const std::string &folder : ConfigFolders())
        places.push_back(folder + std::string(KeyPathInConfig));
    places.insert(places.end(), installedDefaults.begin(), installedDefaults.end());
    if (const auto folder = ProgramFolder())
        places.push_back(*folder + "/score-key");

    for (const std::string &place : places) {
        struct stat info
        {
        };
        if (::stat(place.c_str(), &info) == 0)
            return ReadKeyFile(place);
        if (errno != ENOENT && errno != ENOTDIR)
            return Problem(place, "cannot read the score key: " + SystemError(errno));
    }

    std::string looked;
    for (const std::string &place : places)
        looked += (looked.empty() ? "" : ", ") + Shown(place);
    return LoadedScoreKey {std::nullopt,
                           {},
                           "no score key found (looked for " + looked + "); set "
                               + ScoreKeyFileVariable + " to the key file"};
}

} // namespace astrodrift
