#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

/// A piece of a data file's inflated content: bytes, then that many mebibytes of zero bytes.
struct SContentPiece
{
    QByteArray bytes;
    int zeroMebibytes = 0;
};

/// What a data file's zlib stream holds.
QByteArray InflatedContent(const QByteArray& file);

/// Writes a zlib stream of the pieces, as a data file is, without holding their zeros: a mebibyte of zeros deflated
/// once, which refers to nothing before it, stands for each of them.
void WriteDeflatedContent(const QString& path, const std::vector<SContentPiece>& pieces);

/// The content with the stored names, found in this order, each replaced by a length that claims `claimedBytes` and
/// that many mebibytes of zeros.
std::vector<SContentPiece> WithNamesOfZeros(const QByteArray& content, const QStringList& names, quint32 claimedBytes,
                                            int zeroMebibytes);
