#include "NotificationBox.h"

#include "BoxStack.h"
#include "LineWrap.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace guizzoli {

namespace {

// The desktop writes the title in its own title font, most often bold and larger than the text's,
// beside the box's icon and its close button, each about as wide as the title bar is high, some
// twice the font's height: a short message must not leave the title cut off.
int widthForTitle(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

// Read out whole by a screen reader as it appears, as a desktop's message dialog is. The alert
// carries its message as its own text too: a screen reader that reads an alert's text before the
// labels inside it would otherwise pass over a short message as a likely caption.
class AccessibleNotificationBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleNotificationBox(NotificationBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString text(int startOffset, int endOffset) const override {
        return message().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(message().size()); }

    // Read only, never selected, with no caret of its own.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString message() const { return static_cast<NotificationBox*>(widget())->text(); }
};

} // namespace

NotificationBox::NotificationBox(QWidget* owner, const QString& title, const QString& text)
    : QDialog(owner), text_(text), label_(new QLabel(this)) {
    // A box is read and closed, never minimised or maximised, as the window manager is asked.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    label_->setText(wrapLines(text, label_->fontMetrics(), screen()->geometry().width() / 2));
    // Heard and read in braille as written: the breaks made for the screen are no part of it.
    label_->setAccessibleName(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon({}); // the plain button of a desktop message box
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(buttons);
    // Neither dragged larger nor smaller: the text's lines as they are, the title whole.
    const QMargins margins = layout->contentsMargins();
    label_->setMinimumWidth(widthForTitle(title) - margins.left() - margins.right());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString NotificationBox::text() const {
    return text_;
}

NotificationBox* NotificationBox::newest() {
    return BoxStack::instance().newest();
}

void NotificationBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnScreen();
    // Mutter may frame the box around where it stands, which moves nothing: its first exposure,
    // framed, is the moment that always comes.
    if (windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

bool NotificationBox::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) {
        settleInFrame();
    }
    return handled;
}

bool NotificationBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        settleInFrame();
    }
    return QDialog::eventFilter(watched, event);
}

void NotificationBox::settleInFrame() {
    if (!isVisible() || windowHandle() == nullptr) {
        return;
    }
    // An X11 window manager frames the box once it is shown: centred without its frame, the box
    // would stand half a title bar too high. A box the player has dragged keeps its frame, and
    // its place.
    const QMargins frame = windowHandle()->frameMargins();
    if (frame != centredWithFrame_) {
        centreOnScreen();
    }
    // A box that is not modal takes the keyboard as it is mapped, by most window managers'
    // choice; Mutter 48.7 on X11 leaves it with the window. So a box placed in its frame and
    // still without the keyboard asks for it once, as a modal dialog would have at once.
    if (!frame.isNull() && !isActiveWindow() && !activationAsked_) {
        activationAsked_ = true;
        activateWindow();
    }
}

void NotificationBox::centreOnScreen() {
    centredWithFrame_ = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    // Placed by its inside, which Qt places exactly whatever it believes of the frame.
    QRect framed = QRect(QPoint(), size()).marginsAdded(centredWithFrame_);
    framed.moveCenter(screen()->availableGeometry().center());
    setGeometry(framed.marginsRemoved(centredWithFrame_));
}

// Every box tells the player something they have to take in before playing on: screen readers
// read out the whole of an alert when it appears.
QAccessibleInterface* accessibleNotificationBox(const QString& className, QObject* object) {
    if (className == QLatin1String(NotificationBox::staticMetaObject.className())) {
        return new AccessibleNotificationBox(static_cast<NotificationBox*>(object));
    }
    return nullptr;
}

void showNotificationBox(QWidget* owner, const QString& title, const QString& text) {
    NotificationBox box(owner, title, text);
    BoxStack::instance().run(box);
    // The next box down takes the input back, or else the owner, which gives the focus to its
    // first enabled tab stop, whether or not the window manager hands activation back to it.
    if (NotificationBox* below = NotificationBox::newest()) {
        below->activateWindow();
    } else if (owner != nullptr) {
        owner->activateWindow();
    }
}

} // namespace guizzoli
