// The main window as assistive technology sees it: a frame (so a screen
// reader's "read title" finds it), able to speak a sentence the screen reader
// would not otherwise say: a new deal with its info text.
#pragma once

#include <QString>

class QWidget;

namespace qt {

// Gives window (a top-level widget, before its interface is first asked for)
// the interface below: role frame, with one extra child that speaks
// announcements.
void exposeAsSpeakingWindow(QWidget& window);

// Speaks text through window's announcement child: the child takes text as
// its name and becomes showing.  A child of role notification is what Orca
// 43 speaks when it shows, whatever has the focus (its name and label
// changes it drops by role); other readers see an ordinary notification.
void speakAnnouncement(QWidget& window, const QString& text);

// speakAnnouncement once the events queued now are handled, so that what they
// make the screen reader say (a focus change) comes first and does not cut the
// text off.
void speakAnnouncementSoon(QWidget& window, const QString& text);

}  // namespace qt
