#pragma once

#include <QByteArray>
#include <QList>

// The writer of Orvanel and Quenmark files in this folder needs only Qt Core. It shares no code or table with the
// reader, so that each checks the other.

/// Where one checksummed block lies in a file.
struct SLegacyBlock
{
    QList<qsizetype> summed; ///< The positions of its bytes, in the order in which the checksum takes them.
    qsizetype checksumAt = 0;
};

struct SLegacyFile
{
    /// Makes every checksum right again after bytes were changed in place. Blocks past the end are left alone.
    void RepairChecksums();

    QByteArray bytes;
    QList<SLegacyBlock> blocks; ///< In the order in which they close.
};

QByteArray LittleEndian(quint32 value, int size);

/// Writes the values and blocks of which a legacy file is made.
class CLegacyByteWriter
{
public:
    CLegacyByteWriter& Byte(quint32 value) { return Number(value, 1); }
    CLegacyByteWriter& Word(quint32 value) { return Number(value, 2); }
    CLegacyByteWriter& DWord(quint32 value) { return Number(value, 4); }
    CLegacyByteWriter& Run(const QByteArray& bytes);
    CLegacyByteWriter& String(const QByteArray& text);
    CLegacyByteWriter& Open();
    CLegacyByteWriter& Close();

    CLegacyByteWriter& ItemVector(int itemSize, const QByteArray& items);
    /// A word's token is its position in the list.
    CLegacyByteWriter& TokenStore(const QByteArrayList& words);

    /// With its checksums filled in.
    SLegacyFile File() const;

private:
    CLegacyByteWriter& Number(quint32 value, int size);

    SLegacyFile m_file;
    QList<SLegacyBlock> m_open;
};
