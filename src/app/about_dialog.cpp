// showAboutDialog: builds the dialog afresh, runs it modally, releases it.
#include "app/about_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/app_fonts.h"
#include "app/build_tool.h"
#include "app/png_decoder.h"
#include "text/text_catalogue.h"

namespace app {
namespace {

// Layout in logical units, relative to the dialog's client area.
constexpr QSize kClientSize{600, 300};
constexpr QPoint kLogoAt{16, 16};
constexpr QRect kTitleAt{290, 24, 300, 46};
constexpr QRect kCompanyAt{290, 80, 300, 20};
constexpr QRect kFirstCreditAt{290, 120, 300, 20};
constexpr QRect kSecondCreditAt{290, 142, 300, 20};
constexpr QRect kCreatedUsingAt{290, 182, 300, 20};
constexpr QRect kBuildToolAt{290, 204, 300, 20};
constexpr QRect kCloseButtonAt{490, 256, 94, 28};

// Title bar with system menu and close box only.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint;

// Static, left-aligned, wrapping text; plain text, so "&" shows as itself.
QLabel* addText(QDialog& dialog, const QString& text, const QRect& at) {
    auto* label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(at);
    return label;
}

// The logo keeps its own pixel size at every display scale: its logical size
// shrinks by the device pixel ratio.
void addLogo(QDialog& dialog, const QImage& logo) {
    const double ratio = dialog.devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(logo);
    pixmap.setDevicePixelRatio(ratio);
    auto* label = new QLabel(&dialog);
    label->setObjectName(QStringLiteral("logoImage"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(pixmap);
    label->setGeometry(kLogoAt.x(), kLogoAt.y(), static_cast<int>(std::ceil(logo.width() / ratio)),
                       static_cast<int>(std::ceil(logo.height() / ratio)));
}

// The dialog's outer size, taking the frame the owner has as the frame it will get.
QSize frameSizeFor(const QWidget& owner, const QSize& client) {
    const QRect frame = owner.frameGeometry();
    const QRect inner = owner.geometry();
    return client + (frame.size() - inner.size());
}

}  // namespace

QPoint centredOver(const QRect& ownerFrame, const QSize& dialogFrame) {
    // Integer division truncates toward zero, as the placement rule wants.
    const int x = ownerFrame.left() + (ownerFrame.width() - dialogFrame.width()) / 2;
    const int y = ownerFrame.top() + (ownerFrame.height() - dialogFrame.height()) / 2;
    return {std::max(x, 0), std::max(y, 0)};
}

void showAboutDialog(QWidget* owner, const std::string& title, std::span<const std::uint8_t> logo,
                     int edition) {
    const text::AboutLabels& labels = text::aboutLabels(edition);
    const QImage logoImage = decodePng(logo);

    QDialog dialog(owner, kDialogFlags);
    dialog.setObjectName(QStringLiteral("aboutWindow"));
    dialog.setWindowTitle(QString::fromUtf8(labels.windowTitle));
    dialog.setFixedSize(kClientSize);
    if (owner != nullptr) {
        dialog.move(centredOver(owner->frameGeometry(), frameSizeFor(*owner, kClientSize)));
    }

    if (!logoImage.isNull()) addLogo(dialog, logoImage);
    addText(dialog, QString::fromStdString(title), kTitleAt)->setFont(makeAboutTitleFont());
    addText(dialog, QString::fromUtf8(text::kCompanyLine), kCompanyAt);
    addText(dialog, QString::fromUtf8(text::kFirstCredit), kFirstCreditAt);
    addText(dialog, QString::fromUtf8(text::kSecondCredit), kSecondCreditAt);
    addText(dialog, QString::fromUtf8(labels.createdUsing), kCreatedUsingAt);
    addText(dialog, QString::fromStdString(buildToolLine(thisBuild())), kBuildToolAt);

    auto* closeButton = new QPushButton(QString::fromUtf8(labels.closeButton), &dialog);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(kCloseButtonAt);
    // Return presses the default button and Escape rejects: QDialog's own keys
    // give the two shortcuts; the close box rejects as well.
    closeButton->setDefault(true);
    QObject::connect(closeButton, &QPushButton::clicked, &dialog, &QDialog::accept);

    if (owner != nullptr) owner->setEnabled(false);
    dialog.setEnabled(true);  // a window stays usable under its disabled owner
    dialog.exec();
    if (owner != nullptr) {
        owner->setEnabled(true);
        owner->activateWindow();
    }
}

}  // namespace app
