#include "ui/dialogs/skin_dialog.h"

#include "persistence/parameter_ranges.h"
#include "ui/support/skins.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace brastelin {

namespace {

// A few of the main window's kinds of control, with its own captions, to judge a skin by.
QWidget* MakeSample() {
    auto* sample = new QWidget;
    sample->setObjectName(QStringLiteral("SkinPreview"));
    sample->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(sample);

    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    tabs->addTab(page, SelectSkinDlg::tr("  Result  "));
    tabs->addTab(new QWidget, SelectSkinDlg::tr("  Post-process  "));
    layout->addWidget(tabs);

    auto* pageLayout = new QVBoxLayout(page);
    auto* group = new QGroupBox(SelectSkinDlg::tr(" Shape settings "));
    auto* groupLayout = new QVBoxLayout(group);
    auto* type = new QRadioButton(SelectSkinDlg::tr(" Painting type 1"));
    type->setChecked(true);
    groupLayout->addWidget(type);
    groupLayout->addWidget(new QLabel(SelectSkinDlg::tr("Grid size: 40")));
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setRange(GridSizeRange.Min, GridSizeRange.Max);
    bar->setValue(20);
    groupLayout->addWidget(bar);
    auto* refresh = new QCheckBox(SelectSkinDlg::tr(" Automatic refresh"));
    refresh->setChecked(true);
    groupLayout->addWidget(refresh);
    auto* row = new QHBoxLayout;
    auto* width = new QSpinBox;
    width->setRange(ManualSizeRange.Min, ManualSizeRange.Max);
    width->setValue(1200);
    row->addWidget(width);
    auto* plate = new QComboBox;
    plate->addItem(SelectSkinDlg::tr("Stud baseplate 32 x 32"));
    row->addWidget(plate, 1);
    groupLayout->addLayout(row);
    pageLayout->addWidget(group);
    auto* start = new QPushButton(SelectSkinDlg::tr("Create painting"));
    start->setToolTip(SelectSkinDlg::tr("Creates a new painting"));
    pageLayout->addWidget(start);
    // A picture of the skin, not controls to use: the keys pass it by.
    for (QWidget* control : sample->findChildren<QWidget*>()) {
        control->setFocusPolicy(Qt::NoFocus);
    }
    sample->setAccessibleName(SelectSkinDlg::tr("Preview of the skin"));
    return sample;
}

} // namespace

SelectSkinDlg::SelectSkinDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Select skin"));
    SkinList = new QListWidget;
    SkinList->setObjectName(QStringLiteral("SkinList"));
    SkinList->setAccessibleName(tr("Skins"));
    for (const SkinEntry& skin : CompressedSkinList) {
        SkinList->addItem(QString::fromLatin1(skin.DisplayName));
    }
    SkinList->setFixedWidth(150);
    Preview = MakeSample();
    Preview->setMinimumWidth(320);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(SkinList, &QListWidget::currentRowChanged, this, &SelectSkinDlg::ShowPreview);
    connect(SkinList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(SkinList);
    top->addWidget(Preview, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    SkinList->setCurrentRow(0);
}

int32_t SelectSkinDlg::SelectedSkin() const {
    return SkinList->currentRow();
}

// The sample takes the skin on its own, so the rest of the program keeps the skin in use
// until the choice is confirmed.
void SelectSkinDlg::ShowPreview(int index) {
    if (index < 0) {
        return;
    }
    const Skin skin = LoadSkin(index);
    Preview->setStyleSheet(skin.StyleSheet);
    // Set on each control: under the program's style sheet a control takes the program's
    // palette rather than its parent's.
    Preview->setPalette(skin.Palette);
    for (QWidget* control : Preview->findChildren<QWidget*>()) {
        control->setPalette(skin.Palette);
    }
}

} // namespace brastelin
