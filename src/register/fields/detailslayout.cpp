#include "register/fields/detailslayout.h"

#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "register/fields/fieldssettings.h"

#include <numeric>

namespace {

// Heights are in lines of text.
constexpr int kEditorHeight = 2;
constexpr int kColumnHeight = 30;
constexpr int kColumnsPerTab = 2;

class CColumnFiller
{
public:
    explicit CColumnFiller(const CCmnRegFieldsSettings& settings) : m_settings(settings) {}

    int Height(const QList<int>& ids) const
    {
        return std::accumulate(ids.begin(), ids.end(), 0, [this](int sum, int id) {
            const CCmnRegFieldConf& conf = m_settings.FindField(id)->conf;
            return sum + kEditorHeight + (conf.type == ECmnRegFieldType::MultilineText ? conf.lines : 0);
        });
    }

    /// Keeps the fields together in one column if a column can hold them.
    void AddGroup(const QList<int>& ids)
    {
        if (const int height = Height(ids); height <= kColumnHeight)
            MakeRoom(height);
        for (const int id : ids) {
            MakeRoom(Height({id}));
            m_layout.append(CCmnRegDetailsItem::Field(id));
            m_used += Height({id});
        }
    }

    void CloseColumn() { m_used = m_used > 0 ? kColumnHeight : 0; }
    const CCmnRegDetailsLayout& Layout() const { return m_layout; }

private:
    void MakeRoom(int height)
    {
        if (m_used == 0 || m_used + height <= kColumnHeight)
            return;
        m_used = 0;
        const int tab = ++m_column / kColumnsPerTab;
        m_layout.append(
            m_column % kColumnsPerTab != 0
                ? CCmnRegDetailsItem::ColumnBreak()
                : CCmnRegDetailsItem::TabBreak(tab == 1 ? "More Details" : CmnFill("More Details %1", tab)));
    }

    const CCmnRegFieldsSettings& m_settings;
    CCmnRegDetailsLayout m_layout;
    int m_column = 0;
    int m_used = 0;
};

QList<QList<int>> SplitIntoSections(const CCmnRegFieldsSettings& settings, const QList<int>& ids)
{
    QList<QList<int>> sections;
    for (const int id : ids) {
        if (sections.isEmpty() || settings.Placement(sections.last().last()).section != settings.Placement(id).section)
            sections.emplaceBack();
        sections.last().append(id);
    }
    return sections;
}

} // namespace

QDataStream& operator<<(QDataStream& stream, const CCmnRegDetailsItem& item)
{
    return stream << quint8(item.kind) << qint32(item.fieldId) << item.tabTitle;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegDetailsItem& item)
{
    item.kind = CCmnRegDetailsItem::EKind(CmnRead<quint8>(stream));
    if (item.kind > CCmnRegDetailsItem::EKind::TabBreak)
        CmnRefuse(stream);
    return stream >> item.fieldId >> item.tabTitle;
}

CCmnRegDetailsLayout CmnRegAutomaticDetailsLayout(const CCmnRegFieldsSettings& settings)
{
    QList<int> inbuilt;
    QList<int> user;
    for (const int id : settings.FormFieldOrder())
        (settings.UserFieldIndexFromId(id) < 0 ? inbuilt : user).append(id);

    CColumnFiller filler(settings);
    filler.AddGroup(inbuilt);
    filler.CloseColumn();
    if (filler.Height(user) > kColumnHeight)
        std::stable_partition(user.begin(), user.end(), [&](int id) { return settings.Placement(id).prominent; });
    for (const QList<int>& section : SplitIntoSections(settings, user))
        filler.AddGroup(section);
    return filler.Layout();
}
