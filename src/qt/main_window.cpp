// The main window: its controls placed from the control table, and the
// dispatch of the command controls to the game.
#include "qt/main_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "game/commands.h"
#include "layout/main_window_layout.h"
#include "qt/about_dialog.h"
#include "qt/board_canvas.h"
#include "qt/layout_rects.h"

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

// A level option is checked by a click only: Qt would otherwise let the arrow
// keys check the next option of the group and report that as a click, which
// deals a puzzle.
class LevelOption : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                event->accept();
                return;
            default:
                QRadioButton::keyPressEvent(event);
        }
    }
};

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
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    buildControls(setup);
    connectControls();
}

void MainWindow::buildControls(const MainWindowSetup& setup) {
    const text::TextCatalogue& texts = setup.texts;
    const auto addButton = [this](const char* label, const char* name) {
        auto* button = new QPushButton(qtText(label), this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    // In the table's order, which is the creation and so the focus order; sibling
    // radio buttons form one exclusive group.
    for (const layout::MainControlPlace& place : layout::mainWindowControls()) {
        QWidget* control = nullptr;
        switch (place.control) {
            case MainControl::BoardCanvas:
                controls_.boardCanvas = new BoardCanvas(game_, setup.digitFont, this);
                controls_.boardCanvas->setObjectName(QStringLiteral("boardCanvas"));
                control = controls_.boardCanvas;
                break;
            case MainControl::LevelOption: {
                auto* option =
                    new LevelOption(QString::fromStdString(texts.levelName(place.level)), this);
                option->setObjectName(QStringLiteral("levelOption%1").arg(place.level));
                controls_.levelOptions[static_cast<std::size_t>(place.level)] = option;
                control = option;
                break;
            }
            case MainControl::NewPuzzleButton:
                control = controls_.newPuzzleButton =
                    addButton(texts.newPuzzleButton, "newPuzzleButton");
                break;
            case MainControl::CheckButton:
                control = controls_.checkButton = addButton(texts.checkButton, "checkButton");
                break;
            case MainControl::HintButton:
                control = controls_.hintButton = addButton(texts.hintButton, "hintButton");
                break;
            case MainControl::SolutionButton:
                control = controls_.solutionButton =
                    addButton(texts.solutionButton, "solutionButton");
                break;
            case MainControl::InfoText:
                controls_.infoText = new QLabel(this);
                controls_.infoText->setObjectName(QStringLiteral("infoText"));
                controls_.infoText->setTextFormat(Qt::PlainText);
                controls_.infoText->setWordWrap(true);
                controls_.infoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                controls_.infoText->setAutoFillBackground(
                    true);  // white, from the window's palette
                control = controls_.infoText;
                break;
            case MainControl::AboutButton:
                control = controls_.aboutButton = addButton(texts.aboutButton, "aboutButton");
                break;
        }
        control->setGeometry(toQRect(place.at));
    }
    controls_.levelOptions[core::kEasy]->setChecked(true);
}

void MainWindow::connectControls() {
    connect(controls_.newPuzzleButton, &QPushButton::clicked, this,
            [this] { game::onNewPuzzle(game_); });
    connect(controls_.checkButton, &QPushButton::clicked, this, [this] { game::onCheck(game_); });
    connect(controls_.hintButton, &QPushButton::clicked, this, [this] { game::onHint(game_); });
    connect(controls_.solutionButton, &QPushButton::clicked, this,
            [this] { game::onShowSolution(game_); });
    connect(controls_.aboutButton, &QPushButton::clicked, this, [this] { showAbout(); });
    // A click on an option reports it even when it is already checked.
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        connect(controls_.levelOptions[static_cast<std::size_t>(level)], &QRadioButton::clicked,
                this, [this, level] { game::onLevelOption(game_, level); });
    }
}

void MainWindow::showAbout() {
    showAboutDialog(this, text::kAboutTitle, logo_, editionNumber_);
    focusBoard();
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

void MainWindow::setInfoText(const std::string& text) {
    controls_.infoText->setText(QString::fromStdString(text));
}

void MainWindow::focusBoard() {
    controls_.boardCanvas->setFocus(Qt::OtherFocusReason);
}

core::Level MainWindow::checkedLevel() const {
    for (core::Level level = core::kEasy; level <= core::kExpert; ++level) {
        if (controls_.levelOptions[static_cast<std::size_t>(level)]->isChecked()) return level;
    }
    return 0;
}

}  // namespace qt
