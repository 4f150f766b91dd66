#pragma once

#include "Bindings.h"
#include "Game.h"
#include "LayoutScale.h"
#include "WindowBoard.h"
#include "X11SizeRequest.h"

#include <QMainWindow>

#include <functional>
#include <optional>

namespace guizzoli {

class FocusKeeper;
class Sounds;

/// The game's one window: it lays out the controls, lends them to the game through a
/// WindowBoard, and binds every event to the game's handler for it. The rules are all in Game.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    /// Loads the layout and runs the creation event, leaving the board idle; `title` heads every
    /// message box.
    TForm1(Sounds& sounds, const QString& title, QWidget* parent = nullptr);

    void EsciClick();

    /// The controls as the game sees them.
    WindowBoard& board() { return *board_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoardControls createControls();
    void createMainMenu();
    void bindEvents(const BoardControls& controls);
    bool inNormalState() const;
    void restoreDesignedSize();
    std::function<void()> handlerFor(WindowEvent event);

    template <typename Control> Control* place(Control* control, std::string_view name);

    LayoutScale scale_;
    QSize designedSize_;
    X11SizeRequest designedSizeRequest_;
    FocusKeeper* focus_ = nullptr;
    std::optional<WindowBoard> board_;
    std::optional<Game> game_;
};

} // namespace guizzoli
