#include "foundation/html/markup.h"

#include "foundation/text/fill.h"
#include "foundation/text/lines.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

using CFieldValues = QHash<QString, CCmnHtmlList>;

constexpr char kFault[] = "!";
constexpr char kFullSize[] = "100";

QString SizeStartTag(int baseSize, const QString& percentage)
{
    const qint64 size = qint64(baseSize) * percentage.trimmed().toInt() / 100;
    const QString style = CmnFill("font-size:%1px;", std::clamp<qint64>(size, 0, std::numeric_limits<int>::max()));
    return CCmnHtml::StartTagWithAttrs({"style", style}, "span").ToString();
}

/// The markup arrives escaped, but the fields it names are known by their plain names.
QString PlainName(QString name)
{
    return name.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

QStringList SplitNames(const QString& list)
{
    return CmnTrimStringList(PlainName(list).split(u','));
}

/// A line with its fields filled in. It remembers which characters came from the fields, as those are never codes.
class CFilledLine
{
public:
    void AddMarkup(const QString& html) { Add(html, false); }
    void AddData(const CCmnHtml& html) { Add(html.ToString(), true); }
    bool IsFull() const { return m_text.size() > kCmnLongestMarkupHtml; }

    QString ApplyStyleCodes(int baseSize) const
    {
        QString html;
        qsizetype position = 0;
        for (qsizetype open = 0; (open = FindInMarkup(u'{', position)) >= 0;) {
            html += m_text.mid(position, open - position);
            const qsizetype close = FindInMarkup(u'}', open);
            if (close < 0)
                return html + kFault;
            html += StyleTag(m_text.mid(open + 1, close - open - 1).toUpper(), baseSize);
            position = close + 1;
        }
        return html + m_text.mid(position);
    }

private:
    void Add(const QString& html, bool isData)
    {
        m_text += html;
        m_isData.resize(m_text.size(), isData);
    }

    qsizetype FindInMarkup(QChar brace, qsizetype from) const
    {
        qsizetype found = m_text.indexOf(brace, from);
        while (found >= 0 && m_isData[found])
            found = m_text.indexOf(brace, found + 1);
        return found;
    }

    static QString StyleTag(const QString& code, int baseSize)
    {
        static const QHash<QString, QString> kTags = {{"/S", "</span>"}, {"B", "<b>"}, {"/B", "</b>"}, {"U", "<u>"},
                                                      {"/U", "</u>"},    {"I", "<i>"}, {"/I", "</i>"}};
        return code.startsWith("S ") ? SizeStartTag(baseSize, code.mid(2)) : kTags.value(code, kFault);
    }

    QString m_text;
    std::vector<bool> m_isData;
};

/// What stands between the brackets of "[$b * T 70]".
struct SBlock
{
    bool labels = false;
    bool upperCase = false;
    bool lowerCase = false;
    bool boldLabels = false;
    QString fields;
    QString layout;
    QString size;

    bool NamesAllFields() const { return fields == u"*" || fields.startsWith(u'!'); }
    bool IsTable() const { return layout == u"T" || layout == u"TB"; }
    bool IsLines() const { return layout == u"L" || layout == u"UL" || layout == u"OL"; }
};

bool TakeModifier(QString& text, QChar letter, bool& modifier)
{
    if (text.isEmpty() || text.front().toUpper() != letter)
        return false;
    modifier = true;
    text = text.mid(1).trimmed();
    return true;
}

/// Nothing for a plain field reference.
std::optional<SBlock> ParseBlock(const QString& construct)
{
    if (!construct.startsWith(u'$') && !construct.startsWith(u'@'))
        return {};

    SBlock block;
    block.labels = construct.startsWith(u'$');
    QString rest = construct.mid(1);
    const auto takeModifier = [&] {
        return TakeModifier(rest, u'U', block.upperCase) || TakeModifier(rest, u'L', block.lowerCase) ||
               TakeModifier(rest, u'B', block.boldLabels);
    };
    if (takeModifier())
        takeModifier();

    const QStringList words = CmnSplitQuotedWords(rest, u' ');
    block.fields = words.value(0, "*");
    block.layout = words.value(1, ",");
    block.size = words.value(2, kFullSize);
    return block;
}

QStringList NamesInBlock(const SBlock& block, const QStringList& allNames)
{
    if (!block.NamesAllFields())
        return SplitNames(block.fields);
    const QStringList excluded = SplitNames(block.fields.mid(1));
    QStringList names = allNames;
    names.removeIf([&](const QString& name) { return excluded.contains(name, Qt::CaseInsensitive); });
    return names;
}

struct SField
{
    QString label;
    CCmnHtmlList values;
};

SField LookUpField(const SBlock& block, const QString& name, const CFieldValues& values)
{
    const auto found = values.find(name.toUpper());
    if (found == values.end())
        return {name, {CCmnHtml::FromAscii(kFault)}};
    if (block.upperCase)
        return {name.toUpper(), CmnHtmlListToUpper(*found)};
    if (block.lowerCase)
        return {name.toLower(), CmnHtmlListToLower(*found)};
    return {name, *found};
}

QList<SField> ShownFields(const SBlock& block, const CFieldValues& values, const QStringList& allNames)
{
    QList<SField> fields;
    for (const QString& name : NamesInBlock(block, allNames)) {
        SField field = LookUpField(block, name, values);
        field.values.removeAll(CCmnHtml());
        if (!field.values.isEmpty())
            fields += field;
    }
    return fields;
}

class CBlockWriter
{
public:
    CBlockWriter(const SBlock& block, int baseSize, CFilledLine& line)
        : m_block(block), m_baseSize(baseSize), m_line(line)
    {
        if (block.size != kFullSize) {
            m_sizeStart = SizeStartTag(baseSize, block.size);
            m_sizeEnd = "</span>";
        }
    }

    void Write(const QList<SField>& fields)
    {
        if (fields.isEmpty())
            return;
        if (m_block.IsTable())
            WriteTable(fields);
        else
            WriteList(fields);
    }

private:
    void WriteList(const QList<SField>& fields)
    {
        m_line.AddMarkup(m_sizeStart);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                m_line.AddMarkup(m_block.IsLines() ? "<br/>" : m_block.layout + u' ');
            if (m_block.layout == u"OL")
                m_line.AddMarkup(QString::number(i + 1) + ". ");
            if (m_block.layout == u"UL")
                m_line.AddMarkup("&bull;&nbsp;");
            if (m_block.labels)
                m_line.AddData(Label(fields[i]) + CCmnHtml::FromAscii(": "));
            m_line.AddData(CmnJoinNonEmpty(fields[i].values, CCmnHtml::LineBreak()));
        }
        m_line.AddMarkup(m_sizeEnd);
    }

    void WriteTable(const QList<SField>& fields)
    {
        m_line.AddMarkup(m_block.layout == u"TB" ? "<table border='1'>" : "<table>");
        for (const SField& field : fields)
            m_line.AddData(CCmnHtml::Element("tr", LabelCell(field) + ValueCells(field)));
        m_line.AddMarkup("</table>");
    }

    CCmnHtml LabelCell(const SField& field) const
    {
        CCmnHtmlTagAttrs attrs = Padding("padding-left: %1; padding-right: %2;");
        if (field.values.size() > 1)
            attrs.Add("rowspan", QString::number(field.values.size()));
        return CCmnHtml::ElementWithAttrs(attrs, "td",
                                          m_block.labels ? Sized(Label(field)) : CCmnHtml::FromHtml("&bull;"));
    }

    /// Each value after the first starts a row of its own.
    CCmnHtml ValueCells(const SField& field) const
    {
        CCmnHtmlList cells;
        for (const CCmnHtml& value : field.values)
            cells += CCmnHtml::ElementWithAttrs(Padding("padding-right: %1; padding-left: %2;"), "td", Sized(value));
        return CmnJoinNonEmpty(cells, CCmnHtml::FromHtml("</tr><tr>"));
    }

    CCmnHtmlTagAttrs Padding(const QString& pattern) const
    {
        return {"style", CmnFill(pattern, m_baseSize / 4, m_baseSize / 2)};
    }

    CCmnHtml Sized(const CCmnHtml& content) const
    {
        return CCmnHtml::FromHtml(m_sizeStart + content.ToString() + m_sizeEnd);
    }

    CCmnHtml Label(const SField& field) const
    {
        const CCmnHtml label = CCmnHtml::FromText(field.label);
        return m_block.boldLabels ? CCmnHtml::Bold(label) : label;
    }

    const SBlock& m_block;
    int m_baseSize;
    CFilledLine& m_line;
    QString m_sizeStart;
    QString m_sizeEnd;
};

/// Hands on, in order, the text outside brackets and the trimmed text within. False when a "[" is never closed.
template<class OnText, class OnConstruct>
bool ReadConstructs(const QString& text, OnText onText, OnConstruct onConstruct)
{
    qsizetype position = 0;
    for (qsizetype open = 0; (open = text.indexOf(u'[', position)) >= 0;) {
        onText(text.mid(position, open - position));
        const qsizetype close = text.indexOf(u']', open);
        if (close < 0)
            return false;
        onConstruct(text.mid(open + 1, close - open - 1).trimmed());
        position = close + 1;
    }
    onText(text.mid(position));
    return true;
}

} // namespace

CCmnHtml CmnMarkupToHtml(const CCmnHtml& line, int baseSizeInPixels, const CFieldValues& values,
                         const QStringList& allFieldNames)
{
    CFilledLine filled;
    const auto addText = [&](const QString& text) { filled.AddMarkup(text); };
    const auto addConstruct = [&](const QString& construct) {
        if (filled.IsFull())
            return;
        if (const auto block = ParseBlock(construct))
            CBlockWriter(*block, baseSizeInPixels, filled).Write(ShownFields(*block, values, allFieldNames));
        else if (const QString key = PlainName(construct).toUpper(); !key.isEmpty() && values.contains(key))
            filled.AddData(CmnJoinNonEmpty(values[key], CCmnHtml::FromAscii(", ")));
        else
            filled.AddMarkup(kFault);
    };
    if (!ReadConstructs(line.ToString(), addText, addConstruct))
        filled.AddMarkup(kFault);
    return CCmnHtml::FromHtml(filled.ApplyStyleCodes(baseSizeInPixels));
}

SMarkupFieldNames CmnMarkupFieldNames(const CCmnHtml& text)
{
    SMarkupFieldNames result;
    QStringList names;
    const auto collect = [&](const QString& construct) {
        const auto block = ParseBlock(construct);
        if (block && block->NamesAllFields())
            result.allFields = true;
        else if (block)
            names += SplitNames(block->fields);
        else if (!construct.isEmpty())
            names += PlainName(construct);
    };
    ReadConstructs(
        text.ToString(), [](const QString&) {}, collect);

    for (const QString& name : names)
        result.names << name.toUpper() << name.section(u'-', 0, 0).toUpper();
    return result;
}
