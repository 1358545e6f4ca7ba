// The main window: its controls placed from the control table, and the
// dispatch of the command controls to the game.
#include "qt/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "board/board_speech.h"
#include "game/commands.h"
#include "layout/main_window_layout.h"
#include "qt/about_dialog.h"
#include "qt/app_fonts.h"
#include "qt/board_canvas.h"
#include "qt/board_renderer.h"
#include "qt/high_contrast_window.h"
#include "qt/layout_rects.h"
#include "qt/level_option.h"
#include "qt/window_accessible.h"

namespace qt {
namespace {

using layout::MainControl;

// Title bar with system menu, minimise and close; no maximise.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

QString qtText(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Tests and style sheets find the controls by these names.
template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QMessageBox::Icon messageBoxIcon(game::MessageIcon icon) {
    switch (icon) {
        case game::MessageIcon::Information:
            return QMessageBox::Information;
        case game::MessageIcon::Warning:
            return QMessageBox::Warning;
        case game::MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MainWindow::MainWindow(const MainWindowSetup& setup)
    : QWidget(nullptr, kWindowFlags),
      game_{{}, *this, setup.texts, setup.random, setup.locations},
      editionNumber_(static_cast<int>(setup.edition)),
      logo_(setup.logo) {
    setObjectName(QStringLiteral("MainWindow"));
    QWidget::setWindowTitle(qtText(text::kAppName));
    const layout::LogicalRect& at = layout::kMainWindowAt;
    setFixedSize(sizeOf(at));
    move(topLeftOf(at));
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(layout::kWindowBackground));
    setPalette(background);
    setAutoFillBackground(true);
    exposeAsSpeakingWindow(*this);
    buildControls();
    connectControls();
    followHighContrast(*this, *controls_.boardCanvas);
    show();
}

void MainWindow::buildControls() {
    // In the table's order, which is the creation and so the focus order.
    for (const layout::MainControlPlace& place : layout::mainWindowControls()) {
        createControl(place)->setGeometry(toQRect(place.at));
    }
    controls_.levelOption(layout::kLevelCheckedAtStart)->setChecked(true);
}

QWidget* MainWindow::createControl(const layout::MainControlPlace& place) {
    const text::TextCatalogue& texts = game_.texts;
    switch (place.control) {
        case MainControl::BoardCanvas:
            return controls_.boardCanvas =
                       named(new BoardCanvas(game_, makeDigitFont(), this), "boardCanvas");
        case MainControl::LevelOption: {
            // Sibling radio buttons form one exclusive group.
            auto* option =
                new LevelOption(QString::fromStdString(texts.levelName(place.level)), game_, this);
            option->setObjectName(QStringLiteral("levelOption%1").arg(place.level));
            return controls_.levelOptions[static_cast<std::size_t>(place.level)] = option;
        }
        case MainControl::NewPuzzleButton:
            return controls_.newPuzzleButton = addButton(texts.newPuzzleButton, "newPuzzleButton");
        case MainControl::CheckButton:
            return controls_.checkButton = addButton(texts.checkButton, "checkButton");
        case MainControl::HintButton:
            return controls_.hintButton = addButton(texts.hintButton, "hintButton");
        case MainControl::SolutionButton:
            return controls_.solutionButton = addButton(texts.solutionButton, "solutionButton");
        case MainControl::InfoText:
            return controls_.infoText = addInfoText();
        case MainControl::AboutButton:
            return controls_.aboutButton = addButton(texts.aboutButton, "aboutButton");
    }
    return nullptr;
}

QPushButton* MainWindow::addButton(const char* label, const char* name) {
    return named(new QPushButton(qtText(label), this), name);
}

// Left-aligned, wrapping plain text on the window's white.
QLabel* MainWindow::addInfoText() {
    auto* label = named(new QLabel(this), "infoText");
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);  // the window's background, from its palette
    return label;
}

void MainWindow::connectControls() {
    connect(controls_.newPuzzleButton, &QPushButton::clicked, this,
            [this] { game::onNewPuzzle(game_); });
    connect(controls_.checkButton, &QPushButton::clicked, this, [this] { game::onCheck(game_); });
    connect(controls_.hintButton, &QPushButton::clicked, this, [this] { game::onHint(game_); });
    connect(controls_.solutionButton, &QPushButton::clicked, this,
            [this] { game::onShowSolution(game_); });
    connect(controls_.aboutButton, &QPushButton::clicked, this, [this] { game::onAbout(game_); });
    // A click on an option reports it even when it is already checked.
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        connect(controls_.levelOption(level), &QRadioButton::clicked, this,
                [this, level] { game::onLevelOption(game_, level); });
    }
}

void MainWindow::showAboutDialog() {
    qt::showAboutDialog(this, text::kAboutTitle, logo_, editionNumber_);
}

void MainWindow::repaintBoard() {
    controls_.boardCanvas->drawBoard();
}

void MainWindow::showMessage(const std::string& caption, const std::string& text,
                             game::MessageIcon icon) {
    QMessageBox box(messageBoxIcon(icon), QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    // Some desktop styles decorate dialog buttons with icons; the box has a plain OK.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
    // Not every window system hands activation back to the owner of a closed box.
    activateWindow();
}

void MainWindow::setWindowTitle(const std::string& title) {
    QWidget::setWindowTitle(QString::fromStdString(title));
}

// The info text changes with every deal and only then, after the title and
// the board's new state: the moment to word what the deal says.
void MainWindow::setInfoText(const std::string& text) {
    controls_.infoText->setText(QString::fromStdString(text));
    dealSpeech_ = QString::fromStdString(
        board::dealSpeech(game_.texts, game_.state, windowTitle().toStdString(), text));
}

// A deal, Hint, Check and About end by handing the board the focus back; a
// deal made since is spoken then.
void MainWindow::focusBoard() {
    controls_.boardCanvas->setFocus(Qt::OtherFocusReason);
    speakDeal();
}

// The first deal comes before the window is active, and a screen reader
// speaks nothing of a window it has not seen become active yet.
void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) speakDeal();
}

// The deal's speech is queued behind the board's own focus announcement,
// which a screen reader would otherwise let cut it off.
void MainWindow::speakDeal() {
    if (dealSpeech_.isEmpty() || !isActiveWindow()) return;
    speakAnnouncementSoon(*this, dealSpeech_);
    dealSpeech_.clear();
}

bool MainWindow::isLevelChecked(core::Level level) const {
    return controls_.levelOption(level)->isChecked();
}

}  // namespace qt
