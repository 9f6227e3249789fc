/*
 * Matches a name by following all ways through the pattern at once instead of backtracking. The
 * constructor turns the case-folded pattern into tokens; matches then keeps a set of states, where
 * state s means that the first s tokens have taken the characters read so far. Each character
 * moves the set on, and close adds what can be reached without one.
 */
#include "platform/dospattern.h"

#include <algorithm>

#include "platform/casefold.h"

namespace platform {

DosPattern::DosPattern(const QString& pattern) : m_wildcardsOnly(!pattern.isEmpty()) {
    const QString folded = foldCase(pattern);
    if (folded == QLatin1String("*") || folded == QLatin1String("*.*")) {
        // The state vectors stay empty here, as matches returns before using them.
        m_matchesAll = true;
        return;
    }
    bool hasWildcard = false;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded.at(i);
        if (c == QLatin1Char('*') || c == QLatin1Char('?')) hasWildcard = true;
        if (c != QLatin1Char('*') && c != QLatin1Char('?') && c != QLatin1Char('.')) m_wildcardsOnly = false;
        if (c == QLatin1Char('*')) {
            m_tokens.push_back({Star, c});
        } else if (c == QLatin1Char('?')) {
            m_tokens.push_back({QuestionMark, c});
        } else if (c == QLatin1Char('.') && i == folded.size() - 1 && i > 0 &&
                   folded.at(i - 1) == QLatin1Char('*')) {
            // The closing dot gets no token of its own: "*." becomes one DosStar, which takes
            // "README" but stops at the dot of "a.txt".
            m_tokens.back().kind = DosStar;
        } else if (c == QLatin1Char('.') && i + 1 < folded.size() &&
                   (folded.at(i + 1) == QLatin1Char('*') || folded.at(i + 1) == QLatin1Char('?'))) {
            m_tokens.push_back({DosDot, c});
        } else {
            m_tokens.push_back({Literal, c});
        }
    }
    // A pattern of dots alone, such as "..", goes through the tokens like any other.
    m_wildcardsOnly = m_wildcardsOnly && hasWildcard;
    // One state more than tokens: the last one means the whole pattern is used up.
    m_states.resize(m_tokens.size() + 1);
    m_next.resize(m_tokens.size() + 1);
}

bool DosPattern::matches(const QString& name) {
    if (m_matchesAll) return true;
    // "." and ".." match every pattern made of wildcards and dots alone ("?", "*.", ".*").
    if (m_wildcardsOnly && (name == QLatin1String(".") || name == QLatin1String(".."))) return true;
    const qsizetype lastDot = name.lastIndexOf(QLatin1Char('.'));
    std::fill(m_states.begin(), m_states.end(), 0);
    m_states[0] = 1;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        close(m_states, c, false);
        std::fill(m_next.begin(), m_next.end(), 0);
        bool any = false;
        const QChar upper = foldChar(c);
        for (std::size_t s = 0; s < m_tokens.size(); ++s) {
            if (!m_states[s]) continue;
            const Token& t = m_tokens[s];
            const bool isDot = c == QLatin1Char('.');
            switch (t.kind) {
                case Star:
                    m_next[s] = 1;
                    break;
                case DosStar:
                    if (!isDot || i != lastDot) m_next[s] = 1;
                    break;
                case QuestionMark:
                    if (!isDot) m_next[s + 1] = 1;
                    break;
                case DosDot:
                    if (isDot) m_next[s + 1] = 1;
                    break;
                case Literal:
                    if (upper == t.c) m_next[s + 1] = 1;
                    break;
            }
            any = any || m_next[s] || m_next[s + 1];
        }
        // No state is left, so no later character can bring a match.
        if (!any) return false;
        m_states.swap(m_next);
    }
    close(m_states, QChar(), true);
    return m_states.back() != 0;
}

// Adds the states reachable without taking a character, before c (or at the end of the name).
void DosPattern::close(std::vector<char>& states, QChar c, bool atEnd) const {
    for (std::size_t s = 0; s < m_tokens.size(); ++s) {
        if (!states[s]) continue;
        const Kind k = m_tokens[s].kind;
        if (k == Star || k == DosStar || (k == QuestionMark && (atEnd || c == QLatin1Char('.'))) ||
            (k == DosDot && atEnd))
            states[s + 1] = 1;
    }
}

}  // namespace platform
