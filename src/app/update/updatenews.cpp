#include "app/update/updatenews.h"

#include "foundation/application/appinfo.h"
#include "foundation/text/datetimetext.h"
#include "foundation/text/fill.h"

#include <QDate>
#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QString kFirstLine = "REZEZIREVAZUDIZORE 1";
const QString kBuild = "ROZOROZA";
const QString kPlatform = "MAC";

using CVersion = std::array<int, 3>;

struct SChange
{
    QString html;
    bool isHeading = false;
};

struct SNews
{
    QDate date;
    QList<SChange> changes;
    QStringList messagesBefore;
    QStringList messagesAfter;
    QString link;
};

/// Three numbers of plain digits: no sign and no blank.
std::optional<CVersion> ParseVersion(const QString& text)
{
    const auto isDigits = [](const QString& part) {
        return !part.isEmpty() && std::ranges::all_of(part, [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const QStringList parts = text.split('.');
    CVersion version{};
    bool ok = parts.size() == std::ssize(version) && std::ranges::all_of(parts, isDigits);
    for (int i = 0; ok && i < parts.size(); ++i)
        version[i] = parts[i].toInt(&ok);
    return ok ? std::optional(version) : std::nullopt;
}

/// For the words "BEGIN build platforms version date", in upper case.
bool AnnouncesNewerVersion(const QStringList& words, const CVersion& running)
{
    return words.size() == 5 && words[0] == "BEGIN" && words[1] == kBuild && words[2].split('+').contains(kPlatform) &&
           ParseVersion(words[3]) > running;
}

/// Empty unless it is a web address.
QString LinkAttribute(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return {};
    return url.toString(QUrl::FullyEncoded).toHtmlEscaped().replace('\'', "%27");
}

void ReadBlockLine(const QString& keyword, const QString& text, SNews& news)
{
    if (keyword == "FEATURE" || keyword == "HEADING")
        news.changes.append({text.toHtmlEscaped(), keyword == "HEADING"});
    else if (keyword == "MSG1")
        news.messagesBefore.append(text.toHtmlEscaped());
    else if (keyword == "MSG2")
        news.messagesAfter.append(text.toHtmlEscaped());
    else if (keyword == "LINK")
        news.link = LinkAttribute(text);
}

SNews ReadNews(const QStringList& lines, const CVersion& running)
{
    SNews news;
    bool inBlock = false;
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        const QStringList words = line.toUpper().split(' ');
        if (inBlock) {
            inBlock = words[0] != "END";
            ReadBlockLine(words[0], line.section(' ', 1).trimmed(), news);
        } else if (AnnouncesNewerVersion(words, running)) {
            news.date = CmnParseYyyymmdd(words.last());
            inBlock = news.date.isValid();
            if (inBlock)
                news.messagesBefore = news.messagesAfter = {};
        }
    }
    return news;
}

QString ChangesHtml(const QList<SChange>& changes)
{
    if (changes.isEmpty())
        return {};
    QString html = std::ranges::count(changes, false, &SChange::isHeading) == 1
                       ? "<p>The update includes the following change / new feature:</p>\n"
                       : "<p>The update includes the following changes / new features:</p>\n";
    bool inList = false;
    for (const SChange& change : changes) {
        if (inList == change.isHeading)
            html += inList ? "</ul>\n" : "<ul>\n";
        inList = !change.isHeading;
        html += CmnFill(change.isHeading ? "<p><b>%1</b></p>\n" : "<li>%1</li>\n", change.html);
    }
    return inList ? html + "</ul>\n" : html;
}

QString NewsHtml(const SNews& news)
{
    const CCmnAppInfo& info = CmnGetAppInfo();
    QString html = CmnFill("<p>There is a new version of %1 available. To obtain the new version, please visit the %1 "
                           "download area on our web site - <a href='%2'>click here</a>.</p>\n",
                           info.applicationName, info.DownloadPageUrl());
    html += news.messagesBefore.join(' ') + ChangesHtml(news.changes) + news.messagesAfter.join(' ');
    if (!news.link.isEmpty()) {
        html += CmnFill(
            "<p><b>For further information about this new release please <a href='%1'>click here</a>.</b></p>\n",
            news.link);
    }
    return html;
}

} // namespace

QString CmnUpdateNewsHtml(const QString& updateInformation)
{
    const std::optional<CVersion> running = ParseVersion(CmnGetAppInfo().buildVersion);
    const QStringList lines = updateInformation.split('\n', Qt::SkipEmptyParts);
    if (!running || lines.value(0) != kFirstLine)
        return {};
    const SNews news = ReadNews(lines.mid(1), *running);
    return news.date.isValid() ? NewsHtml(news) : QString();
}
