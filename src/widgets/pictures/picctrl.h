#pragma once

#include "widgets/controls/ctrl.h"
#include "widgets/pictures/pic.h"

class CCmnDataExchange;
class CCmnPixmapWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QSlider;

/// Lets the user choose, adjust and remove a photo. It edits a copy of the picture that it is loaded with.
class CCmnPicCtrl : public CCmnCtrl
{
    Q_OBJECT

public:
    /// Whether a chosen file is stored as its bytes rather than as its path.
    static inline bool s_embedPictures = false;

    /// The size is that of the preview.
    CCmnPicCtrl(QWidget* owner, int widthInCharacters, int heightInLines);

    void SetSelectText(const QString& text);
    void SetRemoveText(const QString& text);
    /// Shown in the empty preview, with any %1 standing for the select text.
    void SetCaptionTemplate(const QString& text);
    void SetDialogTitle(const QString& title) { m_dialogTitle = title; }

    /// Never refuses. A save may be given no target.
    bool DoDataExchange(CCmnDataExchange* dx, CCmnPic* pic);
    /// Whether there was nothing to show at the last load, and something at the last save.
    bool IsPictureNewlyAdded() const { return m_noPictureAtLoad && m_pictureAtSave; }

    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const override;

private:
    QGridLayout* CreateLayout();
    QLayout* AddToneSlider(const QString& word, int minimum, int maximum, int CCmnPic::*member);
    QCheckBox* NewFlipBox(const QString& caption, bool CCmnPic::*member);
    template<class Value>
    void Adjust(Value CCmnPic::*member, Value value);

    void Slot_clicked_Select();
    void Slot_clicked_Remove();
    void SetSource(const QString& path, const QByteArray& bytes);

    void UpdateCaption();
    void UpdatePreview();
    void UpdateAdjustmentControls();

    struct SToneSlider
    {
        QString word;
        int CCmnPic::*member;
        QWidget* label;
        QSlider* slider;
    };

    CCmnPic m_pic;
    QString m_selectText = "Add Photo";
    QString m_captionTemplate = "Click to select\na photo";
    QString m_dialogTitle = "Select Photo";
    bool m_noPictureAtLoad = false;
    bool m_pictureAtSave = false;

    QPushButton* m_selectButton;
    QPushButton* m_removeButton;
    QList<SToneSlider> m_toneSliders;
    QCheckBox* m_flipVerticallyBox;
    QCheckBox* m_flipHorizontallyBox;
    QComboBox* m_rotationBox;
    CCmnPixmapWidget* m_preview;
};

/// Explains, until the user switches it off, why a picture that was just set may be cropped. The last two arguments
/// are plain phrases, such as "a background photo" and "the paper". A position of (-1, -1) leaves it to the platform.
void CmnWarnPictureCropping(QWidget* parent, const QPoint& position, const QString& helpPage, const QString& whatWasSet,
                            const QString& shownIn);
