#include "ui/window/parameter_controls.h"

#include "persistence/parameter_ranges.h"
#include "ui/support/label_formats.h"
#include "ui/widgets/parameter_bar.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <cmath>
#include <cstddef>
#include <variant>

namespace brastelin {

namespace {

using S = PaintSettings;
using enum ParameterPlace;

// A scroll bar holds a whole number, a spin box a whole number kept as a double (as the spin
// edits keep theirs) and a check box a flag.
using Setting = std::variant<int32_t S::*, double S::*, bool S::*>;

// What the label beside a bar says for the settings and the painting type.
using Caption = QString (*)(const S& settings, uint8_t paintType);

struct ParameterControl {
    const char* Name;
    Setting Held;
    ParameterPlace Place;
    const char* Tip;
    Range Limits{0, 0};
    int Step = 0;               // a bar's page step, a spin box's arrow step
    const char* Text = nullptr; // a check box's caption
    const char* LabelName = nullptr;
    Caption Says = nullptr;
    bool FirstTypeOnly = false; // the second painting type uses neither depth nor division
};

// In the order each place lays them out, which is also the order Show sets them in: the
// baseplates before the manual size, so that a stored manual size is the one in force.
const ParameterControl Table[] = {
    // RedSpin .. BlackSpin: the colour shares in percent, over the swatches of the Result page.
    {.Name = "RedSpin",
     .Held = &S::RedSpin,
     .Place = ColourShares,
     .Tip = "Share of the surface painted red, in percent",
     .Limits = ColourShareRange,
     .Step = 1},
    {.Name = "BlueSpin",
     .Held = &S::BlueSpin,
     .Place = ColourShares,
     .Tip = "Share of the surface painted blue, in percent",
     .Limits = ColourShareRange,
     .Step = 1},
    {.Name = "YellowSpin",
     .Held = &S::YellowSpin,
     .Place = ColourShares,
     .Tip = "Share of the surface painted yellow, in percent",
     .Limits = ColourShareRange,
     .Step = 1},
    {.Name = "WhiteSpin",
     .Held = &S::WhiteSpin,
     .Place = ColourShares,
     .Tip = "Share of the surface left white, in percent",
     .Limits = ColourShareRange,
     .Step = 1},
    {.Name = "BlackSpin",
     .Held = &S::BlackSpin,
     .Place = ColourShares,
     .Tip = "Black takes the areas the other four shares leave",
     .Limits = ColourShareRange,
     .Step = 1},

    // HorSize, VerSize: "Hor x Ver:", the baseplates across and down.
    {.Name = "HorSize",
     .Held = &S::HorSize,
     .Place = QuickPanel,
     .Tip = "Baseplates side by side",
     .Limits = PlateCountRange,
     .Step = 1},
    {.Name = "VerSize",
     .Held = &S::VerSize,
     .Place = QuickPanel,
     .Tip = "Baseplates one above the other",
     .Limits = PlateCountRange,
     .Step = 1},

    // GridSize, Label1: the snapping grid, "Grid size: 32" in pixels.
    {.Name = "GridSize",
     .Held = &S::GridSize,
     .Place = ShapePanel,
     .Tip = "Magnetic grid of data points",
     .Limits = GridSizeRange,
     .Step = 2,
     .LabelName = "Label1",
     .Says = [](const S& s, uint8_t) { return QObject::tr("Grid size: %1").arg(GridStepOf(s)); }},
    // MinBar, Label2: the smallest area coloured, "Area: 2.0%" of the painting.
    {.Name = "MinBar",
     .Held = &S::MinBar,
     .Place = ShapePanel,
     .Tip = "Minimim area in % of total that can be coloured",
     .Limits = MinBarRange,
     .Step = 2,
     .LabelName = "Label2",
     .Says =
         [](const S& s, uint8_t) {
             return QObject::tr("Area: %1%").arg(FormatOneDecimal(s.MinBar / 5.0));
         }},
    // WidthBar, Label3: the pen, "Pen width: 12" in pixels.
    {.Name = "WidthBar",
     .Held = &S::WidthBar,
     .Place = ShapePanel,
     .Tip = "Line thickness in pixels",
     .Limits = WidthBarRange,
     .Step = 2,
     .LabelName = "Label3",
     .Says = [](const S& s, uint8_t) { return QObject::tr("Pen width: %1").arg(s.WidthBar); }},
    // MaxCellBar, Label10: "Ratio: 4.0", the longest side over the shortest a division allows
    // (type 1), or "Surface: 40%", the largest block of cells (type 2).
    {.Name = "MaxCellBar",
     .Held = &S::MaxCellBar,
     .Place = ShapePanel,
     .Tip = "Maximum ratio of width/length (and length/width) to allow a division",
     .Limits = MaxCellBarRange,
     .Step = 1,
     .LabelName = "Label10",
     .Says =
         [](const S& s, uint8_t paintType) {
             return paintType == 1
                        ? QObject::tr("Ratio: %1").arg(FormatOneDecimal(s.MaxCellBar / 10.0))
                        : QObject::tr("Surface: %1%").arg(s.MaxCellBar);
         }},
    // IterBar, Label5: "Depth: 3", how often the four-way division nests.
    {.Name = "IterBar",
     .Held = &S::IterBar,
     .Place = ShapePanel,
     .Tip = "Number of nested iterations for the artwork lines",
     .Limits = IterBarRange,
     .Step = 1,
     .LabelName = "Label5",
     .Says = [](const S& s, uint8_t) { return QObject::tr("Depth: %1").arg(s.IterBar); },
     .FirstTypeOnly = true},
    // RatioBar, Label7: "Division: 3.0", how unevenly an area is cut.
    {.Name = "RatioBar",
     .Held = &S::RatioBar,
     .Place = ShapePanel,
     .Tip = "Division ratio of left and right part (and upper vs. lower)",
     .Limits = RatioBarRange,
     .Step = 1,
     .LabelName = "Label7",
     .Says =
         [](const S& s, uint8_t) {
             return QObject::tr("Division: %1").arg(FormatOneDecimal(s.RatioBar / 10.0));
         },
     .FirstTypeOnly = true},

    // HorSpin, VerSpin: the painting's width and height in pixels.
    {.Name = "HorSpin",
     .Held = &S::HorSpin,
     .Place = ManualPanel,
     .Tip = "Width of the painting in pixels",
     .Limits = ManualSizeRange,
     .Step = 16},
    {.Name = "VerSpin",
     .Held = &S::VerSpin,
     .Place = ManualPanel,
     .Tip = "Height of the painting in pixels",
     .Limits = ManualSizeRange,
     .Step = 16},

    // CBAutoStart .. CBGrid: the general options, each captioned as the user sees it.
    {.Name = "CBAutoStart",
     .Held = &S::CBAutoStart,
     .Place = GenPanel,
     .Tip = "Create a painting when the program starts",
     .Text = " Automatic at start"},
    {.Name = "CBAuto",
     .Held = &S::CBAuto,
     .Place = GenPanel,
     .Tip = "Paint anew whenever a parameter changes",
     .Text = " Automatic refresh"},
    {.Name = "CBMerge",
     .Held = &S::CBMerge,
     .Place = GenPanel,
     .Tip = "Join neighbouring areas that line up before colouring",
     .Text = " Merge areas"},
    {.Name = "CBSaveExit",
     .Held = &S::CBSaveExit,
     .Place = GenPanel,
     .Tip = "Keep these settings for the next start",
     .Text = " Save settings at exit"},
    {.Name = "CBRandom",
     .Held = &S::CBRandom,
     .Place = GenPanel,
     .Tip = "A new random division each time, not the next of a series",
     .Text = " Randomise at start"},
    {.Name = "CBDefaults",
     .Held = &S::CBDefaults,
     .Place = GenPanel,
     .Tip = "Start from the defaults section of the settings file",
     .Text = " Start with default settings"},
    {.Name = "CBEdge",
     .Held = &S::CBEdge,
     .Place = GenPanel,
     .Tip = "Keep the line around the painting's edge",
     .Text = " Draw edge line"},
    {.Name = "CBGrid",
     .Held = &S::CBGrid,
     .Place = GenPanel,
     .Tip = "Cuts on the Post-process page snap to the grid",
     .Text = " Cut to grid"},
};

constexpr std::size_t ControlCount = std::size(Table);

// A scroll bar for a whole number, a spin box for a whole number kept as a double, a check
// box for a flag; each at the initial value.
QWidget* MakeFor(const ParameterControl& row, int32_t initial) {
    auto* bar = new ParameterBar;
    bar->setRange(row.Limits.Min, row.Limits.Max);
    bar->setSingleStep(1);
    bar->setPageStep(row.Step);
    bar->setValue(initial);
    return bar;
}

QWidget* MakeFor(const ParameterControl& row, double initial) {
    auto* spin = new QSpinBox;
    spin->setRange(row.Limits.Min, row.Limits.Max);
    spin->setSingleStep(row.Step);
    spin->setValue(static_cast<int>(std::lround(initial)));
    return spin;
}

QWidget* MakeFor(const ParameterControl& row, bool initial) {
    auto* box = new QCheckBox(QString::fromLatin1(row.Text));
    box->setChecked(initial);
    return box;
}

void ReadFrom(const QWidget* control, int32_t& value) {
    value = static_cast<const QAbstractSlider*>(control)->value();
}

void ReadFrom(const QWidget* control, double& value) {
    value = static_cast<const QSpinBox*>(control)->value();
}

void ReadFrom(const QWidget* control, bool& value) {
    value = static_cast<const QCheckBox*>(control)->isChecked();
}

void ShowIn(QWidget* control, int32_t value) {
    static_cast<QAbstractSlider*>(control)->setValue(value);
}

void ShowIn(QWidget* control, double value) {
    static_cast<QSpinBox*>(control)->setValue(static_cast<int>(std::lround(value)));
}

void ShowIn(QWidget* control, bool value) {
    static_cast<QCheckBox*>(control)->setChecked(value);
}

QWidget* MakeControl(const ParameterControl& row) {
    static const S initial;
    QWidget* made = std::visit([&row](auto held) { return MakeFor(row, initial.*held); }, row.Held);
    made->setObjectName(QString::fromLatin1(row.Name));
    made->setToolTip(QObject::tr(row.Tip));
    return made;
}

} // namespace

ParameterControls::ParameterControls() : made_(ControlCount) {}

std::vector<ParameterControls::Made> ParameterControls::Make(ParameterPlace place) {
    std::vector<Made> placed;
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const ParameterControl& row = Table[i];
        if (row.Place != place) {
            continue;
        }
        made_[i].Control = MakeControl(row);
        if (row.LabelName != nullptr) {
            made_[i].Label = new QLabel;
            made_[i].Label->setObjectName(QString::fromLatin1(row.LabelName));
        }
        placed.push_back(made_[i]);
    }
    return placed;
}

void ParameterControls::OnChange(ParameterPlace place, QObject* receiver,
                                 const std::function<void()>& handler) const {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (Table[i].Place != place) {
            continue;
        }
        QWidget* control = made_[i].Control;
        if (auto* bar = qobject_cast<QAbstractSlider*>(control)) {
            QObject::connect(bar, &QAbstractSlider::valueChanged, receiver, handler);
        } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            QObject::connect(spin, &QSpinBox::valueChanged, receiver, handler);
        }
    }
}

void ParameterControls::Read(PaintSettings& settings) const {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const QWidget* control = made_[i].Control;
        std::visit([&settings, control](auto held) { ReadFrom(control, settings.*held); },
                   Table[i].Held);
    }
}

void ParameterControls::Show(const PaintSettings& settings) {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        QWidget* control = made_[i].Control;
        std::visit([&settings, control](auto held) { ShowIn(control, settings.*held); },
                   Table[i].Held);
    }
}

void ParameterControls::Show(double PaintSettings::*setting, int32_t value) {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const auto* held = std::get_if<double S::*>(&Table[i].Held);
        if (held != nullptr && *held == setting) {
            static_cast<QSpinBox*>(made_[i].Control)->setValue(value);
        }
    }
}

void ParameterControls::ShowCaptions(const PaintSettings& settings, uint8_t paintType) {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (Table[i].Says != nullptr) {
            made_[i].Label->setText(Table[i].Says(settings, paintType));
        }
    }
}

void ParameterControls::EnableFor(uint8_t paintType) {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (Table[i].FirstTypeOnly) {
            made_[i].Control->setEnabled(paintType == 1);
            made_[i].Label->setEnabled(paintType == 1);
        }
    }
}

} // namespace brastelin
