#include "widgets/pictures/picctrl.h"

#include "foundation/application/help.h"
#include "foundation/files/fileaccess.h"
#include "foundation/files/filefilters.h"
#include "foundation/files/filenames.h"
#include "foundation/files/resolvedpath.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/text/textutils.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/dialogs/pagemixin.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"
#include "widgets/pictures/image.h"
#include "widgets/pictures/pixmapwidget.h"

#include <QGridLayout>

namespace {

constexpr char kLastFolderKey[] = "CmnLastPicFolder";
constexpr int kCroppingMessageId = 101;

QString StartingFolder()
{
    const CCmnSystemSettings* settings = CmnSystemSettingsConst();
    return settings && settings->namedStrings.contains(kLastFolderKey) ? settings->namedStrings[kLastFolderKey]
                                                                       : CmnDefaultPicturesFolder();
}

void RememberFolder(const QString& folder)
{
    if (CCmnSystemSettings* settings = CmnSystemSettings())
        settings->namedStrings[kLastFolderKey] = folder;
}

/// Why the open file cannot be embedded, which a data file holds only up to one array of bytes; or nothing.
QString EmbeddingRefusal(const QFile& file)
{
    if (file.size() <= kCmnMostByteArrayBytes)
        return {};
    return CmnFill("it takes %1 bytes, and a data file holds no more than %2 in one photo. Choose a smaller photo",
                   CmnThousandsText64(file.size()), CmnThousandsText64(kCmnMostByteArrayBytes));
}

/// Empty unless the open file is an image.
QByteArray ReadImageBytes(QFile& file)
{
    const QByteArray bytes = file.readAll();
    return CmnDecodeImage(bytes).isNull() ? QByteArray() : bytes;
}

} // namespace

CCmnPicCtrl::CCmnPicCtrl(QWidget* owner, int widthInCharacters, int heightInLines)
    : CCmnCtrl(owner), m_selectButton(new CCmnPushButton(m_selectText)),
      m_removeButton(new CCmnPushButton("Remove Photo")),
      m_flipVerticallyBox(NewFlipBox("Flip Vertically", &CCmnPic::m_flipVertically)),
      m_flipHorizontallyBox(NewFlipBox("Flip Horizontally", &CCmnPic::m_flipHorizontally)),
      m_rotationBox(new CCmnComboBox), m_preview(new CCmnPixmapWidget(widthInCharacters, heightInLines))
{
    m_rotationBox->addItems({"No Rotation", "Rotate 90 Degrees", "Rotate 180 Degrees", "Rotate 270 Degrees"});
    SetLayout(CreateLayout());
    UpdateCaption();

    connect(m_preview, &CCmnPixmapWidget::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);
    connect(m_selectButton, &QPushButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);
    connect(m_removeButton, &QPushButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Remove);
    connect(m_rotationBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { Adjust(&CCmnPic::m_rotation, std::max(index, 0)); });
}

QGridLayout* CCmnPicCtrl::CreateLayout()
{
    constexpr int kColumns = 3;
    auto* grid = new QGridLayout;
    grid->addLayout(
        CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch, m_selectButton, m_removeButton), 0,
        0, 1, kColumns);
    grid->addLayout(AddToneSlider("Brightness", -100, 100, &CCmnPic::m_brightness), 1, 0);
    grid->addLayout(AddToneSlider("Contrast", 0, 500, &CCmnPic::m_contrast), 1, 1);
    grid->addLayout(AddToneSlider("Gamma", 10, 500, &CCmnPic::m_gamma), 1, 2);
    grid->addWidget(m_flipVerticallyBox, 2, 0);
    grid->addWidget(m_flipHorizontallyBox, 2, 1);
    grid->addWidget(m_rotationBox, 2, 2);
    grid->addWidget(m_preview, 3, 0, 1, kColumns);
    grid->setRowStretch(3, 1);
    for (int column = 0; column < kColumns; ++column)
        grid->setColumnStretch(column, 1);
    return grid;
}

QLayout* CCmnPicCtrl::AddToneSlider(const QString& word, int minimum, int maximum, int CCmnPic::*member)
{
    auto* slider = new CCmnSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setValue(m_pic.*member);
    connect(slider, &QSlider::valueChanged, this, [this, member](int value) { Adjust(member, value); });
    CCmnLabel* label = CmnNewBuddyLabel(word + ':', slider);
    m_toneSliders.append({word, member, label, slider});
    return CmnBoxLayout(ECmnLayoutFlag::Horizontal, label, SCmnLayoutHint{1}, slider);
}

QCheckBox* CCmnPicCtrl::NewFlipBox(const QString& caption, bool CCmnPic::*member)
{
    auto* box = new CCmnCheckBox(caption);
    connect(box, &QCheckBox::toggled, this, [this, member](bool checked) { Adjust(member, checked); });
    return box;
}

template<class Value>
void CCmnPicCtrl::Adjust(Value CCmnPic::*member, Value value)
{
    if (AreSlotsBlocked())
        return;
    if (std::exchange(m_pic.*member, value) != value)
        m_pic.Reload();
    UpdatePreview();
}

void CCmnPicCtrl::SetSelectText(const QString& text)
{
    m_selectText = text;
    m_selectButton->setText(text);
    UpdateCaption();
}

void CCmnPicCtrl::SetRemoveText(const QString& text)
{
    m_removeButton->setText(text);
}

void CCmnPicCtrl::SetCaptionTemplate(const QString& text)
{
    m_captionTemplate = text;
    UpdateCaption();
}

bool CCmnPicCtrl::DoDataExchange(CCmnDataExchange* dx, CCmnPic* pic)
{
    if (dx->IsLoading()) {
        m_pic = *pic;
        UpdatePreview();
        UpdateAdjustmentControls();
        m_noPictureAtLoad = m_pic.Pixmap().isNull();
    } else {
        m_pic.Load();
        m_pictureAtSave = !m_pic.Pixmap().isNull();
        if (pic)
            *pic = m_pic;
    }
    return true;
}

void CCmnPicCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const
{
    page->ApplyWhatsThis(m_selectButton, key + "Select");
    page->ApplyWhatsThis(m_removeButton, key + "Remove");
    for (const SToneSlider& tone : m_toneSliders)
        page->ApplyWhatsThis(tone.slider, key + tone.word);
    page->ApplyWhatsThis(m_flipVerticallyBox, key + "FlipVert");
    page->ApplyWhatsThis(m_flipHorizontallyBox, key + "FlipHorz");
    page->ApplyWhatsThis(m_rotationBox, key + "Rotate");
}

void CCmnPicCtrl::Slot_clicked_Select()
{
    const QString chosen = CmnAskOpenFileName(Owner(), m_dialogTitle, StartingFolder(), CmnImageFileFilter());
    const CCmnResolvedPath path(chosen);
    if (chosen.isEmpty() || !QFileInfo::exists(path.mappedPath))
        return;
    QFile file(path.mappedPath);
    QString notAFile;
    const bool opened = CmnOpenFileToRead(file, &notAFile);
    if (notAFile.isEmpty())
        RememberFolder(QFileInfo(path.mappedPath).absolutePath());

    if (const QString refusal = opened && s_embedPictures ? EmbeddingRefusal(file) : QString(); !refusal.isEmpty()) {
        CmnShowMessage(QMessageBox::Warning, Owner(), m_dialogTitle,
                       CmnResolvedPathMessageText(path, "Not added", refusal));
        return;
    }
    const QByteArray bytes = opened ? ReadImageBytes(file) : QByteArray();
    if (bytes.isEmpty())
        CmnShowMessage(QMessageBox::Warning, Owner(), m_dialogTitle,
                       CmnResolvedPathMessageText(path, "Failed to load", notAFile));
    else if (s_embedPictures)
        SetSource({}, bytes);
    else
        SetSource(chosen, {});
}

void CCmnPicCtrl::Slot_clicked_Remove()
{
    m_pic.Clear();
    UpdatePreview();
    UpdateAdjustmentControls();
}

void CCmnPicCtrl::SetSource(const QString& path, const QByteArray& bytes)
{
    m_pic.m_fileName = path;
    m_pic.m_bytes = bytes;
    m_pic.Reload();
    UpdatePreview();
    UpdateAdjustmentControls();
}

void CCmnPicCtrl::UpdateCaption()
{
    m_preview->SetCaption(CmnFill(m_captionTemplate, m_selectText));
}

void CCmnPicCtrl::UpdatePreview()
{
    m_preview->SetPic(m_pic);
    m_removeButton->setEnabled(!m_pic.IsEmpty());
}

void CCmnPicCtrl::UpdateAdjustmentControls()
{
    const CCmnSlotBlocker blocker(this);
    m_flipVerticallyBox->setChecked(m_pic.m_flipVertically);
    m_flipHorizontallyBox->setChecked(m_pic.m_flipHorizontally);
    m_rotationBox->setCurrentIndex(m_pic.m_rotation < m_rotationBox->count() ? m_pic.m_rotation : 0);

    QList<QWidget*> widgets{m_flipVerticallyBox, m_flipHorizontallyBox, m_rotationBox};
    for (const SToneSlider& tone : std::as_const(m_toneSliders)) {
        tone.slider->setValue(m_pic.*tone.member);
        widgets << tone.label << tone.slider;
    }
    for (QWidget* widget : std::as_const(widgets))
        widget->setEnabled(!m_pic.Pixmap().isNull());
}

void CmnWarnPictureCropping(QWidget* parent, const QPoint& position, const QString& helpPage, const QString& whatWasSet,
                            const QString& shownIn)
{
    QString text = CmnFill("<p>You have set %1.</p>", CmnEscapeHtml(whatWasSet));
    text += CmnFill("<p>You may find that when the %1 is displayed parts of it are cropped - i.e. the left+right sides "
                    "or top+bottom have been 'chopped off'.</p>"
                    "<p>This happens when the aspect ratio of the %1 does not match that of %2.</p>",
                    "photo", CmnEscapeHtml(shownIn));
    if (const QString url = CmnHelpPageUrl(parent, helpPage); !url.isEmpty())
        text += CmnFill("<p>For details of how to fix this please <a href='%1'>click here</a>.</p>",
                        CmnEscapeHtml(url).replace('\'', "&#39;"));
    else
        text += "<p>Please refer to the program help for further information (use <b>Help Topics</b> from the "
                "<b>Help</b> menu.</p>";
    CmnShowMessage(QMessageBox::Information, parent, {}, text, {.messageId = kCroppingMessageId, .position = position});
}
