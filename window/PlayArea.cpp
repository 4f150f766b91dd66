#include "PlayArea.h"

#include <QVBoxLayout>

namespace guizzoli {

PlayArea::PlayArea(QWidget* parent)
    : QFrame(parent), client_(new RaisedPanel(QPalette::HighlightedText, this)) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0); // the frame already keeps its edge clear
    layout->setSpacing(0);
    layout->addWidget(client_);
}

} // namespace guizzoli
