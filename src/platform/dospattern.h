#pragma once

#include <QChar>
#include <QString>
#include <vector>

namespace platform {

// A DOS pattern in the form the file system matches it. '?' becomes a "DOS question mark" (one character,
// or nothing at a dot or at the end of the name); a '.' before '?' or '*' becomes a "DOS dot" (a dot, or
// nothing at the end of the name); a final "*." becomes a "DOS star" (any run of characters that does not
// take the name's last dot). "*" and "*.*" match everything. Letters match without regard to case.
class DosPattern {
  public:
    explicit DosPattern(const QString& pattern);

    // Keeps its matching state between calls, so that a listing of many names allocates nothing per name.
    bool matches(const QString& name);

  private:
    enum Kind { Literal, Star, DosStar, QuestionMark, DosDot };
    struct Token {
        Kind kind;
        QChar c;
    };

    void close(std::vector<char>& states, QChar c, bool atEnd) const;

    std::vector<Token> m_tokens;
    std::vector<char> m_states;
    std::vector<char> m_next;
    bool m_matchesAll = false;
    bool m_wildcardsOnly = false;
};

}  // namespace platform
