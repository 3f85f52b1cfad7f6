#include "ui/window/parameter_controls.h"

#include "persistence/parameter_ranges.h"
#include "ui/support/label_formats.h"
#include "ui/widgets/parameter_bar.h"

#include <QCheckBox>
#include <QCoreApplication>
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
    Range Limits;
    int Step;         // a bar's page step, a spin box's arrow step
    const char* Text; // a check box's caption, the name a spin box is known by
    const char* LabelName;
    Caption Says;
    bool FirstTypeOnly; // the second painting type uses neither depth nor division
    const char* Tip;
};

constexpr ParameterControl Spin(const char* name, double S::*held, ParameterPlace place,
                                Range limits, int step, const char* text, const char* tip) {
    return {name, held, place, limits, step, text, nullptr, nullptr, false, tip};
}

// Every bar stands on ShapePanel, with its label beside it.
constexpr ParameterControl Bar(const char* name, int32_t S::*held, Range limits, int pageStep,
                               const char* labelName, Caption says, const char* tip,
                               bool firstTypeOnly = false) {
    return {name, held, ShapePanel, limits, pageStep, nullptr, labelName, says, firstTypeOnly, tip};
}

// A check box stands on GenPanel unless it belongs with the shape parameters.
constexpr ParameterControl Box(const char* name, bool S::*held, const char* text, const char* tip,
                               ParameterPlace place = GenPanel) {
    return {name, held, place, Range{0, 1}, 0, text, nullptr, nullptr, false, tip};
}

// The texts of the table, marked for lupdate where they stand, are translated in this context.
QString Translated(const char* text) {
    return QCoreApplication::translate("ParameterControls", text);
}

QString GridCaption(const S& s, uint8_t) {
    return QObject::tr("Grid size: %1").arg(GridStepOf(s));
}

QString AreaCaption(const S& s, uint8_t) {
    return QObject::tr("Area: %1%").arg(FormatOneDecimal(s.MinBar / 5.0));
}

QString PenCaption(const S& s, uint8_t) {
    return QObject::tr("Pen width: %1").arg(s.WidthBar);
}

QString CellCaption(const S& s, uint8_t paintType) {
    return paintType == 1 ? QObject::tr("Ratio: %1").arg(FormatOneDecimal(s.MaxCellBar / 10.0))
                          : QObject::tr("Surface: %1%").arg(s.MaxCellBar);
}

QString DepthCaption(const S& s, uint8_t) {
    return QObject::tr("Depth: %1").arg(s.IterBar);
}

QString DivisionCaption(const S& s, uint8_t) {
    return QObject::tr("Division: %1").arg(FormatOneDecimal(s.RatioBar / 10.0));
}

// In the order each place lays them out, which is also the order Show sets them in: the
// baseplates before the manual size, so that a stored manual size is the one in force.
const ParameterControl Table[] = {
    // RedSpin .. BlackSpin: the colour shares in percent, over the swatches of the Result page.
    Spin("RedSpin", &S::RedSpin, ColourShares, ColourShareRange, 1,
         QT_TRANSLATE_NOOP("ParameterControls", "Red share"),
         QT_TRANSLATE_NOOP("ParameterControls", "Share of the surface painted red, in percent")),
    Spin("BlueSpin", &S::BlueSpin, ColourShares, ColourShareRange, 1,
         QT_TRANSLATE_NOOP("ParameterControls", "Blue share"),
         QT_TRANSLATE_NOOP("ParameterControls", "Share of the surface painted blue, in percent")),
    Spin("YellowSpin", &S::YellowSpin, ColourShares, ColourShareRange, 1,
         QT_TRANSLATE_NOOP("ParameterControls", "Yellow share"),
         QT_TRANSLATE_NOOP("ParameterControls", "Share of the surface painted yellow, in percent")),
    Spin("WhiteSpin", &S::WhiteSpin, ColourShares, ColourShareRange, 1,
         QT_TRANSLATE_NOOP("ParameterControls", "White share"),
         QT_TRANSLATE_NOOP("ParameterControls", "Share of the surface left white, in percent")),
    Spin("BlackSpin", &S::BlackSpin, ColourShares, ColourShareRange, 1,
         QT_TRANSLATE_NOOP("ParameterControls", "Black share"),
         QT_TRANSLATE_NOOP("ParameterControls",
                           "Black takes the areas the other four shares leave")),

    // HorSize, VerSize: "Hor x Ver:", the baseplates across and down.
    Spin("HorSize", &S::HorSize, QuickPanel, PlateCountRange, 1,
         QT_TRANSLATE_NOOP("ParameterControls", "Baseplates across"),
         QT_TRANSLATE_NOOP("ParameterControls", "Baseplates side by side")),
    Spin("VerSize", &S::VerSize, QuickPanel, PlateCountRange, 1,
         QT_TRANSLATE_NOOP("ParameterControls", "Baseplates down"),
         QT_TRANSLATE_NOOP("ParameterControls", "Baseplates one above the other")),

    // GridSize, Label1: the snapping grid, "Grid size: 32" in pixels.
    Bar("GridSize", &S::GridSize, GridSizeRange, 2, "Label1", GridCaption,
        QT_TRANSLATE_NOOP("ParameterControls", "Magnetic grid of data points")),
    // MinBar, Label2: the smallest area coloured, "Area: 2.0%" of the painting.
    Bar("MinBar", &S::MinBar, MinBarRange, 2, "Label2", AreaCaption,
        QT_TRANSLATE_NOOP("ParameterControls", "Minimim area in % of total that can be coloured")),
    // WidthBar, Label3: the pen, "Pen width: 12" in pixels.
    Bar("WidthBar", &S::WidthBar, WidthBarRange, 2, "Label3", PenCaption,
        QT_TRANSLATE_NOOP("ParameterControls", "Line thickness in pixels")),
    // MaxCellBar, Label10: "Ratio: 4.0", the longest side over the shortest a division allows
    // (type 1), or "Surface: 40%", the largest block of cells (type 2).
    Bar("MaxCellBar", &S::MaxCellBar, MaxCellBarRange, 1, "Label10", CellCaption,
        QT_TRANSLATE_NOOP("ParameterControls",
                          "Maximum ratio of width/length (and length/width) to allow a division")),
    // IterBar, Label5: "Depth: 3", how often the four-way division nests.
    Bar("IterBar", &S::IterBar, IterBarRange, 1, "Label5", DepthCaption,
        QT_TRANSLATE_NOOP("ParameterControls", "Number of nested iterations for the artwork lines"),
        true),
    // RatioBar, Label7: "Division: 3.0", how unevenly an area is cut.
    Bar("RatioBar", &S::RatioBar, RatioBarRange, 1, "Label7", DivisionCaption,
        QT_TRANSLATE_NOOP("ParameterControls",
                          "Division ratio of left and right part (and upper vs. lower)"),
        true),
    // CBKeepLayout: a parameter change paints the painting's seed again, not a new one.
    Box("CBKeepLayout", &S::CBKeepLayout, QT_TRANSLATE_NOOP("ParameterControls", " Keep layout"),
        QT_TRANSLATE_NOOP("ParameterControls",
                          "A changed parameter makes the painting again from its seed, so the "
                          "layout stays as far as the parameters allow"),
        ShapePanel),

    // HorSpin, VerSpin: the painting's width and height in pixels.
    Spin("HorSpin", &S::HorSpin, ManualPanel, ManualSizeRange, 16,
         QT_TRANSLATE_NOOP("ParameterControls", "Width in pixels"),
         QT_TRANSLATE_NOOP("ParameterControls", "Width of the painting in pixels")),
    Spin("VerSpin", &S::VerSpin, ManualPanel, ManualSizeRange, 16,
         QT_TRANSLATE_NOOP("ParameterControls", "Height in pixels"),
         QT_TRANSLATE_NOOP("ParameterControls", "Height of the painting in pixels")),

    // CBAutoStart .. CBGrid: the general options, each captioned as the user sees it.
    Box("CBAutoStart", &S::CBAutoStart,
        QT_TRANSLATE_NOOP("ParameterControls", " Automatic at start"),
        QT_TRANSLATE_NOOP("ParameterControls", "Create a painting when the program starts")),
    Box("CBAuto", &S::CBAuto, QT_TRANSLATE_NOOP("ParameterControls", " Automatic refresh"),
        QT_TRANSLATE_NOOP("ParameterControls", "Paint anew whenever a parameter changes")),
    Box("CBMerge", &S::CBMerge, QT_TRANSLATE_NOOP("ParameterControls", " Merge areas"),
        QT_TRANSLATE_NOOP("ParameterControls",
                          "Join neighbouring areas that line up before colouring")),
    Box("CBSaveExit", &S::CBSaveExit,
        QT_TRANSLATE_NOOP("ParameterControls", " Save settings at exit"),
        QT_TRANSLATE_NOOP("ParameterControls", "Keep these settings for the next start")),
    Box("CBRandom", &S::CBRandom, QT_TRANSLATE_NOOP("ParameterControls", " Randomise at start"),
        QT_TRANSLATE_NOOP("ParameterControls",
                          "A new seed for the first painting of every start; off, every "
                          "start makes the same series of paintings")),
    Box("CBDefaults", &S::CBDefaults,
        QT_TRANSLATE_NOOP("ParameterControls", " Start with default settings"),
        QT_TRANSLATE_NOOP("ParameterControls",
                          "Start from the defaults section of the settings file")),
    Box("CBEdge", &S::CBEdge, QT_TRANSLATE_NOOP("ParameterControls", " Draw edge line"),
        QT_TRANSLATE_NOOP("ParameterControls", "Keep the line around the painting's edge")),
    Box("CBGrid", &S::CBGrid, QT_TRANSLATE_NOOP("ParameterControls", " Cut to grid"),
        QT_TRANSLATE_NOOP("ParameterControls", "Cuts on the Post-process page snap to the grid")),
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
    auto* box = new QCheckBox(Translated(row.Text));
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
    made->setToolTip(Translated(row.Tip));
    // A check box is known by its caption and a bar by its label (ShowCaptions); a spin box's
    // label stands for more than one, or for none.
    if (qobject_cast<QSpinBox*>(made) != nullptr) {
        made->setAccessibleName(Translated(row.Text));
    }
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
            made_[i].Control->setAccessibleName(made_[i].Label->text());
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
