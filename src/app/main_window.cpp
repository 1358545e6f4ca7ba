// The main window's layout and the dispatch of its controls.
#include "app/main_window.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/about_dialog.h"
#include "board/board_canvas.h"
#include "game/commands.h"

namespace app {
namespace {

// Layout in logical units (1/96 inch) of the 640 x 440 client area.  The
// board is nine 40-unit cells plus 2 units a side; the column at x = 440 runs
// down: options every 26 from 32, then 14, 36, 36, 36 to the buttons, 44 to the
// info text, and "About" ends level with the board's bottom edge (394).
constexpr QPoint kWindowAt{100, 100};
constexpr QSize kClientSize{640, 440};
constexpr QRect kBoardCanvasAt{30, 30, 364, 364};
constexpr int kColumnLeft = 440;
constexpr int kFirstOptionTop = 32;
constexpr int kOptionStep = 26;
constexpr QSize kOptionSize{120, 20};
constexpr QSize kButtonSize{150, 28};
// 150 leaves room for four option steps: 32 + 4 * 26 = 136, plus the gap of 14. A fifth option
// would cover 136 to 156 and run into this button.
constexpr int kNewPuzzleTop = 150;
constexpr int kCheckTop = 186;
constexpr int kHintTop = 222;
constexpr int kSolutionTop = 258;
// The text starts at 258 + 44 = 302 and ends at 302 + 60 = 362, 4 units above the About button.
// Longer text wraps but the label does not grow.
constexpr QRect kInfoTextAt{kColumnLeft, 302, 180, 60};
// 366 plus the button height of 28 gives 394, the same as the board's 30 + 364, so a change to
// either height moves this value.
constexpr int kAboutTop = 366;

// Title bar with system menu, minimise and close; no maximise.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

QString qtText(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The window becomes the button's Qt parent and deletes it, so callers keep the returned pointer
// without owning it.
QPushButton* addButton(QWidget* window, const char* label, int top, const char* name) {
    auto* button = new QPushButton(qtText(label), window);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(QRect(QPoint(kColumnLeft, top), kButtonSize));
    return button;
}

// The switch has no default, which lets a compiler warn when an enumerator is added. None, and any
// value without a case, ends at NoIcon.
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

// game_ receives *this before any control exists, so nothing may call back into repaintBoard,
// setInfoText, focusBoard or checkedLevel until buildControls has filled controls_.
// connectControls comes last because it dereferences those pointers.
MainWindow::MainWindow(const MainWindowSetup& setup)
    : QWidget(nullptr, kWindowFlags),
      game_{{}, *this, setup.texts, setup.random, setup.locations},
      editionNumber_(static_cast<int>(setup.edition)),
      logo_(setup.logo) {
    setObjectName(QStringLiteral("MainWindow"));
    // The class's own setWindowTitle takes a std::string and hides the one from Qt, so the
    // qualified name is needed to pass a QString.
    QWidget::setWindowTitle(qtText(text::kAppName));
    setFixedSize(kClientSize);
    move(kWindowAt);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    buildControls(setup);
    connectControls();
}

// Every widget gets this window as parent, so Qt deletes them and controls_ holds plain pointers.
// The order of creation is also Qt's default Tab order: board, level options, the four game
// buttons, then About.
void MainWindow::buildControls(const MainWindowSetup& setup) {
    const text::TextCatalogue& texts = setup.texts;
    controls_.boardCanvas = new board::BoardCanvas(setup.digitFont, this);
    controls_.boardCanvas->setObjectName(QStringLiteral("boardCanvas"));
    controls_.boardCanvas->setGeometry(kBoardCanvasAt);

    // Sibling radio buttons form one exclusive group.
    for (int level = library::kFirstLevel; level <= library::kLastLevel; ++level) {
        auto* option = new QRadioButton(QString::fromStdString(texts.levelName(level)), this);
        option->setObjectName(QStringLiteral("levelOption%1").arg(level));
        // The offset counts from level 1: level 1 sits at 32, level 2 at 58 and level 3 at 84.
        const int top = kFirstOptionTop + kOptionStep * (level - 1);
        option->setGeometry(QRect(QPoint(kColumnLeft, top), kOptionSize));
        // The slot is the level number itself, not level - 1, so levelOptions must have an element
        // at index kLastLevel.
        controls_.levelOptions[static_cast<std::size_t>(level)] = option;
    }
    // Makes checkedLevel find a level from the start. setChecked does not emit clicked, so this
    // choice runs no level command, whatever the order of building and connecting.
    controls_.levelOptions[library::kFirstLevel]->setChecked(true);

    controls_.newPuzzleButton =
        addButton(this, texts.newPuzzleButton, kNewPuzzleTop, "newPuzzleButton");
    controls_.checkButton = addButton(this, texts.checkButton, kCheckTop, "checkButton");
    controls_.hintButton = addButton(this, texts.hintButton, kHintTop, "hintButton");
    controls_.solutionButton =
        addButton(this, texts.solutionButton, kSolutionTop, "solutionButton");

    controls_.infoText = new QLabel(this);
    controls_.infoText->setObjectName(QStringLiteral("infoText"));
    // Plain text keeps Qt from guessing the format and reading characters such as "<" as markup.
    controls_.infoText->setTextFormat(Qt::PlainText);
    controls_.infoText->setWordWrap(true);
    controls_.infoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    controls_.infoText->setAutoFillBackground(true);  // white, from the window's palette
    controls_.infoText->setGeometry(kInfoTextAt);

    controls_.aboutButton = addButton(this, texts.aboutButton, kAboutTop, "aboutButton");
}

void MainWindow::connectControls() {
    // The scale is read at each event, not captured once, because a repaint on a screen with
    // another pixel ratio can change it. Positions in the events are device pixels, so they need
    // the scale of the latest paint.
    controls_.boardCanvas->setEventHandler([this](const board::BoardEvent& event) {
        board::handleBoardEvent(game_, event, controls_.boardCanvas->uiScale());
    });
    connect(controls_.newPuzzleButton, &QPushButton::clicked, this,
            [this] { game::onNewPuzzle(game_); });
    connect(controls_.checkButton, &QPushButton::clicked, this, [this] { game::onCheck(game_); });
    connect(controls_.hintButton, &QPushButton::clicked, this, [this] { game::onHint(game_); });
    connect(controls_.solutionButton, &QPushButton::clicked, this,
            [this] { game::onShowSolution(game_); });
    connect(controls_.aboutButton, &QPushButton::clicked, this, [this] { showAbout(); });
    // A click on an option reports it even when it is already checked.
    for (int level = library::kFirstLevel; level <= library::kLastLevel; ++level) {
        // clicked fires for user action only, whereas toggled would also fire for the option that
        // loses its mark and for setChecked. The level is captured by value since the loop
        // variable is gone when the click arrives.
        connect(controls_.levelOptions[static_cast<std::size_t>(level)], &QRadioButton::clicked,
                this, [this, level] { game::onLevelOption(game_, level); });
    }
}

// showAboutDialog blocks until the dialog closes and keeps this window disabled meanwhile. The
// board can therefore take the focus only afterwards, and without that call keys would not return
// to it.
void MainWindow::showAbout() {
    showAboutDialog(this, text::kAboutTitle, logo_, editionNumber_);
    focusBoard();
}

// The canvas redraws from its kept image, not from the state, so a change to game_.state stays
// invisible until this is called. The call renders the image at once and only schedules the screen
// update.
void MainWindow::repaintBoard() {
    controls_.boardCanvas->drawBoard(game_.state);
}

// Blocks in a nested event loop until the box is closed, so the calling command resumes after the
// player has answered. Passing this as parent makes the box modal to the window.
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

void MainWindow::setInfoText(const std::string& text) {
    controls_.infoText->setText(QString::fromStdString(text));
}

void MainWindow::focusBoard() {
    controls_.boardCanvas->setFocus(Qt::OtherFocusReason);
}

// Sibling options exclude one another, so the first checked one found is the only one. 0 means
// that none is checked.
int MainWindow::checkedLevel() const {
    for (int level = library::kFirstLevel; level <= library::kLastLevel; ++level) {
        if (controls_.levelOptions[static_cast<std::size_t>(level)]->isChecked()) return level;
    }
    return 0;
}

}  // namespace app
