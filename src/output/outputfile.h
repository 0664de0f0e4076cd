#pragma once

#include <QFileDevice>

#include <memory>

/// A file that appears whole or not at all: until Commit succeeds, an earlier file of that name stays as it is.
class CCmnOutputFile
{
public:
    explicit CCmnOutputFile(const QString& path);

    [[nodiscard]] bool Open();
    QIODevice* Device() const { return m_file.get(); }
    [[nodiscard]] bool Commit();
    /// Why Open or Commit failed.
    QString ErrorString() const { return m_file->errorString(); }

private:
    std::unique_ptr<QFileDevice> m_file;
};

/// Gives the reason for a failure; empty on success.
[[nodiscard]] QString CmnWriteOutputFile(const QString& path, const QByteArray& bytes);

/// Tells the user that a file was not written if there is a reason, and returns whether there is none.
bool CmnReportExport(QWidget* parent, const QString& path, const QString& failureReason);
