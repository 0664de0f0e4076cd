#pragma once

#include <QObject>

class QNetworkReply;

/// Fetches the vendor's update information in the background of the event loop. It never reports a failure.
class CCmnUpdateDownload : public QObject
{
public:
    /// A longer reply is dropped.
    static constexpr qint64 kMaxBytes = 256 * 1024;

    ~CCmnUpdateDownload() override;

    /// At most every 14 days, not on the first run, and not once the user has declined the news.
    void StartIfDue();
    /// Empty until a download has succeeded.
    const QString& Text() const { return m_text; }

private:
    void Start();
    void Slot_DownloadUpdateInfoFile_httpFinished();

    QNetworkReply* m_reply = nullptr;
    QString m_text;
};
