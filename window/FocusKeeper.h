#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <utility>

class QRadioButton;
class QWidget;

namespace guizzoli {

/// Where a window's keyboard focus goes around its message boxes and its disabled controls, and
/// which of its radio buttons are tab stops: only the selected one of each group, the others
/// taking the focus from a click, their access key or a screen reader. The one writer of its
/// controls' focus policies, made by the window once its controls are, and handed to whoever moves
/// its focus.
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    FocusKeeper(QWidget& window, const QList<QRadioButton*>& radios);

    /// A control disabled while it has the focus leaves the focus to the window rather than
    /// passing it on, so that Enter then falls to the default button. The window gives it to its
    /// first enabled tab stop when it is next activated.
    void setEnabled(QWidget& control, bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPolicies();
    void hold();
    void releaseOnceHandled();
    void release();
    void forgetFocusedControl();

    QWidget& window_;
    QList<QPointer<QRadioButton>> radios_;
    // The focus policies of the controls other than the radios, as the window was built.
    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> designed_;
    bool held_ = false;
    QPointer<QWidget> focused_;
};

} // namespace guizzoli
