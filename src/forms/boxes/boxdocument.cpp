#include "forms/boxes/boxdocument.h"

#include "foundation/files/fileaccess.h"
#include "widgets/pictures/image.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr qsizetype kMostCharacters = 50'000;
constexpr int kMostTags = 5000;
constexpr int kMostColumns = 50;
constexpr int kDeepestTable = 4;
constexpr qint64 kLargestStyleSheet = 100'000;

/// Follows the tags of a text, to tell when they become too much.
class CTagBudget
{
public:
    /// `tag` is what stands between the angle brackets.
    bool Admit(QStringView tag)
    {
        const auto is = [&](const char* name) { return tag.startsWith(QLatin1String(name), Qt::CaseInsensitive); };
        ++m_tags;
        if (is("table")) {
            ++m_tableDepth;
        } else if (is("/table")) {
            m_tableDepth = std::max(0, m_tableDepth - 1);
        } else if (is("tr")) {
            m_rowsLeft.removeIf([](int rows) { return rows == 1; });
            std::ranges::for_each(m_rowsLeft, [](int& rows) { --rows; });
        } else if (is("td") || is("th")) {
            m_rowsLeft += QList<int>(std::min(Span(tag, u"colspan"), kMostColumns + 1), Span(tag, u"rowspan"));
        }
        return m_tags <= kMostTags && m_rowsLeft.size() <= kMostColumns && m_tableDepth <= kDeepestTable;
    }

private:
    static int Span(QStringView tag, QStringView attribute)
    {
        static const QRegularExpression number("[1-9][0-9]{0,8}");
        const qsizetype at = tag.lastIndexOf(attribute, Qt::CaseInsensitive);
        return at < 0 ? 1 : std::max(1, number.match(tag.mid(at).toString()).captured().toInt());
    }

    QList<int> m_rowsLeft; ///< For each column that is taken in the current row: for how many rows.
    int m_tags = 0;
    int m_tableDepth = 0;
};

QString LocalPath(const QUrl& name)
{
    return name.scheme() == u"qrc" ? u':' + name.path() : name.path();
}

/// Never null, or Qt would try the file itself.
QImage LoadImage(const QUrl& name)
{
    QImage image = name.scheme() == u"data"
                       ? CmnDecodeImage(QByteArray::fromBase64(name.path().section(u',', 1).toLatin1()))
                       : CmnDecodeImageFile(LocalPath(name));
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    return image;
}

QByteArray LoadStyleSheet(const QUrl& name)
{
    QFile file(LocalPath(name));
    return CmnOpenFileToRead(file) ? file.read(std::min(file.size(), kLargestStyleSheet)) : QByteArray();
}

} // namespace

QString CCmnBoxDocument::Bounded(const QString& html)
{
    CTagBudget budget;
    qsizetype room = kMostCharacters;
    for (qsizetype position = 0;;) {
        const qsizetype open = html.indexOf(u'<', position);
        const qsizetype close = open < 0 ? -1 : html.indexOf(u'>', open);
        if (close < 0 || open - position > room)
            return html.left(position + room);
        if (!budget.Admit(QStringView(html).mid(open + 1, close - open - 1).trimmed()))
            return html.left(open);
        room -= open - position;
        position = close + 1;
    }
}

QVariant CCmnBoxDocument::loadResource(int type, const QUrl& name)
{
    const QVariant resource = type == ImageResource ? QVariant(LoadImage(name)) : QVariant(LoadStyleSheet(name));
    addResource(type, name, resource);
    return resource;
}
