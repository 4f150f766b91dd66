#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <utility>

class QRadioButton;
class QWidget;

namespace guizzoli {

/// Where a window's keyboard focus goes around its message boxes and its disabled controls, and
/// which of its radio buttons are tab stops: only the selected one of each, the others taking the
/// focus from a click or their access key. The one owner of its controls' focus policies.
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    /// The keeper of `window`, made on first use; made before the window is shown, it finds the
    /// radio buttons there are then.
    static FocusKeeper& of(QWidget& window);

    /// A control disabled while it has the focus leaves the focus to the window rather than
    /// passing it on, so that Enter then falls to the default button. The window gives it to its
    /// first enabled tab stop when it is next activated.
    void setEnabled(QWidget& control, bool enabled);

    /// Held while a box is open over the window, and until the handler that opened it has
    /// returned: closed, a box gives the activation back to the window at a moment the desktop
    /// chooses, often while the handler is still disabling controls or about to open the next
    /// box, and the window would hand the focus to a control a screen reader then announces.
    /// Then the focus goes back to the control that had it, if that still takes it, or else to
    /// the window's first enabled tab stop.
    class BoxOpen {
    public:
        explicit BoxOpen(QWidget& window);
        ~BoxOpen();
        BoxOpen(const BoxOpen&) = delete;
        BoxOpen& operator=(const BoxOpen&) = delete;

    private:
        QPointer<FocusKeeper> keeper_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusKeeper(QWidget& window);

    void hold();
    void releaseOnceHandled();
    void release();
    void applyPolicies();

    QWidget& window_;
    QList<QPointer<QRadioButton>> radios_;
    int boxes_ = 0;
    bool held_ = false;
    // The policies of the controls other than the radios, as they were before the hold.
    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> policies_;
    QPointer<QWidget> focused_;
};

} // namespace guizzoli
