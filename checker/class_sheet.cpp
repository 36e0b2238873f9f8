#include "class_sheet.h"

#include "race_time.h"
#include "scoring/message_text.h"
#include "scoring/name_initial.h"
#include "scoring/race_rating.h"
#include "scoring/utf8.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <array>
#include <clocale>
#include <cwchar>
#include <locale.h>
#include <map>

namespace astrodrift {

namespace {

constexpr bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

struct Fields
{
    std::vector<std::string> values;
    std::string problem; // set when the line cannot be split
};

// A tab outside quotes makes the line tab-separated, so that a name pasted from a spreadsheet
// may hold commas without quotes; otherwise fields are separated by commas.
char SeparatorOf(std::string_view line)
{
    bool quoted = false;
    for (char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        else if (ch == '\t' && !quoted)
            return '\t';
    }
    return ',';
}

// The fields of one line as RFC 4180 has them, with blanks around each field trimmed. A field
// is either wholly in double quotes, with "" standing for a quote, or plain text up to the next
// separator.
Fields SplitFields(std::string_view line)
{
    const char separator = SeparatorOf(line);
    const auto isPad = [&](char ch) { return ch == ' ' || (ch == '\t' && separator != '\t'); };
    Fields fields;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && isPad(line[at]))
            ++at;
        std::string value;
        if (at < line.size() && line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                if (line[at] != '"') {
                    value += line[at++];
                } else if (at + 1 < line.size() && line[at + 1] == '"') {
                    value += '"';
                    at += 2;
                } else {
                    ++at;
                    closed = true;
                    break;
                }
            }
            if (!closed)
                return {{}, "a quote opened on the line is not closed"};
            while (at < line.size() && isPad(line[at]))
                ++at;
            if (at < line.size() && line[at] != separator)
                return {{}, "text follows a closing quote"};
            value = std::string(Trimmed(value));
        } else {
            const std::size_t end = std::min(line.find(separator, at), line.size());
            value = std::string(Trimmed(line.substr(at, end - at)));
            at = end;
        }
        fields.values.push_back(std::move(value));
        if (at >= line.size())
            return fields;
        ++at; // the separator; a line ending in one has an empty last field
    }
}

bool IsHeader(const std::vector<std::string> &fields)
{
    const auto lower = [](std::string text) {
        for (char &ch : text)
            ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        return text;
    };
    return fields.size() == 2 && lower(fields[0]) == "name" && lower(fields[1]) == "code";
}

std::string LinePrefix(int line)
{
    return "line " + std::to_string(line) + ": ";
}

// The row for one line, or nullopt for a line that holds nothing.
std::optional<ClassRow> ReadLine(std::string_view text, int line, const ScoreKey &key)
{
    ClassRow row;
    row.line = line;
    if (const std::optional<std::size_t> bad = FirstInvalidUtf8Byte(text)) {
        row.name = std::string(text);
        row.remarks.push_back(LinePrefix(line) + "not UTF-8 text: byte " + std::to_string(*bad + 1)
                              + " does not begin a valid character");
        return row;
    }
    const Fields fields = SplitFields(text);
    if (fields.problem.empty()
        && std::all_of(fields.values.begin(), fields.values.end(),
                       [](const std::string &value) { return value.empty(); }))
        return std::nullopt;
    if (IsHeader(fields.values))
        return std::nullopt;
    if (!fields.problem.empty() || fields.values.size() != 2 || fields.values[0].empty()) {
        row.name = std::string(Trimmed(text));
        row.remarks.push_back(LinePrefix(line)
                              + (fields.problem.empty()
                                     ? "not a name and a code separated by a comma or a tab"
                                     : fields.problem));
        return row;
    }
    row.name = fields.values[0];
    row.code = fields.values[1];
    const auto result = DecodeScoreCode(row.code, key);
    if (const auto *error = std::get_if<ScoreCodeError>(&result))
        row.remarks.push_back("cannot read the code: " + error->message);
    else
        row.decoded = std::get<DecodedScoreCode>(result);
    return row;
}

QString Name(const ClassRow &row)
{
    return QString::fromUtf8(row.name);
}

// Two lines name the same student when their names differ only in case, composition or
// blanks, as when a student appears twice.
bool SameStudent(const ClassRow &a, const ClassRow &b)
{
    const auto key = [](const ClassRow &row) {
        return Name(row).normalized(QString::NormalizationForm_C).simplified();
    };
    return key(a).compare(key(b), Qt::CaseInsensitive) == 0;
}

std::string Named(const ClassRow &row)
{
    return EscapeForMessage(row.name) + ", line " + std::to_string(row.line);
}

void AddRemarks(std::vector<ClassRow> &rows, int leastRaceSeconds)
{
    std::map<std::string, std::vector<const ClassRow *>> byCode;
    for (const ClassRow &row : rows) {
        if (row.decoded)
            byCode[row.code].push_back(&row);
    }
    for (ClassRow &row : rows) {
        if (!row.decoded)
            continue;
        const std::optional<std::string> initial = NameInitial(Name(row));
        if (!initial)
            row.remarks.push_back("the code's initial is " + EscapeForMessage(row.decoded->initial)
                                  + ", but the name has no visible character");
        else if (*initial != row.decoded->initial)
            row.remarks.push_back("the code's initial is " + EscapeForMessage(row.decoded->initial)
                                  + ", but the name's is " + EscapeForMessage(*initial));

        std::string others;
        for (const ClassRow *other : byCode[row.code]) {
            if (!SameStudent(row, *other))
                others += (others.empty() ? "same code as " : ", and as ") + Named(*other);
        }
        if (!others.empty())
            row.remarks.push_back(others);

        if (const auto notFromARace = NotFromARace(row.decoded->seconds, leastRaceSeconds))
            row.remarks.push_back(*notFromARace);
        else
            row.rating = RatingText(row.decoded->seconds);
    }
}

void SortForGrading(std::vector<ClassRow> &rows)
{
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows.begin(), rows.end(), [&](const ClassRow &a, const ClassRow &b) {
        if (a.decoded.has_value() != b.decoded.has_value())
            return a.decoded.has_value();
        if (!a.decoded)
            return a.line < b.line;
        if (a.decoded->seconds != b.decoded->seconds)
            return a.decoded->seconds < b.decoded->seconds;
        if (const int order = collator.compare(Name(a), Name(b)); order != 0)
            return order < 0;
        return a.line < b.line;
    });
}

} // namespace

std::vector<ClassRow> GradeClassSheet(std::string_view text, const ScoreKey &key,
                                      int leastRaceSeconds)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<ClassRow> rows;
    for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (content.ends_with('\r'))
            content.remove_suffix(1);
        if (std::optional<ClassRow> row = ReadLine(content, line, key))
            rows.push_back(std::move(*row));
    }
    AddRemarks(rows, leastRaceSeconds);
    SortForGrading(rows);
    return rows;
}

namespace {

constexpr std::size_t ColumnCount = 6;
using Cells = std::array<std::string, ColumnCount>;
constexpr std::size_t TimeColumn = 3;

const Cells Headings {"Name", "Code", "Initial", "Time (s)", "Rating", "Remark"};

Cells CellsOf(const ClassRow &row)
{
    std::string remark;
    for (const std::string &part : row.remarks)
        remark += (remark.empty() ? "" : "; ") + part;
    if (!row.decoded)
        return {EscapeForMessage(row.name), EscapeForMessage(row.code), "", "", "", remark};
    return {EscapeForMessage(row.name),
            EscapeForMessage(row.code),
            EscapeForMessage(row.decoded->initial),
            std::to_string(row.decoded->seconds),
            row.rating,
            remark};
}

// Terminal columns the UTF-8 text takes: two for wide characters such as CJK and most emoji,
// none for combining marks. The widths come from the C library's UTF-8 locale, whatever the
// user's locale is.
std::size_t DisplayWidth(std::string_view text)
{
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    const locale_t previous = utf8 != locale_t(0) ? ::uselocale(utf8) : locale_t(0);
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> ch = NextCodePoint(text, at);
        if (!ch) {
            ++at;
            ++width;
            continue;
        }
        const int columns = utf8 != locale_t(0) ? ::wcwidth(static_cast<wchar_t>(*ch)) : 1;
        width += static_cast<std::size_t>(std::max(columns, 0));
    }
    if (previous != locale_t(0))
        ::uselocale(previous);
    return width;
}

std::string Aligned(const std::vector<Cells> &table)
{
    std::array<std::size_t, ColumnCount> widths {};
    for (const Cells &cells : table) {
        for (std::size_t c = 0; c < ColumnCount; ++c)
            widths[c] = std::max(widths[c], DisplayWidth(cells[c]));
    }
    std::string out;
    for (const Cells &cells : table) {
        std::string line;
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            const std::string padding(widths[c] - DisplayWidth(cells[c]), ' ');
            if (c > 0)
                line += "  ";
            line += c == TimeColumn ? padding + cells[c] : cells[c] + padding;
        }
        while (line.ends_with(' '))
            line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string CsvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos && Trimmed(text) == text)
        return text;
    std::string quoted = "\"";
    for (char ch : text)
        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

std::string Csv(const std::vector<Cells> &table)
{
    std::string out;
    for (const Cells &cells : table) {
        for (std::size_t c = 0; c < ColumnCount; ++c)
            out += (c > 0 ? "," : "") + CsvField(cells[c]);
        out += "\r\n";
    }
    return out;
}

} // namespace

std::string ClassTable(const std::vector<ClassRow> &rows, TableFormat format)
{
    std::vector<Cells> table {Headings};
    for (const ClassRow &row : rows)
        table.push_back(CellsOf(row));
    return format == TableFormat::Csv ? Csv(table) : Aligned(table);
}

} // namespace astrodrift
