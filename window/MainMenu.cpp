#include "MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace guizzoli {

void buildMainMenu(QMenuBar& bar, const std::vector<MenuDesign>& menus) {
    for (const MenuDesign& menuDesign : menus) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(menuDesign.caption));
        menu->setObjectName(QString::fromUtf8(menuDesign.name));
        for (const MenuItemDesign& item : menuDesign.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            // Qt's defaults do the rest: the shortcut acts while the window is active, and
            // again at every automatic repeat.
            action->setShortcut(QKeySequence(item.shortcut));
            QObject::connect(action, &QAction::triggered, &bar, item.onClick);
        }
    }
}

} // namespace guizzoli
