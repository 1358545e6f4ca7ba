// The interface of the game's top-level windows, with an announcement child.
#include "qt/window_accessible.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace qt {
namespace {

constexpr const char* kSpeakingWindow = "speakingWindow";

class SpeakingWindowAccessible;

// The child that speaks: no widget of its own and nothing painted; its name is
// the window's last announcement.
class AnnouncementAccessible : public QAccessibleInterface {
  public:
    explicit AnnouncementAccessible(const SpeakingWindowAccessible* window) : window_(window) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return {}; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}

  private:
    const SpeakingWindowAccessible* window_;
};

class SpeakingWindowAccessible : public QAccessibleWidget {
  public:
    explicit SpeakingWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window),
          announcementId_(
              QAccessible::registerAccessibleInterface(new AnnouncementAccessible(this))) {}
    // The cache owns the child; it goes with the window's interface.
    ~SpeakingWindowAccessible() override {
        QAccessible::deleteAccessibleInterface(announcementId_);
    }

    // The announcement comes after the widget's own children.
    int announcementIndex() const { return QAccessibleWidget::childCount(); }
    int childCount() const override { return announcementIndex() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == announcementIndex()) return announcement();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == announcement()) return announcementIndex();
        return QAccessibleWidget::indexOfChild(child);
    }

    const QString& announcementText() const { return announcementText_; }
    void setAnnouncementText(const QString& text) { announcementText_ = text; }

  private:
    QAccessibleInterface* announcement() const {
        return QAccessible::accessibleInterface(announcementId_);
    }

    QAccessible::Id announcementId_;
    QString announcementText_;
};

QWindow* AnnouncementAccessible::window() const {
    return window_->window();
}

QAccessibleInterface* AnnouncementAccessible::parent() const {
    return const_cast<SpeakingWindowAccessible*>(window_);
}

QString AnnouncementAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? window_->announcementText() : QString();
}

QAccessibleInterface* speakingWindowFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->property(kSpeakingWindow).toBool()) return nullptr;
    return new SpeakingWindowAccessible(widget);
}

}  // namespace

void exposeAsSpeakingWindow(QWidget& window) {
    QAccessible::installFactory(speakingWindowFactory);  // Qt keeps each factory once
    window.setProperty(kSpeakingWindow, true);
    // Qt keeps the interface it made for the window the first time an event
    // of it was raised, which setting a title can do before this point; one
    // made then is not ours, and goes, so that the next question makes ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&window);
    if (dynamic_cast<SpeakingWindowAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void speakAnnouncement(QWidget& window, const QString& text) {
    if (!QAccessible::isActive()) return;
    auto* speaking =
        dynamic_cast<SpeakingWindowAccessible*>(QAccessible::queryAccessibleInterface(&window));
    if (speaking == nullptr) return;
    speaking->setAnnouncementText(text);
    QAccessibleEvent shown(&window, QAccessible::ObjectShow);
    shown.setChild(speaking->announcementIndex());
    QAccessible::updateAccessibility(&shown);
}

void speakAnnouncementSoon(QWidget& window, const QString& text) {
    QMetaObject::invokeMethod(
        &window, [&window, text] { speakAnnouncement(window, text); }, Qt::QueuedConnection);
}

}  // namespace qt
