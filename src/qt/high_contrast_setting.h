// HighContrastSetting: whether the desktop asks for high contrast, read from the
// freedesktop settings portal on the session bus and followed as it changes.
#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <functional>

namespace qt {

// Two keys say it: the portal's own org.freedesktop.appearance `contrast`
// (1 = higher contrast) and GNOME's org.gnome.desktop.a11y.interface
// `high-contrast`, which GNOME's portal hands on; either one on is enough.
// Without a session bus or a portal nothing is ever reported, so the game
// looks as it always has.  The keys are read without waiting, so a slow
// portal never holds up the window.
class HighContrastSetting : public QObject {
    Q_OBJECT

  public:
    // onChange hears every change of isOn(), starting from off.
    HighContrastSetting(std::function<void(bool)> onChange, QObject* parent);

    bool isOn() const { return appearanceContrast_ || gnomeHighContrast_; }

  private slots:
    void settingChanged(const QDBusMessage& message);

  private:
    void read(const QString& group, const QString& key, const QString& method);
    void take(const QString& group, const QString& key, const QVariant& value);

    std::function<void(bool)> onChange_;
    bool appearanceContrast_ = false;
    bool gnomeHighContrast_ = false;
};

}  // namespace qt
