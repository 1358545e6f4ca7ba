// LevelOption and its accessible interface.
#include "qt/level_option.h"

#include <QAccessibleWidget>
#include <QKeyEvent>


namespace qt {
namespace {

// Qt's own interface for radio buttons toggles the check state directly,
// without the click the game's command listens to: a toggle action would
// check an option whose level is not dealt.  This one clicks instead; name,
// states and events are those of any radio button.
class LevelOptionAccessible : public QAccessibleWidget {
  public:
    explicit LevelOptionAccessible(LevelOption* option)
        : QAccessibleWidget(option, QAccessible::RadioButton), option_(option) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return option_->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option_->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (option_->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            if (option_->isEnabled()) option_->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    LevelOption* option_;
};

QAccessibleInterface* levelOptionFactory(const QString&, QObject* object) {
    if (auto* option = dynamic_cast<LevelOption*>(object)) return new LevelOptionAccessible(option);
    return nullptr;
}

}  // namespace

// The text is set once the option is whole: setting it announces a name
// change, which makes Qt create and keep the interface for the object as it
// then is, and a QRadioButton under construction would get Qt's own.
LevelOption::LevelOption(const QString& text, const game::Game& game, QWidget* parent)
    : QRadioButton(parent), game_(game) {
    QAccessible::installFactory(levelOptionFactory);  // Qt keeps each factory once
    setText(text);
}

void LevelOption::nextCheckState() {
    if (!game_.boxOpen) QRadioButton::nextCheckState();
}

void LevelOption::keyPressEvent(QKeyEvent* event) {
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

}  // namespace qt
