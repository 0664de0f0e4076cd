#include "foundation/settings/persistexchange.h"

#include "foundation/bytes/hextext.h"
#include "foundation/dates/date.h"
#include "foundation/streams/datastream.h"
#include "foundation/streams/value.h"
#include "foundation/text/fill.h"

#include <QMap>
#include <QScopeGuard>
#include <QSettings>

#include <optional>

namespace {

constexpr qsizetype kPartSize = 256;
constexpr QLatin1String kPartCountSuffix("_mpv");

[[nodiscard]] auto EnterGroup(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    return qScopeGuard([&settings] { settings.endGroup(); });
}

QString NumberedKey(const QString& key, qsizetype number)
{
    return CmnFill("%1_%2", key, number);
}

QVariantHash SplitIntoParts(const CmnByteArrayHash& table)
{
    QVariantHash entries;
    for (const auto& [name, bytes] : table.asKeyValueRange()) {
        if (bytes.size() <= kPartSize) {
            entries.insert(name, bytes);
            continue;
        }
        const QString countKey = name + kPartCountSuffix;
        const int count = int((bytes.size() + kPartSize - 1) / kPartSize);
        entries.insert(countKey, count);
        for (int part = 0; part < count; ++part)
            entries.insert(NumberedKey(countKey, part + 1), bytes.mid(part * kPartSize, kPartSize));
    }
    return entries;
}

/// The key of the part count and the number of a part's key, such as "A_mpv" and 2 for "A_mpv_2"; none for others.
std::optional<std::pair<QString, qsizetype>> PartOf(const QString& key)
{
    const qsizetype separator = key.lastIndexOf('_');
    const QString countKey = key.left(separator);
    bool isNumber = false;
    const qsizetype number = key.mid(separator + 1).toLongLong(&isNumber);
    if (separator < 0 || !isNumber || number < 1 || !countKey.endsWith(kPartCountSuffix) ||
        NumberedKey(countKey, number) != key)
        return {};
    return std::pair(countKey, number);
}

/// Each value's parts in their order, so that joining them takes one pass over the entries whatever counts they claim.
QHash<QString, QMap<qsizetype, QByteArray>> PartsByCountKey(const QVariantHash& entries)
{
    QHash<QString, QMap<qsizetype, QByteArray>> parts;
    for (const auto& [key, entry] : entries.asKeyValueRange()) {
        if (const auto part = PartOf(key))
            parts[part->first].insert(part->second, entry.toByteArray());
    }
    return parts;
}

CmnByteArrayHash JoinParts(const QVariantHash& entries)
{
    CmnByteArrayHash table;
    const QHash<QString, QMap<qsizetype, QByteArray>> parts = PartsByCountKey(entries);
    for (const auto& [key, entry] : entries.asKeyValueRange()) {
        if (!key.contains(kPartCountSuffix)) {
            table.insert(key, entry.toByteArray());
        } else if (key.endsWith(kPartCountSuffix)) {
            QByteArray& bytes = table[key.chopped(kPartCountSuffix.size())];
            const int count = entry.toInt();
            for (const auto& [number, part] : parts.value(key).asKeyValueRange()) {
                if (number > count)
                    break;
                bytes += part;
            }
        }
    }
    return table;
}

/// Section names are written in hexadecimal, since the store gives meaning to the characters of a key.
CmnByteArrayHash EncodeSections(const CmnSectionedVariantHash& sections)
{
    CmnByteArrayHash table;
    for (const auto& [name, section] : sections.asKeyValueRange())
        table.insert(CmnBytesToHexText(name.toUtf8()), CmnToBytes(section));
    return table;
}

/// A section that cannot be read, as it might crash the program at every start, gives its default.
CmnSectionedVariantHash DecodeSections(const CmnByteArrayHash& table, const CmnSectionedVariantHash& fallback)
{
    CmnSectionedVariantHash sections;
    for (const auto& [name, bytes] : table.asKeyValueRange()) {
        const QString sectionName = QString::fromUtf8(CmnHexTextToBytes(name));
        CCmnDataStream stream(bytes);
        if (QVariantHash section; CmnReadVariantHash(stream, section))
            sections.insert(sectionName, section);
        else if (fallback.contains(sectionName))
            sections.insert(sectionName, fallback.value(sectionName));
    }
    return sections;
}

} // namespace

CCmnPersistExchange::CCmnPersistExchange(bool saving, std::shared_ptr<QSettings> settings)
    : CCmnPersistExchange(saving, QString(), std::move(settings))
{}

CCmnPersistExchange::CCmnPersistExchange(bool saving, const QString& prefix, std::shared_ptr<QSettings> settings)
    : m_saving(saving), m_settings(settings ? std::move(settings) : std::make_shared<QSettings>()), m_prefix(prefix)
{}

CCmnPersistExchange::CCmnPersistExchange(const CCmnPersistExchange& parent, const QString& group)
    : CCmnPersistExchange(parent.m_saving, parent.m_prefix.isEmpty() ? group : parent.EntryName(group),
                          parent.m_settings)
{}

QString CCmnPersistExchange::EntryName(const QString& key) const
{
    return m_prefix + '/' + key;
}

template<class Stored, class T>
void CCmnPersistExchange::Single(const QString& key, T& value, const T& fallback) const
{
    if (m_saving)
        m_settings->setValue(EntryName(key), Stored(value));
    else
        value = T(m_settings->value(EntryName(key), Stored(fallback)).template value<Stored>());
}

/// Exchanges the length of a list: negative when none is stored. A stored count is only an upper bound: loading takes
/// the items up to the last one stored within it, whose keys are "<key>_<number><itemSuffix>", and no more.
int CCmnPersistExchange::Count(const QString& key, qsizetype count, const QString& itemSuffix) const
{
    int stored = int(count);
    Int(CmnFill("%1_count", key), stored, -1);
    return m_saving || stored <= 0 ? stored : std::min(stored, LastStoredItem(key, itemSuffix));
}

int CCmnPersistExchange::LastStoredItem(const QString& key, const QString& itemSuffix) const
{
    const auto group = EnterGroup(*m_settings, m_prefix);
    const QString start = key + '_';
    int last = 0;
    for (const QString& name : m_settings->childKeys()) {
        if (!name.startsWith(start) || !name.endsWith(itemSuffix))
            continue;
        bool isNumber = false;
        const int number =
            QStringView(name).sliced(start.size(), name.size() - start.size() - itemSuffix.size()).toInt(&isNumber);
        if (isNumber && number > last && CmnFill("%1%2", NumberedKey(key, number), itemSuffix) == name)
            last = number;
    }
    return last;
}

void CCmnPersistExchange::Bool(const QString& key, bool& value, bool fallback) const
{
    Single<bool>(key, value, fallback);
}

void CCmnPersistExchange::Int(const QString& key, int& value, int fallback) const
{
    Single<int>(key, value, fallback);
}

void CCmnPersistExchange::UInt8(const QString& key, quint8& value, quint8 fallback) const
{
    Single<uint>(key, value, fallback);
}

void CCmnPersistExchange::UInt16(const QString& key, quint16& value, quint16 fallback) const
{
    Single<uint>(key, value, fallback);
}

void CCmnPersistExchange::UInt(const QString& key, quint32& value, quint32 fallback) const
{
    Single<uint>(key, value, fallback);
}

void CCmnPersistExchange::UInt64(const QString& key, quint64& value, quint64 fallback) const
{
    Single<qulonglong>(key, value, fallback);
}

void CCmnPersistExchange::Double(const QString& key, double& value, double fallback) const
{
    Single<double>(key, value, fallback);
}

void CCmnPersistExchange::Char(const QString& key, QChar& value, QChar fallback) const
{
    Single<QChar>(key, value, fallback);
}

void CCmnPersistExchange::String(const QString& key, QString& value, const QString& fallback,
                                 ECmnPersistOption option) const
{
    QString text = value;
    Single<QString>(key, text, fallback);
    if (!m_saving)
        value = text.isEmpty() && option == ECmnPersistOption::DefaultWhenEmpty ? fallback : text;
}

void CCmnPersistExchange::ByteArray(const QString& key, QByteArray& value, const QByteArray& fallback) const
{
    Single<QByteArray>(key, value, fallback);
}

void CCmnPersistExchange::Color(const QString& key, QColor& value, const QColor& fallback) const
{
    // QColor names an invalid colour black.
    const auto nameOf = [](const QColor& color) { return color.isValid() ? color.name() : QString(); };
    QString name = nameOf(value);
    String(key, name, nameOf(fallback));
    if (!m_saving)
        value = QColor(name);
}

void CCmnPersistExchange::Date(const QString& key, CCmnDate& value, const CCmnDate& fallback) const
{
    QString text = value.ToSettingsText();
    String(key, text, fallback.ToSettingsText());
    if (!m_saving)
        value = CCmnDate::FromSettingsText(text);
}

void CCmnPersistExchange::Size(const QString& key, QSize& value, const QSize& fallback) const
{
    Int(key + "/width", value.rwidth(), fallback.width());
    Int(key + "/height", value.rheight(), fallback.height());
}

void CCmnPersistExchange::SizeF(const QString& key, QSizeF& value, const QSizeF& fallback) const
{
    Double(key + "/width", value.rwidth(), fallback.width());
    Double(key + "/height", value.rheight(), fallback.height());
}

void CCmnPersistExchange::StringList(const QString& key, QStringList& value, const QStringList& fallback) const
{
    const int count = Count(key, value.size(), {});
    if (count < 0) {
        value = fallback;
        return;
    }
    value.resize(count);
    for (int i = 0; i < count; ++i)
        String(NumberedKey(key, i + 1), value[i]);
}

void CCmnPersistExchange::VariantHash(const QString& key, QVariantHash& value, const QVariantHash& fallback) const
{
    const auto group = EnterGroup(*m_settings, EntryName(key));
    // All keys, not only the direct ones: a name may hold a "/".
    const QStringList storedNames = m_settings->allKeys();
    if (m_saving) {
        for (const QString& name : storedNames) {
            if (!value.contains(name))
                m_settings->remove(name);
        }
        for (const auto& [name, entry] : std::as_const(value).asKeyValueRange())
            m_settings->setValue(name, entry);
    } else if (storedNames.isEmpty()) {
        value = fallback;
    } else {
        for (const QString& name : storedNames)
            value.insert(name, m_settings->value(name));
    }
}

void CCmnPersistExchange::ByteArrayHash(const QString& key, CmnByteArrayHash& value,
                                        const CmnByteArrayHash& fallback) const
{
    QVariantHash entries = m_saving ? SplitIntoParts(value) : QVariantHash();
    VariantHash(key, entries);
    if (m_saving)
        return;
    if (entries.isEmpty())
        value = fallback;
    else
        value.insert(JoinParts(entries));
}

void CCmnPersistExchange::ByteArrayHashAsPairs(const QString& key, CmnByteArrayHash& value,
                                               const CmnByteArrayHash& fallback) const
{
    const int count = Count(key, value.size(), "_key");
    if (count < 0) {
        value = fallback;
        return;
    }
    const QStringList names = value.keys();
    CmnByteArrayHash pairs;
    for (int i = 0; i < count; ++i) {
        QString name = names.value(i);
        QByteArray bytes = value.value(name);
        String(CmnFill("%1_%2_key", key, i + 1), name);
        ByteArray(CmnFill("%1_%2_value", key, i + 1), bytes);
        pairs.insert(name, bytes);
    }
    value = pairs;
}

void CCmnPersistExchange::SectionedVariantHash(const QString& key, CmnSectionedVariantHash& value,
                                               const CmnSectionedVariantHash& fallback) const
{
    CmnByteArrayHash table = m_saving ? EncodeSections(value) : CmnByteArrayHash();
    ByteArrayHash(key, table, EncodeSections(fallback));
    if (!m_saving)
        value = DecodeSections(table, fallback);
}
