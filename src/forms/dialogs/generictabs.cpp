#include "forms/dialogs/generictabs.h"

#include "forms/dialogs/propertyrows.h"

namespace {

constexpr int kTextLines = 5;

CCmnFormBoxPropertiesTab* AddTab(CCmnTabDialog& dialog, const QString& title, const QString& helpSuffix)
{
    auto* tab = new CCmnFormBoxPropertiesTab(dialog.TabWidget());
    tab->SetHelpPage(dialog.metaObject()->className() + helpSuffix);
    dialog.AddTab(tab, title);
    return tab;
}

} // namespace

SCmnGenericTabRows SCmnGenericTabRows::Standard()
{
    return {
        .photo = {},
        .text = {{CmnCreateTextsizePropCtrl, {1, 0}},
                 {CmnCreateTextcolorPropCtrl, {1, 1}},
                 {CmnCreateTextfacePropCtrl, {2, 0}},
                 {CmnCreateTextalignPropCtrl, {2, 1}}},
        .layout = {{CmnCreateBorderstylePropCtrl, {0, 0}},
                   {CmnCreateFillstylePropCtrl, {0, 1}},
                   {CmnCreateBordercolorPropCtrl, {1, 0}},
                   {CmnCreateFillcolorPropCtrl, {1, 1}},
                   {CmnCreatePaddingPropCtrl, {0, 2}}},
    };
}

int CCmnThemedFormBoxGenericPropertiesTabsMixin::EditInTabs(CCmnTabDialog& dialog,
                                                            CCmnThemedFormBoxGenericLayout& layout,
                                                            CCmnThemedFormBoxGenericData& content,
                                                            const CCmnThemeReaders& readers,
                                                            const SCmnGenericTabRows& rows)
{
    CreateTabs(dialog, rows);
    const auto forEachRow = [&](const auto& step) {
        for (const auto& [tab, tabRows] :
             {std::pair{m_photoTab, &rows.photo}, {m_textTab, &rows.text}, {m_layoutTab, &rows.layout}}) {
            for (const SCmnPropertyRow& row : *tabRows)
                step(row, tab->Panel());
        }
    };

    forEachRow([&](const SCmnPropertyRow& row, auto& panel) { row.add(panel, layout, readers); });
    LoadContent(content);
    if (dialog.Exec() != QDialog::Accepted)
        return QDialog::Rejected;
    forEachRow([&](const SCmnPropertyRow& row, auto& panel) { row.store(panel, layout); });
    StoreContent(content);
    return QDialog::Accepted;
}

void CCmnThemedFormBoxGenericPropertiesTabsMixin::CreateTabs(CCmnTabDialog& dialog, const SCmnGenericTabRows& rows)
{
    if (!rows.photo.empty()) {
        m_photoTab = AddTab(dialog, "Photo", "_Pic.html");
        m_photoTab->Panel().AddPicCtrl("Photo", {.row = 0, .column = 0, .rowStretch = 1, .columnStretch = 1});
    }
    m_textTab = AddTab(dialog, "Text", "_Text.html");
    m_textTab->Panel().AddTextCtrl({}, kTextLines, true, {.row = 0, .column = 0, .columnSpan = rows.textColumns});
    m_layoutTab = AddTab(dialog, "Layout", "_Layout.html");
}

void CCmnThemedFormBoxGenericPropertiesTabsMixin::LoadContent(const CCmnThemedFormBoxGenericData& content)
{
    if (m_photoTab)
        m_photoTab->Panel().pic = content.picture.pic;
    m_textTab->Panel().text = content.text.text;
    m_textTab->Panel().textIsHtml = content.text.isHtml;
}

void CCmnThemedFormBoxGenericPropertiesTabsMixin::StoreContent(CCmnThemedFormBoxGenericData& content) const
{
    if (m_photoTab)
        content.picture.pic = m_photoTab->Panel().pic;
    content.text.text = m_textTab->Panel().text;
    content.text.isHtml = m_textTab->Panel().textIsHtml;
}

CCmnGenericBoxDialog::CCmnGenericBoxDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& layoutKey,
                                           const QString& dataKey, const CCmnThemedFormConfig* config,
                                           const CCmnThemedFormAutoParams* autoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesTabDialog(theme, fallbackTheme, layoutKey, config, autoParams, parent)
{
    AddEltKey(dataKey);
}

int CCmnGenericBoxDialog::EditBox(TCmnBoxKind* kind, ECmnBoxPicture picture)
{
    SCmnGenericTabRows rows = SCmnGenericTabRows::Standard();
    if (picture == ECmnBoxPicture::FromTheme)
        rows.photo.push_back({CmnCreatePicposPropCtrl, {0, 1}});
    else if (picture == ECmnBoxPicture::FromRecord)
        rows.AddPicposToLayoutTab();

    auto& layout = EditValue<CCmnThemedFormBoxGenericLayout>(EltKey());
    auto& content = EditValue<CCmnThemedFormBoxGenericData>(DataKey());
    return EditInTabs(*this, layout, content, kind(Source(), EltKey(), Config()), rows);
}
