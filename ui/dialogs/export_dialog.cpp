#include "ui/dialogs/export_dialog.h"

#include "export/parts_list.h"
#include "ui/dialogs/brick_colour_table.h"
#include "ui/dialogs/parts_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace brastelin {

namespace {

void Refuse(QComboBox* formats, ExportFormatIndex format, const QString& why) {
    QStandardItem* item = qobject_cast<QStandardItemModel*>(formats->model())->item(format);
    item->setEnabled(false);
    item->setToolTip(why);
}

} // namespace

ExportDialog::ExportDialog(const PartsList& parts, const PaletteColours& palette,
                           const BrickChoices& choices, QWidget* parent)
    : QDialog(parent), choices_(choices) {
    setObjectName(QStringLiteral("ExportDlg"));
    setWindowTitle(tr("Export"));
    formatBox_ = new QComboBox;
    formatBox_->setObjectName(QStringLiteral("ExportFormatBox"));
    for (const ExportFormat& format : ExportFormats) {
        formatBox_->addItem(QCoreApplication::translate("ExportFormat", format.Text));
    }
    if (!parts.Layout.HasBaseplates) {
        Refuse(formatBox_, ExportBuildSheets,
               tr("Choose a baseplate on the Quick size panel for build sheets"));
    }
    if (!parts.Layout.Studs) {
        const QString why = tr("Choose a stud baseplate on the Quick size panel to build with "
                               "plates");
        Refuse(formatBox_, ExportWantedList, why);
        Refuse(formatBox_, ExportLDrawModel, why);
    }
    baseplatesBox_ = new QCheckBox(tr("Include the baseplates"));
    baseplatesBox_->setObjectName(QStringLiteral("WantedBaseplatesBox"));
    baseplatesBox_->setEnabled(false);
    connect(formatBox_, &QComboBox::currentIndexChanged, baseplatesBox_,
            [this](int index) { baseplatesBox_->setEnabled(index == ExportWantedList); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Save)->setText(tr("Save…"));
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("ExportSaveBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Format:"), formatBox_);
    form->addRow(QString(), baseplatesBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new PartsTable(parts), 1);
    if (parts.Layout.Studs) {
        auto* group = new QGroupBox(tr("Brick colours"));
        bricks_ = new BrickColourTable(parts, palette, choices, group);
        (new QVBoxLayout(group))->addWidget(bricks_);
        layout->addWidget(group);
    }
    layout->addWidget(buttons);
}

ExportFormatIndex ExportDialog::Format() const {
    return static_cast<ExportFormatIndex>(formatBox_->currentIndex());
}

BrickChoices ExportDialog::Choices() const {
    return bricks_ != nullptr ? bricks_->Choices() : choices_;
}

bool ExportDialog::WantedBaseplates() const {
    return baseplatesBox_->isChecked();
}

} // namespace brastelin
