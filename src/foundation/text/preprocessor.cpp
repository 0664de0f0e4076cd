#include "foundation/text/preprocessor.h"

#include "foundation/text/fill.h"

#include <algorithm>
#include <vector>

namespace {

/// The conditional sections that are open. Directives give the pattern of a message, null when they are sound.
class CSections
{
public:
    explicit CSections(const QSet<QString>& symbols) : m_symbols(symbols) {}

    const char* Apply(const QString& directive, const QStringList& arguments)
    {
        if (directive == "IFDEF")
            return arguments.size() == 1 ? Open(Holds(arguments[0])) : "line %1, IFDEF symbol missing";
        if (directive == "IFNDEF")
            return arguments.size() == 1 ? Open(Holds(u'!' + arguments[0])) : "line %1, IFNDEF symbol missing";
        if (directive == "ELSIF")
            return arguments.size() == 1 ? Branch(Holds(arguments[0]), false) : "line %1, ELSIF symbol missing";
        if (directive == "ELSE")
            return arguments.isEmpty() ? Branch(true, true) : kUnexpectedTokens;
        if (directive == "ENDIF")
            return arguments.isEmpty() ? Close() : kUnexpectedTokens;
        return "line %1, unknown # directive '%2'";
    }

    bool IsActive() const { return std::ranges::all_of(m_open, &SSection::active); }
    bool AllClosed() const { return m_open.empty(); }

private:
    static constexpr const char* kUnexpectedTokens = "line %1, %2 clause has unexpected tokens";
    static constexpr const char* kOutsideSection = "line %1, %2 clause outside IFDEF/IFNDEF";

    struct SSection
    {
        bool active;
        bool branchTaken;
        bool inElse;
    };

    bool Holds(const QString& condition) const
    {
        return condition.startsWith(u'!') ? !m_symbols.contains(condition.mid(1)) : m_symbols.contains(condition);
    }

    const char* Open(bool holds)
    {
        m_open.push_back({holds, holds, false});
        return nullptr;
    }

    const char* Branch(bool holds, bool isElse)
    {
        if (m_open.empty())
            return kOutsideSection;
        SSection& section = m_open.back();
        if (section.inElse)
            return "line %1, %2 clause within ELSE";
        section = {holds && !section.branchTaken, holds || section.branchTaken, isElse};
        return nullptr;
    }

    const char* Close()
    {
        if (m_open.empty())
            return kOutsideSection;
        m_open.pop_back();
        return nullptr;
    }

    const QSet<QString>& m_symbols;
    std::vector<SSection> m_open;
};

QString ApplyDirective(CSections& sections, const QString& line, qsizetype lineNumber)
{
    QStringList words = line.left(line.indexOf("//")).trimmed().mid(1).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return CmnFill("line %1, malformed # directive", lineNumber);
    const QString directive = words.takeFirst().toUpper();
    const char* fault = sections.Apply(directive, words);
    return fault ? CmnFill(fault, lineNumber, directive) : QString();
}

} // namespace

QStringList CmnPreprocessLines(const QStringList& lines, const QSet<QString>& symbols, QString* error)
{
    CSections sections(symbols);
    QStringList result;
    QString fault;
    for (qsizetype i = 0; i < lines.size() && fault.isEmpty(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'#'))
            fault = ApplyDirective(sections, line, i + 1);
        else if (!line.isEmpty() && sections.IsActive())
            result += line;
    }
    if (fault.isEmpty() && !sections.AllClosed())
        fault = "mismatched IFDEF/IFNDEF/ELSE/ELSIF/ENDIF";
    if (error)
        *error = fault;
    return result;
}
