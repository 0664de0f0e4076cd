#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <memory>

class CCmnDate;
class QSettings;

using CmnByteArrayHash = QHash<QString, QByteArray>;
using CmnSectionedVariantHash = QHash<QString, QVariantHash>;

enum class ECmnPersistOption { None = 0, DefaultWhenEmpty = 1 };

/// Either loads or saves values in one group of the settings store, so that an owner states each key and default
/// once. Loading gives `fallback` for an absent entry; an entry of the wrong kind gives what its conversion gives.
class CCmnPersistExchange
{
public:
    /// Without `settings` the exchange opens the user's store of this application.
    explicit CCmnPersistExchange(bool saving, std::shared_ptr<QSettings> settings = {});
    CCmnPersistExchange(bool saving, const QString& prefix, std::shared_ptr<QSettings> settings = {});
    /// A group inside the group of `parent`.
    CCmnPersistExchange(const CCmnPersistExchange& parent, const QString& group);

    bool IsSaving() const { return m_saving; }
    bool IsLoading() const { return !m_saving; }
    const QString& Prefix() const { return m_prefix; }
    QString EntryName(const QString& key) const;

    void Bool(const QString& key, bool& value, bool fallback) const;
    void Int(const QString& key, int& value, int fallback) const;
    void UInt8(const QString& key, quint8& value, quint8 fallback) const;
    void UInt16(const QString& key, quint16& value, quint16 fallback) const;
    void UInt(const QString& key, quint32& value, quint32 fallback) const;
    void UInt64(const QString& key, quint64& value, quint64 fallback) const;
    void Double(const QString& key, double& value, double fallback) const;
    void Char(const QString& key, QChar& value, QChar fallback) const;
    void String(const QString& key, QString& value, const QString& fallback = {},
                ECmnPersistOption option = ECmnPersistOption::None) const;
    void ByteArray(const QString& key, QByteArray& value, const QByteArray& fallback = {}) const;
    /// Transparency is not kept.
    void Color(const QString& key, QColor& value, const QColor& fallback) const;
    void Date(const QString& key, CCmnDate& value, const CCmnDate& fallback) const;
    void Size(const QString& key, QSize& value, const QSize& fallback) const;
    void SizeF(const QString& key, QSizeF& value, const QSizeF& fallback) const;

    /// An enumeration, stored as its number.
    template<class E>
    void Enum(const QString& key, E& value, E fallback) const
    {
        int number = int(value);
        Int(key, number, int(fallback));
        value = E(number);
    }

    void StringList(const QString& key, QStringList& value, const QStringList& fallback = {}) const;
    /// Loading adds to `value`. An empty table is not stored, so it loads as `fallback`.
    void VariantHash(const QString& key, QVariantHash& value, const QVariantHash& fallback = {}) const;
    /// As VariantHash(). Names must not contain "_mpv", which marks the parts of a long value.
    void ByteArrayHash(const QString& key, CmnByteArrayHash& value, const CmnByteArrayHash& fallback = {}) const;
    void ByteArrayHashAsPairs(const QString& key, CmnByteArrayHash& value, const CmnByteArrayHash& fallback = {}) const;
    void SectionedVariantHash(const QString& key, CmnSectionedVariantHash& value,
                              const CmnSectionedVariantHash& fallback = {}) const;

    /// An object with `CmnByteArrayHash ToHash() const` and `bool FromHash(const CmnByteArrayHash&)`. One that
    /// refuses the stored table becomes `fallback`.
    template<class T>
    void Hash(const QString& key, T& value, const T& fallback) const
    {
        CmnByteArrayHash table = m_saving ? value.ToHash() : CmnByteArrayHash();
        ByteArrayHash(key, table, m_saving ? CmnByteArrayHash() : fallback.ToHash());
        if (!m_saving && !value.FromHash(table))
            value = fallback;
    }

    /// An object with ToByteArray() and FromByteArray(), stored as the one entry named by this exchange's group.
    template<class T>
    void OwnEntry(T& value, T fallback) const
    {
        QByteArray bytes = value.ToByteArray();
        ByteArray({}, bytes);
        if (!m_saving && !value.FromByteArray(bytes))
            value = std::move(fallback);
    }

private:
    template<class Stored, class T>
    void Single(const QString& key, T& value, const T& fallback) const;
    int Count(const QString& key, qsizetype count, const QString& itemSuffix) const;
    /// The highest number of an item of the list that is stored, or 0.
    int LastStoredItem(const QString& key, const QString& itemSuffix) const;

    bool m_saving;
    std::shared_ptr<QSettings> m_settings;
    QString m_prefix;
};
