#include "app/update/updatedownload.h"

#include "app/messageids.h"
#include "foundation/application/appinfo.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/datetimetext.h"
#include "foundation/text/fill.h"

#include <QDate>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr int kDaysBetweenDownloads = 14;
const QString kDateFormat = "yyyyMMdd";

} // namespace

CCmnUpdateDownload::~CCmnUpdateDownload()
{
    if (m_reply)
        m_reply->abort();
}

void CCmnUpdateDownload::StartIfDue()
{
    CCmnSystemSettings& settings = *CmnSystemSettings();
    if (settings.rememberedAnswers.contains(kUpdateNewsMessageId))
        return;

    QString& reminder = settings.namedStrings["updatereminder"];
    const QDate today = QDate::currentDate();
    const QDate due = CmnParseYyyymmdd(reminder);
    if (!due.isValid()) {
        reminder = today.toString(kDateFormat);
    } else if (due <= today) {
        reminder = today.addDays(kDaysBetweenDownloads).toString(kDateFormat);
        Start();
    }
}

void CCmnUpdateDownload::Start()
{
    const CCmnAppInfo& info = CmnGetAppInfo();
    const QUrl address(CmnFill("http://%1/%2/updateinfo.txt", info.organisationDomain, info.titleKey));
    m_reply = (new QNetworkAccessManager(this))->get(QNetworkRequest(address));
    connect(m_reply, &QNetworkReply::finished, this, &CCmnUpdateDownload::Slot_DownloadUpdateInfoFile_httpFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        // Reading, unlike counting what has arrived, also measures a body that the server has compressed.
        if (m_reply && m_reply->peek(kMaxBytes + 1).size() > kMaxBytes)
            m_reply->abort();
    });
}

void CCmnUpdateDownload::Slot_DownloadUpdateInfoFile_httpFinished()
{
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;
    if (reply->error() == QNetworkReply::NoError) {
        if (const QByteArray body = reply->read(kMaxBytes + 1); body.size() <= kMaxBytes)
            m_text = QString::fromUtf8(body);
    }
    reply->deleteLater();
}
