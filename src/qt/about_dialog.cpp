// showAboutDialog: builds the dialog afresh from the About layout, runs it
// modally, releases it.
#include "qt/about_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

#include "artwork/png_decoder.h"
#include "layout/about_layout.h"
#include "qt/app_fonts.h"
#include "qt/artwork_images.h"
#include "qt/layout_rects.h"
#include "text/about_texts.h"
#include "text/spoken_text.h"
#include "text/text_catalogue.h"

namespace qt {
namespace {

using layout::AboutControl;

// Title bar with system menu and close box only.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

// Static, left-aligned, wrapping text; plain text, so "&" shows as itself.
QLabel* addText(QDialog& dialog, const QString& text, const layout::LogicalRect& at) {
    auto* label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(toQRect(at));
    return label;
}

// The default button: Return presses it and Escape rejects, QDialog's own
// keys giving the two shortcuts; the close box rejects as well.
void addCloseButton(QDialog& dialog, const QString& label, const layout::LogicalRect& at) {
    auto* closeButton = new QPushButton(label, &dialog);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(toQRect(at));
    closeButton->setDefault(true);
    QObject::connect(closeButton, &QPushButton::clicked, &dialog, &QDialog::accept);
}

// The logo keeps its own pixel size at every display scale: its logical size
// shrinks by the device pixel ratio.
void addLogo(QDialog& dialog, const QImage& logo, const layout::LogicalRect& place) {
    const double ratio = dialog.devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(logo);
    pixmap.setDevicePixelRatio(ratio);
    auto* label = new QLabel(&dialog);
    label->setObjectName(QStringLiteral("logoImage"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(pixmap);
    const QPoint at = topLeftOf(place);
    label->setGeometry(at.x(), at.y(), static_cast<int>(std::ceil(logo.width() / ratio)),
                       static_cast<int>(std::ceil(logo.height() / ratio)));
}

std::int64_t devicePixels(int logical, double ratio) {
    return std::llround(logical * ratio);
}

// Qt places windows at whole logical units.  The logical position whose device
// position comes nearest the wanted one; where two are as near (a fractional
// scale can fall between them), the upper left one, as the truncating
// centring would.
int logicalNear(std::int64_t device, double ratio) {
    const auto lower = static_cast<int>(std::floor(static_cast<double>(device) / ratio));
    const std::int64_t below = device - devicePixels(lower, ratio);
    const std::int64_t above = devicePixels(lower + 1, ratio) - device;
    return above < below ? lower + 1 : lower;
}

}  // namespace

core::DevicePoint aboutPositionOver(const QWidget& owner, QSize dialogClient) {
    const double ratio = owner.devicePixelRatioF();
    const QRect frame = owner.frameGeometry();
    const core::DeviceRect ownerOuter{
        devicePixels(frame.x(), ratio), devicePixels(frame.y(), ratio),
        devicePixels(frame.width(), ratio), devicePixels(frame.height(), ratio)};
    // The dialog gets the frame the owner has.
    const QSize client = owner.geometry().size();
    const core::DeviceSize dialogOuter{devicePixels(dialogClient.width(), ratio) +
                                           ownerOuter.width - devicePixels(client.width(), ratio),
                                       devicePixels(dialogClient.height(), ratio) +
                                           ownerOuter.height -
                                           devicePixels(client.height(), ratio)};
    return layout::centredOver(ownerOuter, dialogOuter);
}

namespace {

// The dialog's window, fixed in size and centred over the owner; not yet shown.
void placeDialog(QDialog& dialog, QWidget* owner, const text::AboutLabels& labels) {
    dialog.setObjectName(QStringLiteral("aboutWindow"));
    dialog.setWindowTitle(QString::fromUtf8(labels.windowTitle));
    const QSize clientSize = sizeOf(layout::kAboutClientSize);
    dialog.setFixedSize(clientSize);
    if (owner == nullptr) return;
    const core::DevicePoint at = aboutPositionOver(*owner, clientSize);
    const double ratio = owner->devicePixelRatioF();
    dialog.move(logicalNear(at.x, ratio), logicalNear(at.y, ratio));
}

// The controls in the layout's order, each with the text the About texts give it.
void buildControls(QDialog& dialog, const std::string& title, int edition, const QImage& logo) {
    for (const layout::AboutControlPlace& place : layout::kAboutControls) {
        const QString label =
            QString::fromStdString(text::aboutControlText(place.control, title, edition));
        switch (place.control) {
            case AboutControl::Logo:
                if (!logo.isNull()) addLogo(dialog, logo, place.at);
                break;
            case AboutControl::TitleText:
                addText(dialog, label, place.at)->setFont(makeAboutTitleFont());
                break;
            case AboutControl::CloseButton:
                addCloseButton(dialog, label, place.at);
                break;
            default:
                addText(dialog, label, place.at);
                break;
        }
    }
}

// Every text of the dialog as its description: a screen reader reading a
// dialog that opens speaks only its longer labels, then the description.
// Orca says nothing more than that once; an announcement of the same texts
// besides made it say them twice more.
void describe(QDialog& dialog, const std::string& title, int edition) {
    dialog.setAccessibleDescription(QString::fromStdString(text::aboutSpeech(title, edition)));
}

// Modal over the disabled owner, which is enabled and made active again after.
void runModal(QDialog& dialog, QWidget* owner) {
    if (owner != nullptr) owner->setEnabled(false);
    dialog.setEnabled(true);  // a window stays usable under its disabled owner
    dialog.exec();
    if (owner != nullptr) {
        owner->setEnabled(true);
        owner->activateWindow();
    }
}

}  // namespace

void showAboutDialog(QWidget* owner, const std::string& title, std::span<const std::uint8_t> logo,
                     int edition) {
    QDialog dialog(owner, kDialogFlags);
    placeDialog(dialog, owner, text::aboutLabels(edition));
    buildControls(dialog, title, edition, toQImage(artwork::decodePng(logo)));
    describe(dialog, title, edition);
    runModal(dialog, owner);
}

}  // namespace qt
