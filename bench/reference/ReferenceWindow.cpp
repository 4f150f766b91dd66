// The toolkit's floor for the start-up and memory figures: the least a Qt Widgets program with
// the game's kind of window does. Same client size as the game's window, a menu bar with two
// menus, eight labels, four radio buttons and two buttons with icons, all as Qt makes them by
// default; nothing of the game's own but the two icons' pictures.
//
// With --press-target it is also the floor for how soon a press shows: a blue square moves
// across the left 350 pixels at each press on it, and a label counts the presses, the least a
// widget program does for a hit. The window then stands beside the game's, at 700,125.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstring>
#include <functional>
#include <utility>

namespace {

void addMenus(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Start"))->setShortcut(Qt::Key_F5);
    file->addAction(QStringLiteral("S&top"))->setShortcut(Qt::Key_F9);
    QAction* quit = file->addAction(QStringLiteral("&Quit"));
    quit->setShortcut(Qt::Key_F12);
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&?"));
    help->addAction(QStringLiteral("&About"))->setShortcut(Qt::Key_F1);
}

void addControls(QWidget& client) {
    constexpr int column = 360;
    for (int row = 0; row < 8; ++row) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(row), &client);
        label->move(column, 80 + 20 * row);
    }
    for (int row = 0; row < 4; ++row) {
        auto* radio = new QRadioButton(QStringLiteral("Option %1").arg(row), &client);
        radio->move(column, 250 + 20 * row);
    }
    auto* start =
        new QPushButton(QIcon(QStringLiteral(":/start.png")), QStringLiteral("Start"), &client);
    start->move(column, 10);
    auto* stop =
        new QPushButton(QIcon(QStringLiteral(":/stop.png")), QStringLiteral("Stop"), &client);
    stop->move(column, 45);
}

class PressTarget : public QWidget {
public:
    explicit PressTarget(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette blue = palette();
        blue.setColor(QPalette::Window, QColor(0, 0, 255));
        setPalette(blue);
        resize(30, 30);
    }

    void onPress(std::function<void()> pressed) { pressed_ = std::move(pressed); }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        pressed_();
    }

private:
    std::function<void()> pressed_;
};

// Each place far enough from the one before that the pressed spot is left empty.
constexpr std::array<QPoint, 8> targetPlaces{
    {{40, 40}, {280, 280}, {280, 40}, {40, 280}, {160, 40}, {160, 280}, {40, 160}, {280, 160}}};

void addPressTarget(QWidget& client) {
    auto* hits = new QLabel(QStringLiteral("0"), &client);
    hits->setGeometry(430, 80, 60, 20);
    auto* target = new PressTarget(&client);
    target->move(targetPlaces[0]);
    target->onPress([target, hits, count = std::size_t{0}]() mutable {
        ++count;
        hits->setNum(static_cast<int>(count));
        target->move(targetPlaces[count % targetPlaces.size()]);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    addMenus(window);
    auto* client = new QWidget(&window);
    addControls(*client);
    const bool pressTarget = argc > 1 && std::strcmp(argv[1], "--press-target") == 0;
    if (pressTarget) {
        addPressTarget(*client);
        window.move(700, 125);
    }
    window.setCentralWidget(client);
    window.resize(500, 350 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
