#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;

namespace brastelin {

// The dialog "Select skin": the skins by name and a sample of controls dressed in the one
// selected. It always starts at the first skin, whatever skin is in use.
class SelectSkinDlg : public QDialog {
    Q_OBJECT

public:
    explicit SelectSkinDlg(QWidget* parent = nullptr);

    int32_t SelectedSkin() const;

private:
    void ShowPreview(int index);

    QListWidget* SkinList = nullptr;
    QWidget* Preview = nullptr;
};

} // namespace brastelin
