#include "platform/profile.h"

#include <QByteArray>
#include <QList>
#include <optional>

#include "platform/codepage.h"
#include "platform/filewrite.h"
#include "platform/paths.h"
#include "platform/textfile.h"

namespace platform {

namespace {

// The longest value the reader gives back: a 512-character buffer less its terminating NUL.
constexpr qsizetype kMaxValueLength = 511;

// Spaces, tabs, vertical tabs and form feeds, among the characters of a name or the bytes of a line.
bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}
char16_t unitOf(QChar c) {
    return c.unicode();
}
char16_t unitOf(char c) {
    return static_cast<unsigned char>(c);
}

// A name (QStringView) or a line (QByteArrayView) without the blanks at either end.
template <class View>
View trimBlanks(View s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(unitOf(s.at(begin)))) ++begin;
    while (end > begin && isBlank(unitOf(s.at(end - 1)))) --end;
    return s.sliced(begin, end - begin);
}

bool isAscii(QByteArrayView s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Section and key names match without regard to case. Every character that the syntax looks at is ASCII
// in Windows-1252, so lines are parsed as bytes and only names with other letters are decoded.
class WantedName {
  public:
    explicit WantedName(const QString& name)
        : m_text(trimBlanks(QStringView(name)).toString()),
          m_bytes(encodeAnsi(m_text)),
          m_ascii(isAscii(m_bytes)) {}
    bool isEmpty() const { return m_text.isEmpty(); }
    bool matches(QByteArrayView name) const {
        if (m_ascii && isAscii(name)) return name.compare(m_bytes, Qt::CaseInsensitive) == 0;
        return decodeAnsi(name.toByteArray()).compare(m_text, Qt::CaseInsensitive) == 0;
    }

  private:
    QString m_text;
    QByteArray m_bytes;
    bool m_ascii;
};

// One line of the file as offsets into its bytes: the text without the line end, and the line end.
struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype endLength = 0;
};

// Splits at CR LF, LF or CR alone; a last line without a line end has endLength 0.
QList<Line> splitLines(QByteArrayView bytes) {
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n') continue;
        const qsizetype endLength = c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n' ? 2 : 1;
        lines.append({start, i - start, endLength});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < bytes.size()) lines.append({start, bytes.size() - start, 0});
    return lines;
}

// What a trimmed line is: a section header with its name, or an entry with its key and value.
struct ParsedLine {
    enum Kind { Blank, Section, Entry } kind = Blank;
    QByteArrayView name;   // section name, or key
    QByteArrayView value;  // empty for a line without '='
};

ParsedLine parseLine(QByteArrayView line) {
    const QByteArrayView trimmed = trimBlanks(line);
    ParsedLine parsed;
    if (trimmed.isEmpty()) return parsed;
    if (trimmed.front() == '[') {
        parsed.kind = ParsedLine::Section;
        const qsizetype close = trimmed.lastIndexOf(']');
        parsed.name = trimBlanks(close > 0 ? trimmed.sliced(1, close - 1) : trimmed.sliced(1));
        return parsed;
    }
    parsed.kind = ParsedLine::Entry;
    const qsizetype eq = trimmed.indexOf('=');
    if (eq < 0) {
        parsed.name = trimmed;
        return parsed;
    }
    parsed.name = trimBlanks(trimmed.first(eq));
    parsed.value = trimBlanks(trimmed.sliced(eq + 1));
    return parsed;
}

QByteArrayView unquote(QByteArrayView value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

QByteArrayView lineText(QByteArrayView bytes, const Line& line) {
    return bytes.sliced(line.start, line.length);
}

// Where section and key stand among the lines: the header's index (or none), the matching entry's index
// (or none), and the index of the section's last entry (the header when it has none).
struct Location {
    std::optional<qsizetype> section;
    std::optional<qsizetype> key;
    qsizetype lastEntry = -1;
};

Location locate(QByteArrayView bytes, const QList<Line>& lines, const WantedName& section,
                const WantedName& key) {
    Location where;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lineText(bytes, lines.at(i)));
        if (parsed.kind == ParsedLine::Section) {
            if (where.section) break;  // the first matching section ends here
            if (section.matches(parsed.name)) where.section = where.lastEntry = i;
            continue;
        }
        if (!where.section || parsed.kind != ParsedLine::Entry) continue;
        where.lastEntry = i;
        if (key.matches(parsed.name)) {
            where.key = i;
            break;
        }
    }
    return where;
}

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& windowsPath) {
    const WantedName wantedKey(key);
    if (wantedKey.isEmpty()) return {};
    const std::optional<QByteArray> bytes = readFileBytes(windowsPath);
    if (!bytes) return {};
    const QList<Line> lines = splitLines(*bytes);
    const Location where = locate(*bytes, lines, WantedName(section), wantedKey);
    if (!where.key) return {};
    QByteArrayView value = unquote(parseLine(lineText(*bytes, lines.at(*where.key))).value);
    // A C caller sees the value up to its first NUL.
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0) value = value.first(nul);
    return decodeAnsi(value.first(std::min(value.size(), kMaxValueLength)).toByteArray());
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

    const QList<Line> lines = splitLines(bytes);
    const Location where = locate(bytes, lines, WantedName(section), WantedName(key));

    // Everything but the one changed or added entry is copied byte for byte.
    QByteArray out;
    out.reserve(bytes.size() + entry.size() + header.size() + 6);
    auto copyLine = [&](const Line& line) {
        out += QByteArrayView(bytes).sliced(line.start, line.length + line.endLength);
    };
    auto endOf = [&](const Line& line) { return line.endLength ? QByteArrayView() : QByteArrayView(crlf); };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines.at(i);
        if (where.key && i == *where.key) {
            // The key keeps its spelling in the file; indentation and blanks around '=' go.
            out += parseLine(lineText(bytes, line)).name;
            out += '=' + encodeAnsi(value);
            out += QByteArrayView(bytes).sliced(line.start + line.length, line.endLength);
            continue;
        }
        copyLine(line);
        if (!where.key && where.section && i == where.lastEntry) {
            out += endOf(line);
            out += entry + crlf;
        }
    }
    if (!where.section) {
        if (!lines.isEmpty()) out += endOf(lines.back());
        out += header + crlf + entry + crlf;
    }
    return writeFileAtomically(windowsPath, out) ? 1 : 0;
}

}  // namespace platform
