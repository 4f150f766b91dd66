#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

namespace guizzoli {

/// A plain panel: filled with one of the desktop's colours, framed by a raised bevel one pixel
/// wide, and showing its caption, if it has one, on one line in its middle.
class RaisedPanel : public QWidget {
    Q_OBJECT
public:
    RaisedPanel(QPalette::ColorRole background, QWidget* parent);

    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace guizzoli
