#include "platform/profile.h"

#include <QByteArray>
#include <QList>
#include <optional>

#include "platform/paths.h"
#include "platform/textfile.h"

namespace platform {

namespace {

// The longest value the reader gives back: a 512-character buffer less its terminating NUL.
constexpr qsizetype kMaxValueLength = 511;

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\v') ||
           c == QLatin1Char('\f');
}

QStringView trimBlanks(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s.at(begin))) ++begin;
    while (end > begin && isBlank(s.at(end - 1))) --end;
    return s.sliced(begin, end - begin);
}

bool sameName(QStringView a, QStringView b) {
    return trimBlanks(a).compare(trimBlanks(b), Qt::CaseInsensitive) == 0;
}

// One line of the file: its text without the line end, and the line end's bytes as they stand.
struct Line {
    QByteArray text;
    QByteArray end;
};

// Splits at CR LF, LF or CR alone; a last line without a line end keeps an empty end.
QList<Line> splitLines(const QByteArray& bytes) {
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n') continue;
        const qsizetype endLength = c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n' ? 2 : 1;
        lines.append({bytes.mid(start, i - start), bytes.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < bytes.size()) lines.append({bytes.mid(start), {}});
    return lines;
}

// What a trimmed line is: a section header with its name, or an entry with its key and value.
struct ParsedLine {
    enum Kind { Blank, Section, Entry } kind = Blank;
    QString name;   // section name, or key
    QString value;  // empty for a line without '='
};

ParsedLine parseLine(const QString& line) {
    const QStringView trimmed = trimBlanks(line);
    ParsedLine parsed;
    if (trimmed.isEmpty()) return parsed;
    if (trimmed.startsWith(QLatin1Char('['))) {
        parsed.kind = ParsedLine::Section;
        const qsizetype close = trimmed.lastIndexOf(QLatin1Char(']'));
        const QStringView name = close > 0 ? trimmed.sliced(1, close - 1) : trimmed.sliced(1);
        parsed.name = trimBlanks(name).toString();
        return parsed;
    }
    parsed.kind = ParsedLine::Entry;
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    if (eq < 0) {
        parsed.name = trimmed.toString();
        return parsed;
    }
    parsed.name = trimBlanks(trimmed.first(eq)).toString();
    parsed.value = trimBlanks(trimmed.sliced(eq + 1)).toString();
    return parsed;
}

QString unquote(const QString& value) {
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Where section and key stand among the lines: the header's index (or none), the matching entry's index
// (or none), and the index of the section's last entry (the header when it has none).
struct Location {
    std::optional<qsizetype> section;
    std::optional<qsizetype> key;
    qsizetype lastEntry = -1;
};

Location locate(const QList<Line>& lines, const QString& section, const QString& key) {
    Location where;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(decodeAnsi(lines.at(i).text));
        if (parsed.kind == ParsedLine::Section) {
            if (where.section) break;  // the first matching section ends here
            if (sameName(parsed.name, section)) where.section = where.lastEntry = i;
            continue;
        }
        if (!where.section || parsed.kind != ParsedLine::Entry) continue;
        where.lastEntry = i;
        if (sameName(parsed.name, key)) {
            where.key = i;
            break;
        }
    }
    return where;
}

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& windowsPath) {
    const std::optional<QByteArray> bytes = readFileBytes(windowsPath);
    if (!bytes || trimBlanks(key).isEmpty()) return {};
    const QList<Line> lines = splitLines(*bytes);
    const Location where = locate(lines, section, key);
    if (!where.key) return {};
    QString value = unquote(parseLine(decodeAnsi(lines.at(*where.key).text)).value);
    // A C caller sees the value up to its first NUL.
    const qsizetype nul = value.indexOf(QChar(u'\0'));
    if (nul >= 0) value.truncate(nul);
    value.truncate(kMaxValueLength);
    return value;
}

int WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                              const QString& windowsPath) {
    static const QByteArray crlf("\r\n");
    const QByteArray entry = encodeAnsi(key) + '=' + encodeAnsi(value);
    const QByteArray header = '[' + encodeAnsi(section) + ']';

    QByteArray bytes;
    if (FileLen(windowsPath) >= 0) {
        const std::optional<QByteArray> old = readFileBytes(windowsPath);
        if (!old) return 0;
        bytes = *old;
    }

    QList<Line> lines = splitLines(bytes);
    const Location where = locate(lines, section, key);
    if (where.key) {
        // The key keeps its spelling in the file; indentation and blanks around '=' go.
        const ParsedLine parsed = parseLine(decodeAnsi(lines.at(*where.key).text));
        lines[*where.key].text = encodeAnsi(parsed.name) + '=' + encodeAnsi(value);
    } else if (where.section) {
        Line& last = lines[where.lastEntry];
        if (last.end.isEmpty()) last.end = crlf;
        lines.insert(where.lastEntry + 1, {entry, crlf});
    } else {
        if (!lines.isEmpty() && lines.back().end.isEmpty()) lines.back().end = crlf;
        lines.append({header, crlf});
        lines.append({entry, crlf});
    }

    QByteArray out;
    out.reserve(bytes.size() + entry.size() + header.size() + 4);
    for (const Line& line : lines) out += line.text + line.end;
    return writeFileAtomically(windowsPath, out) ? 1 : 0;
}

}  // namespace platform
