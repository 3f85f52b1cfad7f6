#include "ui/dialogs/export_dialog.h"

#include "export/parts_list.h"
#include "ui/dialogs/parts_table.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace brastelin {

ExportDialog::ExportDialog(const PartsList& parts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ExportDlg"));
    setWindowTitle(tr("Export"));
    formatBox_ = new QComboBox;
    formatBox_->setObjectName(QStringLiteral("ExportFormatBox"));
    for (const ExportFormat& format : ExportFormats) {
        formatBox_->addItem(tr(format.Text));
    }
    if (!parts.Layout.HasBaseplates) {
        auto* model = qobject_cast<QStandardItemModel*>(formatBox_->model());
        QStandardItem* sheets = model->item(ExportBuildSheets);
        sheets->setEnabled(false);
        sheets->setToolTip(tr("Choose a baseplate on the Quick size panel for build sheets"));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Save)->setText(tr("Save…"));
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("ExportSaveBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Format:"), formatBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new PartsTable(parts), 1);
    layout->addWidget(buttons);
}

ExportFormatIndex ExportDialog::Format() const {
    return static_cast<ExportFormatIndex>(formatBox_->currentIndex());
}

} // namespace brastelin
