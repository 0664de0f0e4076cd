#include "formpanel/themed/themedialog.h"
#include "forms/boxes/fontspec.h"
#include "forms/dialogs/fontctrl.h"
#include "forms/dialogs/formdialogs.h"
#include "foundation/text/fill.h"
#include "foundation/text/textutils.h"

#include <QAction>

bool CCmnThemedFormInterface::ApplyThemeEdit(const CCmnTheme& theme, const QStringList& keys, const QVariant& hint)
{
    m_themes->SetCurrent(theme);
    return ApplyThemeElts(keys, hint);
}

bool CCmnThemedFormInterface::ApplyThemeElts(const QStringList& keys, const QVariant& hint)
{
    if (m_form) {
        const auto needsNewForm = [&](const QString& key) { return m_form->ApplyThemeElt(key, ThemeSource(), hint); };
        if (std::ranges::any_of(keys, needsNewForm)) {
            OnFormSettingsChanged();
            return true;
        }
        m_form->ApplyGrabs();
        m_form->Relayout();
    }
    emit SettingsModified();
    Interface_UpdateWidgets();
    return false;
}

void CCmnThemedFormInterface::AddBaseFontControl(QWidget* parent)
{
    using enum ECmnFontCtrlOption;
    m_baseFont =
        new CCmnFontCtrl(parent, Face | Style | Size | NoTrailingStretch | ZeroMargins | TwoRows, "base form font");
    m_sidePanelItems.append(
        {.group = ECmnSidePanelGroup::BaseFont, .secondSection = true, .content = m_baseFont->Layout()});
    ConnectSlot(m_baseFont, &CCmnFontCtrl::SignalFontChanged,
                [this] { Slot_SignalFontChanged_Props_Default_TextFont(); });
    AddWidgetUpdate([this] {
        const bool shown = m_form && IsDesignMode();
        for (QWidget* widget : m_baseFont->Widgets())
            widget->setVisible(shown);
        if (!shown)
            return;
        const CCmnThemeReaders defaults = CmnDefaultBoxReaders(ThemeSource());
        m_baseFont->SetFontSpec(CmnCompleteFontSpec(defaults.ThemeTextface().value, defaults.ThemeTextsize().value));
    });
}

void CCmnThemedFormInterface::Slot_SignalFontChanged_Props_Default_TextFont()
{
    const QString spec = m_baseFont->FontSpec();
    CCmnTheme theme = CurrentTheme();
    auto& layout = theme.EditValue<CCmnThemedFormBoxGenericLayout>(kCmnDefaultKey, m_defaultTheme);
    layout.Set(CCmnFormBoxPropTextface(CmnFontSpecWithoutSize(spec)));
    layout.Set(CCmnFormBoxPropTextsize(CmnFontSpecSizeOnly(spec)));
    ApplyThemeEdit(theme, {kCmnDefaultKey});
}

void CCmnThemedFormInterface::DoProps_Default(const QPoint& point)
{
    RunThemeDialog<CCmnThemedFormDefaultBoxPropertiesDialog>(
        {point, CmnRemoveTrailingEllipsis(m_defaultsAction->text())});
}

void CCmnThemedFormInterface::DoProps_Header(const QPoint& point)
{
    RunThemeDialog<CCmnThemedFormHeaderBoxPropertiesDialog>({point});
}

void CCmnThemedFormInterface::DoProps_Footer(const QPoint& point)
{
    RunThemeDialog<CCmnThemedFormFooterBoxPropertiesDialog>({point});
}

void CCmnThemedFormInterface::DoProps_Root(const QPoint& point)
{
    const SCmnThemedBox root = m_form->Config().root;
    RunBoxDialog<CCmnThemedFormRootBoxPropertiesDialog>(root, {.point = point,
                                                               .title = CmnFill("%1 Settings", root.name),
                                                               .picture = "a background photo",
                                                               .shownIn = "the paper"});
}

void CCmnThemedFormInterface::DoProps_Ornament(const QPoint& point, ECmnOrnament ornament)
{
    const SCmnThemedBox box = m_form->Config().ornaments[ornament];
    const SCmnThemeDialogOptions options{.point = point,
                                         .title = CmnFill("%1 Settings", box.name),
                                         .picture = CmnFill("a %1 photo", box.name.toLower())};
    if (CmnIsHeaderOrnament(ornament))
        RunBoxDialog<CCmnThemedFormHeaderOrnamentBoxPropertiesDialog>(box, options);
    else
        RunBoxDialog<CCmnThemedFormFooterOrnamentBoxPropertiesDialog>(box, options);
}
