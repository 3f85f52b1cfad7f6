#pragma once

#include "engine/paint_settings.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QObject;
class QWidget;

namespace brastelin {

// Where a parameter control stands: the Result page's share row or one of the panels.
enum class ParameterPlace { ColourShares, QuickPanel, ShapePanel, ManualPanel, GenPanel };

// The scroll bars, spin boxes and check boxes that hold the painting parameters, each declared
// once in a table with the setting it holds, its range, its label and the label's text. The
// panels lay them out, CurrentSettings reads them, ShowParameters sets them and the handlers
// are connected to them, all from that table.
class ParameterControls {
public:
    // A control as made, with the label beside it (a bar's only).
    struct Made {
        QWidget* Control = nullptr;
        QLabel* Label = nullptr;
    };

    ParameterControls();

    // Makes the controls of the place, in the order they are laid out, at the values
    // PaintSettings starts with.
    std::vector<Made> Make(ParameterPlace place);
    // Runs the handler whenever a bar or spin box of the place changes its value.
    void OnChange(ParameterPlace place, QObject* receiver,
                  const std::function<void()>& handler) const;

    // Copies what the controls show into the settings.
    void Read(PaintSettings& settings) const;
    // Sets every control to its setting; each change runs its handler, as the user's would.
    void Show(const PaintSettings& settings);
    // Sets the spin box that holds the setting.
    void Show(double PaintSettings::*setting, int32_t value);
    // The bars' labels, which say the settings as the painting type reads them.
    void ShowCaptions(const PaintSettings& settings, uint8_t paintType);
    // Only the bars the painting type uses stay enabled, with their labels.
    void EnableFor(uint8_t paintType);

private:
    std::vector<Made> made_; // as the table counts
};

} // namespace brastelin
