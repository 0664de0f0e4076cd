#pragma once

#include "formpanel/themed/themedforminterface.h"
#include "forms/dialogs/generictabs.h"
#include "widgets/pictures/picctrl.h"

/// How a properties dialog is shown, and what follows on its acceptance.
struct SCmnThemeDialogOptions
{
    /// Where the dialog is centred; (-1, -1) for over the window.
    QPoint point;
    /// Empty for a dialog that titles itself.
    QString title;
    /// Goes to the form with the edited elements.
    QVariant hint;
    /// For the dialogs of ancestor cells: how many generations are shown, and which of them is meant.
    int generationCount = 0;
    int generation = 0;
    /// What the warning about cropping calls a newly set picture, and its place. Empty for no warning.
    QString picture;
    QString shownIn = "the box in which it is displayed";
};

template<class Dialog, class... Keys>
void CCmnThemedFormInterface::RunThemeDialog(const SCmnThemeDialogOptions& options, Keys... keys)
{
    CCmnTheme theme = CurrentTheme();
    const CCmnThemedFormConfig config = m_form->Config();
    Dialog dialog(&theme, m_defaultTheme, keys..., &config, &m_autoParams, Interface_ContentWidget());
    if (!options.title.isEmpty())
        dialog.setWindowTitle(options.title);
    if constexpr (requires { &Dialog::SetGenerationCount; })
        dialog.SetGenerationCount(options.generationCount);
    if constexpr (requires { &Dialog::SetGeneration; })
        dialog.SetGeneration(options.generation);
    CCmnWindowPlacement placement;
    placement.SetPosition(ECmnAlignmentPosition::Centered, options.point);
    dialog.SetPlacement(placement);
    if (dialog.DoModal() != QDialog::Accepted)
        return;

    ApplyThemeEdit(theme, dialog.EltKeys(), options.hint);
    if constexpr (std::derived_from<Dialog, CCmnGenericBoxDialog>) {
        if (!options.picture.isEmpty() && CmnIsBoxPicAdded(dialog.PhotoTab())) {
            CmnWarnPictureCropping(Interface_ContentWidget(), options.point, m_croppingHelpPage, options.picture,
                                   options.shownIn);
        }
    }
}
