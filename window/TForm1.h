#pragma once

#include "Game.h"
#include "LayoutScale.h"
#include "RandomSource.h"

#include <QMainWindow>

class QPushButton;
class QRadioButton;

namespace guizzoli {

class CircleShape;
class CounterDisplay;
class PlayArea;
class Sounds;
class TickTimer;

/// The game's one window: it lays out the board, lends its controls to the game as the Board,
/// and binds every event to the game's method for it. The rules are all in Game.
class TForm1 : public QMainWindow, public Board {
    Q_OBJECT
public:
    /// Loads the layout and runs the creation event, leaving the board idle; `title` heads every
    /// message box.
    TForm1(Sounds& sounds, const QString& title, QWidget* parent = nullptr);

    void InformazioniClick();
    void EsciClick();

    // Board
    std::string text(Counter counter) const override;
    void setText(Counter counter, std::string_view text) override;
    void setFontColor(Counter counter, TColor color) override;
    void setLeft(Circle circle, int left) override;
    void setTop(Circle circle, int top) override;
    int width(Circle circle) const override;
    int height(Circle circle) const override;
    void setVisible(Circle circle, bool visible) override;
    int areaWidth() const override;
    int areaHeight() const override;
    void setAreaCaption(std::string_view caption) override;
    bool checked(Level level) const override;
    void setEnabled(Level level, bool enabled) override;
    void setEnabled(Button button, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    void setTimerInterval(int milliseconds) override;
    void randomize() override;
    int random(int n) override;
    void play(Sound sound) override;
    void showMessage(std::string_view text) override;

    // The Board's names would hide the widget's own ones.
    using QMainWindow::height;
    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;
    using QMainWindow::width;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMainMenu();
    void bindEvents();
    void restoreDesignedSize();

    template <typename Control> Control* place(Control* control, const char* name);

    CounterDisplay* display(Counter counter) const;
    CircleShape* shape(Circle circle) const;
    QRadioButton* selector(Level level) const;
    QPushButton* glyphButton(Button which) const;

    Sounds& sounds_;
    QString title_;
    LayoutScale scale_;
    RandomSource random_;
    QSize designedSize_;
    // Closing the main window ends the program, even in the middle of a verdict: the game's code
    // still on the stack may go on touching controls, but the player hears and sees no more.
    bool closed_ = false;

    PlayArea* AreaGioco = nullptr;
    CircleShape* Cerchio = nullptr;
    QPushButton* Inizia = nullptr;
    CounterDisplay* Tempo = nullptr;
    CounterDisplay* Centri = nullptr;
    TickTimer* Timer1 = nullptr;
    QRadioButton* Facile = nullptr;
    QRadioButton* Medio = nullptr;
    QRadioButton* Difficile = nullptr;
    QRadioButton* Impossibile = nullptr;
    CircleShape* Shape1 = nullptr;
    CircleShape* Shape2 = nullptr;
    CounterDisplay* Punteggio = nullptr;
    QPushButton* Stop = nullptr;
    CounterDisplay* Tentativi = nullptr;

    Game game_{*this};
};

} // namespace guizzoli
