#include "guide.h"

#include "markup.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Lengths are in the style sheet's pixels.
constexpr int kPixelsPerInch = 96;
constexpr QRect kBody(80, 72, 634, 960);
constexpr QRect kFooter(80, 1052, 634, 24);
constexpr double kPictureScale = 0.62;
const QString kTitle = "Tarvix User Guide";
const QColor kHeadingColour("#1f4e5f");
const QColor kQuietColour("#667780");

QFont Font(int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont font("Liberation Sans", -1, weight);
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Links lead nowhere on paper, and Qt's style sheets can size neither a picture nor a table.
QString ForPaper(QString html, const QDir& sourceFolder)
{
    static const QRegularExpression link("<a href='[^']*'>(.*?)</a>");
    static const QRegularExpression picture("<img src='(images/[^']*)'");
    html.replace(link, "<i>\\1</i>").replace("<table>", "<table width='100%' cellspacing='0'>");
    for (const QRegularExpressionMatch& match : picture.globalMatch(QString(html))) {
        const QString path = sourceFolder.absoluteFilePath(match.captured(1));
        const int width = std::min(int(QImage(path).width() * kPictureScale), kBody.width());
        if (width == 0)
            Fail("cannot read " + path);
        html.replace(match.captured(), QString("<img width='%1' src=\"%2\"").arg(width).arg(path.toHtmlEscaped()));
    }
    return html;
}

int PageOf(const QTextBlock& block)
{
    const double top = block.document()->documentLayout()->blockBoundingRect(block).top();
    return int((top + block.layout()->lineAt(0).y() + 1) / kBody.height());
}

void KeepHeadingsWithTheirText(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.next().isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0 && PageOf(block) != PageOf(block.next())) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
    }
}

struct SChapter
{
    QString title;
    int firstPage;
    std::unique_ptr<QTextDocument> text;
};

std::vector<SChapter> LayOutChapters(const QList<SHelpPage>& pages, const QDir& sourceFolder)
{
    std::vector<SChapter> chapters;
    for (int nextPage = 2; SHelpPage page : pages) {
        if (!page.isChapter)
            continue;
        page.title = QString("%1. %2").arg(chapters.size() + 1).arg(page.title);
        auto text = std::make_unique<QTextDocument>();
        text->setDefaultFont(Font(14));
        text->setUseDesignMetrics(true);
        text->setDocumentMargin(0);
        text->setIndentWidth(26);
        text->setDefaultStyleSheet(ReadText(sourceFolder.filePath("help.css")));
        text->setHtml(ForPaper(PageToHtml(page), sourceFolder));
        text->setPageSize(kBody.size());
        KeepHeadingsWithTheirText(*text);
        const int firstPage = std::exchange(nextPage, nextPage + text->pageCount());
        chapters.push_back({page.title, firstPage, std::move(text)});
    }
    return chapters;
}

void PaintTitlePage(QPainter& painter, const QImage& icon, const std::vector<SChapter>& chapters)
{
    constexpr int kIconSide = 144;
    painter.drawImage(QRect(kBody.center().x() - kIconSide / 2, 190, kIconSide, kIconSide), icon);
    painter.setPen(kHeadingColour);
    painter.setFont(Font(42, QFont::Bold));
    painter.drawText(QRect(kBody.left(), 360, kBody.width(), 60), Qt::AlignCenter, kTitle);
    painter.setPen(kQuietColour);
    painter.setFont(Font(18));
    painter.drawText(QRect(kBody.left(), 420, kBody.width(), 30), Qt::AlignCenter,
                     "Pedigree records and charts for breeders");

    painter.setFont(Font(16));
    QRect row(kBody.left() + 90, 540, kBody.width() - 180, 38);
    for (const SChapter& chapter : chapters) {
        painter.setPen(Qt::black);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, chapter.title);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(chapter.firstPage));
        painter.setPen(Qt::lightGray);
        painter.drawLine(row.bottomLeft(), row.bottomRight());
        row.translate(0, row.height());
    }
}

void PaintPage(QPainter& painter, const SChapter& chapter, int index)
{
    const QRect strip(QPoint(0, index * kBody.height()), kBody.size());
    painter.save();
    painter.translate(kBody.topLeft() - strip.topLeft());
    chapter.text->drawContents(&painter, strip);
    painter.restore();

    painter.setPen(kQuietColour);
    painter.setFont(Font(11));
    painter.drawText(kFooter, Qt::AlignLeft, kTitle);
    painter.drawText(kFooter, Qt::AlignRight, QString::number(chapter.firstPage + index));
}

} // namespace

void WriteUserGuide(const QList<SHelpPage>& pages, const QDir& sourceFolder, const QImage& icon, const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(kTitle);
    writer.setResolution(kPixelsPerInch);
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
    QPainter painter;
    if (!painter.begin(&writer))
        Fail("cannot write " + path);
    painter.setRenderHint(QPainter::LosslessImageRendering);

    const std::vector<SChapter> chapters = LayOutChapters(pages, sourceFolder);
    PaintTitlePage(painter, icon, chapters);
    for (const SChapter& chapter : chapters) {
        for (int index = 0; index < chapter.text->pageCount(); ++index) {
            writer.newPage();
            PaintPage(painter, chapter, index);
        }
    }
}
