#pragma once

#include "NotificationBox.h"
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace guizzoli::testing {

/// Every message box the application shows while this lives, noted as it opens (title and
/// text) and then closed with Enter, unless the test has scripted what to do while the next one
/// is open: that script then has to close it. A script that no box came to run fails the test,
/// so a test of a box fails when no box opens; a box its script left open fails it too, and is
/// closed so that the test goes on.
class OpenedBoxes : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
    };
    using WhileOpen = std::function<void(NotificationBox& box)>;
    using Noted = std::function<void(const Seen& box)>;

    /// `noted` hears of each box as it opens, in order with whatever else the test notes.
    explicit OpenedBoxes(Noted noted = {});
    ~OpenedBoxes() override;
    OpenedBoxes(const OpenedBoxes&) = delete;
    OpenedBoxes& operator=(const OpenedBoxes&) = delete;

    void whenNextBoxOpens(WhileOpen whileOpen) { scripts_.push_back(std::move(whileOpen)); }

    const std::vector<Seen>& seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void actOn(NotificationBox* box, const WhileOpen& script);

    Noted noted_;
    std::deque<WhileOpen> scripts_;
    std::vector<Seen> seen_;
};

} // namespace guizzoli::testing
