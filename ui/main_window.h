#pragma once

#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "persistence/colour_text.h"
#include "ui/file_dialog_runner.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace brastelin {

class FloatingWindow;
class ImageView;
struct PartsList;
class Swatch;

// The main window. It owns every control, the one painting and the random source; its methods
// are the program's commands and handlers. The controls hold the painting parameters, and every
// operation reads them at the moment it runs.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const Painting& ThePainting() const { return *painting_; }

    // Replaces the way the file dialogs are shown, so tests can answer them without a modal
    // dialog.
    void SetFileDialogRunner(FileDialogRunner runner) { RunFileDialog = std::move(runner); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The create-painting command.
    void StartBrastelin();
    // The parameters as the controls show them now.
    PaintSettings CurrentSettings() const;

    // Start-up and shut-down.
    void FormCreate();
    void FormClose();
    void ExitApplication();
    void SetShapeColours();
    void ShowPainting();
    QString PaintSizeText() const;
    void SetSizeLabels();

    // Building the window.
    void BuildMenu();
    QWidget* BuildSidePanel();
    QWidget* BuildResultPage();
    QWidget* BuildPostPage();
    void BuildQuickPanel();
    void BuildShapePanel();
    void BuildManualPanel();
    void BuildGenPanel();
    void BuildZerpPanel();
    void ConnectHandlers();

    // Parameter handlers.
    void BarChange();
    void SetQuickSize();
    void SetManualSize();
    void ColourSpinChange();
    void SetType();
    void CreateHints();
    void SetZoom(QObject* sender);

    // The settings file. LoadSettings applies the section SettingsSection names and answers
    // the problem it found in it, empty when the section was read whole.
    [[nodiscard]] std::string LoadSettings();
    void SaveSettings();
    void SetDefaults();
    [[nodiscard]] std::string CreateInitialSettings();
    std::filesystem::path SettingsFile() const;
    void ReportWhenShown(const std::string& problem);

    // The controls set from the values of a file, each change running its handler.
    void ShowParameters(const PaintSettings& settings);
    void ShowPaintType();
    void ShowSwatches(const SwatchColours& colours);
    SwatchColours SwatchColoursShown() const;

    // The project file and the picture export.
    void SaveProject();
    void OpenProject();
    void WriteProject();
    void ReadProject();
    void SaveBrastelin();
    void ExportPainting();
    void SaveExport(int format, const PartsList& parts);
    std::filesystem::path CurrentFileAs(std::string_view extension) const;

    // The panel window.
    void ChangeTab(QObject* sender);
    void CreateToolWindow(const QString& caption, int clientWidth, int clientHeight, bool show);
    void CloseEmptyForm();
    void DockPanelHome(int panel);
    std::array<QWidget*, 5> Panels() const; // numbered as DockedPanel counts

    std::unique_ptr<Painting> painting_;
    RandomSource random_;

    // Start-up primes the controls with this false, so nothing is painted meanwhile.
    bool RefreshAllowed = false;
    // Set while program code writes the size spin edits, so the size handlers stay idle.
    bool SizeUpdating = false;
    bool PanelWindowOpen = false;
    int DockedPanel = 0; // 0 QuickPanel, 1 ShapePanel, 2 ManualPanel, 3 GenPanel, 4 ZerpPanel
    QPointer<FloatingWindow> ToolWindow;

    // The size the next painting gets, as the size panels set it. The painting keeps the size
    // it was made at, so recolouring it after a size change still fits its bitmap.
    int32_t PaintWidth = 0;
    int32_t PaintHeight = 0;

    QString PersonalFolder;
    QString ProjectsFolder;
    QString SettingsFolder;
    QString PictureFolder;
    QString SettingsSection;
    // The last name chosen in any of the file dialogs, as chosen.
    QString CurrentFile;
    FileDialogRunner RunFileDialog = ExecFileDialog;
    // The skin the settings file names; written back unchanged at exit.
    int32_t SkinIndex = 0;

    // Menu.
    QAction* Save1 = nullptr;
    QAction* Export1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Save2 = nullptr;
    QAction* Read2 = nullptr;
    QAction* Default1 = nullptr;
    QAction* Skin1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Help1 = nullptr;
    QAction* Checkforupdate1 = nullptr;
    QAction* ZerpCtrlBtn = nullptr;

    // Side panel.
    QWidget* Panel1 = nullptr;
    QPushButton* StartBtn = nullptr;
    QLabel* Label8 = nullptr;
    QToolButton* SizeCtrlBtn = nullptr;
    QToolButton* ShapeCtrlBtn = nullptr;
    QToolButton* ManualCtrlBtn = nullptr;
    QToolButton* GenCtrlBtn = nullptr;

    // Pages.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabResult = nullptr;
    QWidget* TabPost = nullptr;
    QWidget* TabOptions = nullptr;
    QWidget* TabHidden = nullptr;
    ImageView* ResultView = nullptr;
    ImageView* PostView = nullptr;
    QSpinBox* RedSpin = nullptr;
    QSpinBox* BlueSpin = nullptr;
    QSpinBox* YellowSpin = nullptr;
    QSpinBox* WhiteSpin = nullptr;
    QSpinBox* BlackSpin = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* FitBtn = nullptr;
    QPushButton* FullBtn = nullptr;
    // Shape1 .. Shape6 at their own numbers; entry 0 is unused.
    std::array<Swatch*, 7> Shapes{};

    // QuickPanel.
    QWidget* QuickPanel = nullptr;
    QComboBox* PlateBox = nullptr;
    QSpinBox* HorSize = nullptr;
    QSpinBox* VerSize = nullptr;

    // ShapePanel.
    QWidget* ShapePanel = nullptr;
    QRadioButton* RBType1 = nullptr;
    QRadioButton* RBType2 = nullptr;
    QScrollBar* GridSize = nullptr;
    QScrollBar* MinBar = nullptr;
    QScrollBar* WidthBar = nullptr;
    QScrollBar* MaxCellBar = nullptr;
    QScrollBar* IterBar = nullptr;
    QScrollBar* RatioBar = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;

    // ManualPanel.
    QWidget* ManualPanel = nullptr;
    QSpinBox* HorSpin = nullptr;
    QSpinBox* VerSpin = nullptr;
    QLabel* Label11 = nullptr;

    // GenPanel.
    QWidget* GenPanel = nullptr;
    QCheckBox* CBAutoStart = nullptr;
    QCheckBox* CBAuto = nullptr;
    QCheckBox* CBMerge = nullptr;
    QCheckBox* CBSaveExit = nullptr;
    QCheckBox* CBRandom = nullptr;
    QCheckBox* CBDefaults = nullptr;
    QCheckBox* CBEdge = nullptr;
    QCheckBox* CBGrid = nullptr;

    QWidget* ZerpPanel = nullptr;
};

} // namespace brastelin
