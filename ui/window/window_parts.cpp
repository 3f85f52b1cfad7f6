#include "ui/window/window_parts.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace brastelin {

QGroupBox* MakePanel(QWidget*& panel, const char* name, const QString& caption, QWidget* page) {
    panel = Named(new QWidget(page), name);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* group = new QGroupBox(caption);
    layout->addWidget(group);
    return group;
}

void FixPanelSize(QWidget* panel, QSize designed) {
    panel->setFixedSize(designed.expandedTo(panel->minimumSizeHint()));
}

} // namespace brastelin
