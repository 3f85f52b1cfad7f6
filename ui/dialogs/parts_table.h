#pragma once

#include <QWidget>

namespace brastelin {

struct PartsList;

// The parts list as the window shows it: the layout on baseplates, a table of the colours with
// their studs (or pegs) and, on stud baseplates, a table of the plates per size and colour.
class PartsTable : public QWidget {
    Q_OBJECT

public:
    PartsTable(const PartsList& parts, QWidget* parent = nullptr);
};

} // namespace brastelin
