// The toolkit's floor for the start-up and memory figures: the least a Qt Widgets program with
// the game's kind of window does. Same client size as the game's window, a menu bar with two
// menus, eight labels, four radio buttons and two buttons with icons, all as Qt makes them by
// default; nothing of the game's own but the two icons' pictures.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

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

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    addMenus(window);
    auto* client = new QWidget(&window);
    addControls(*client);
    window.setCentralWidget(client);
    window.resize(500, 350 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
