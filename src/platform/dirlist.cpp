#include "platform/dirlist.h"

#include <QListWidget>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/casefold.h"
#include "platform/dirscan.h"
#include "platform/dospattern.h"
#include "platform/paths.h"

namespace platform {

namespace {

// The matching entries of one listing. Sorting 40,000 names is the dearest step of a listing, so the
// entries carry their upper-cased names in one buffer and its first eight characters packed into
// numbers, and the sort moves only these small records.
class Matches {
  public:
    void add(const QString& name, bool isFolder) {
        const auto offset = static_cast<quint32>(m_keys.size());
        quint64 prefix[2] = {0, 0};
        for (qsizetype i = 0; i < 8; ++i) {
            const char16_t u = i < name.size() ? foldChar(name.at(i)).unicode() : 0;
            prefix[i / 4] = prefix[i / 4] << 16 | u;
        }
        for (const QChar c : name) m_keys.push_back(foldChar(c).unicode());
        m_entries.push_back({prefix[0], prefix[1], offset, static_cast<quint32>(m_names.size()), isFolder});
        m_names.append(name);
    }

    // Upper-cased names in code-unit order; names equal that way by their exact names.
    void sort() {
        std::sort(m_entries.begin(), m_entries.end(),
                  [this](const Entry& a, const Entry& b) { return before(a, b); });
    }

    // The entry named exactly so when there is one, else the first in that order, without sorting them
    // all; nullptr when there is none.
    const QString* find(const QString& exactName) const {
        if (const qsizetype exact = m_names.indexOf(exactName); exact >= 0) return &m_names.at(exact);
        const auto it = std::min_element(m_entries.begin(), m_entries.end(),
                                         [this](const Entry& a, const Entry& b) { return before(a, b); });
        return it == m_entries.end() ? nullptr : &m_names.at(it->name);
    }

    template <typename Visit>
    void forEach(Visit visit) const {
        for (const Entry& e : m_entries) visit(m_names.at(e.name), e.isFolder);
    }
    qsizetype size() const { return qsizetype(m_entries.size()); }

  private:
    struct Entry {
        quint64 prefix;  // the first eight characters of the upper-cased name, packed
        quint64 prefix2;
        quint32 key;   // offset of the upper-cased name in m_keys
        quint32 name;  // index in m_names
        bool isFolder;
    };

    std::u16string_view key(const Entry& e) const {
        return std::u16string_view(m_keys.data() + e.key, std::size_t(m_names.at(e.name).size()));
    }

    bool before(const Entry& a, const Entry& b) const {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (a.prefix2 != b.prefix2) return a.prefix2 < b.prefix2;
        const int byKey = key(a).compare(key(b));
        if (byKey != 0) return byKey < 0;
        return m_names.at(a.name) < m_names.at(b.name);
    }

    std::vector<Entry> m_entries;
    std::u16string m_keys;
    QStringList m_names;
};

// The folder a pattern path names (resolved) and its last component, the pattern.
std::pair<QString, QString> splitPatternPath(const QString& windowsPatternPath) {
    const qsizetype cut = lastSeparator(windowsPatternPath) + 1;
    const QString folder = cut > 0 ? resolvePath(windowsPatternPath.first(cut)) : QStringLiteral(".");
    return {folder, windowsPatternPath.sliced(cut)};
}

// The matching entries of the kinds asked for, in the order the folder delivers them. dotDotMatches tells
// whether the parent entry matches (false when the folder cannot be read).
Matches collect(const QString& windowsPatternPath, ListKind kinds, bool* dotDotMatches = nullptr) {
    const auto [folder, pattern] = splitPatternPath(windowsPatternPath);
    DosPattern dos(pattern);
    Matches matches;
    const bool ok = scanFolder(folder, [&](const QString& name, EntryType type) {
        if (name.startsWith(QLatin1Char('.'))) return;  // hidden
        const bool wanted = (type == EntryType::File && (kinds & ListFiles)) ||
                            (type == EntryType::Folder && (kinds & ListFolders));
        if (wanted && dos.matches(name)) matches.add(name, type == EntryType::Folder);
    });
    if (dotDotMatches) *dotDotMatches = ok && dos.matches(QStringLiteral(".."));
    return matches;
}

}  // namespace

QStringList listByPattern(const QString& windowsPatternPath, ListKind kinds) {
    Matches matches = collect(windowsPatternPath, kinds);
    matches.sort();
    QStringList names;
    names.reserve(matches.size());
    matches.forEach([&](const QString& name, bool) { names.append(name); });
    return names;
}

QString Dir(const QString& windowsPatternPath, ListKind kinds) {
    const Matches matches = collect(windowsPatternPath, kinds);
    // On a file system that tells letter case apart a folder can hold "LIRF.txt" beside "LIRF.TXT": the
    // name written in the path is the one the caller means.
    const QString* found = matches.find(windowsPatternPath.sliced(lastSeparator(windowsPatternPath) + 1));
    return found ? *found : QString();
}

QStringList listBoxDirectoryEntries(const QString& windowsPatternPath) {
    bool dotDotMatches = false;
    Matches matches = collect(windowsPatternPath, ListFilesAndFolders, &dotDotMatches);
    matches.sort();
    QStringList entries;
    entries.reserve(matches.size() + 1);
    // The folder's own entries come first in a listing, so the parent entry heads the list.
    if (dotDotMatches) entries.append(QStringLiteral("[..]"));
    matches.forEach([&](const QString& name, bool isFolder) {
        if (!isFolder) {
            entries.append(name);
            return;
        }
        QString bracketed;
        bracketed.reserve(name.size() + 2);
        bracketed.append(QLatin1Char('[')).append(name).append(QLatin1Char(']'));
        entries.append(bracketed);
    });
    return entries;
}

void fillListBoxDirectory(QListWidget* list, const QString& windowsPatternPath) {
    list->addItems(listBoxDirectoryEntries(windowsPatternPath));
}

}  // namespace platform
