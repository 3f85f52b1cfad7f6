#pragma once

#include "editor/area_edits.h"
#include "editor/history.h"
#include "editor/view_mapping.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "persistence/colour_text.h"
#include "ui/dialogs/colour_dialog_runner.h"
#include "ui/dialogs/file_dialog_runner.h"
#include "ui/support/language_texts.h"
#include "ui/window/update_check.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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
class UpdateWindow;
class ImageView;
struct PartsList;
class Swatch;
class ViewStrip;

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
    void SetColourDialogRunner(ColourDialogRunner runner) { RunColourDialog = std::move(runner); }
    // Replaces how the update check connects and shows its download, for tests.
    void SetWebUpdateSetup(WebUpdateSetup setup) { WebUpdate = std::move(setup); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Sees the keys of every control of the window before the control does.
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    static QString PaintSizeText(int32_t width, int32_t height);
    static QString CorrectedSizeText(int32_t width, int32_t height);
    void SetSizeLabels();

    // Building the window.
    void BuildMenu();
    QWidget* BuildSidePanel();
    QWidget* BuildResultPage();
    QWidget* BuildPostPage();
    QWidget* BuildColorPanel();
    void BuildQuickPanel();
    void BuildShapePanel();
    void BuildManualPanel();
    void BuildGenPanel();
    void BuildZerpPanel();
    void ConnectHandlers();

    // The editor on the Post-process page and the Result view's handlers (editor_handlers.cpp).
    void ConnectEditor();
    BitmapPoint ViewToBitmap(QPoint position) const;
    void PostViewMouseDown(QPoint position, Qt::KeyboardModifiers modifiers);
    void PostViewMouseUp(QPoint position);
    void PostViewMouseMove(QPoint position);
    void ResultViewMouseDown(QPoint position);
    void ResultViewMouseMove(QPoint position);
    void ResultViewMouseUp();
    void ShowZoom(double percent);
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormKeyUp(Qt::KeyboardModifiers modifiers);
    void SetCutCursor(Qt::KeyboardModifiers modifiers);
    void ShapeMouseDown(Swatch* shape);
    void SetPaintColours(Swatch* shape);
    void PostGUI();
    void CopyEditBitmap();
    void ApplyHistory();
    void BeforeEdit();
    void ShowEdit(EditResult result);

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
    void SaveAutosaveOff();
    void ReportWhenShown(const std::string& problem);

    // The controls set from the values of a file, each change running its handler.
    void ShowParameters(const PaintSettings& settings);
    void ShowPaintType();
    void ShowSwatches(const SwatchColours& colours);
    SwatchColours SwatchColoursShown() const;

    // Talking back (status_messages.cpp, tool_tips.cpp).
    bool PaintingExists() const;
    void SayNothingToSave();
    void SayDone(const QString& format, const std::filesystem::path& file);
    void ExplainPainting(bool created);
    void CreateToolTips();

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

    // The update check and download, and the events of the update client.
    void ShowWebUpdate();
    bool StartDownload();
    std::optional<QString> SaveUpdateDialog();
    QUrl UpdatePageUrl() const;
    void AfterGetInfo();
    void UpdateAvailable(const QString& actualVersion, const QString& newVersion);
    void BeforeDownload(const QString& fileName);
    void Download(qint64 total, qint64 downloaded);
    void AfterDownload(const QString& fileName);
    void UpdateFailed(UpdateError error, const QString& detail);
    // The Tools menu: skins, About and help.
    void SelectSkin();
    void UseSkin(int32_t index);
    void ShowAbout();
    void ShowHelp();

    std::unique_ptr<Painting> painting_;
    RandomSource random_;

    // Start-up primes the controls with this false, so nothing is painted meanwhile.
    bool RefreshAllowed = false;
    // Set while program code writes the size spin edits, so the size handlers stay idle.
    bool SizeUpdating = false;
    bool PanelWindowOpen = false;
    int DockedPanel = 0; // 0 QuickPanel, 1 ShapePanel, 2 ManualPanel, 3 GenPanel, 4 ZerpPanel
    QPointer<FloatingWindow> ToolWindow;
    // The last web-update window and its client, which lives as long as that window.
    QPointer<UpdateWindow> UpdateForm;
    QPointer<UpdateClient> mxWebUpdate;
    WebUpdateSetup WebUpdate;
    QPointer<FloatingWindow> AboutWindow;
    // Where the last panel window stood when it closed; a new one opens there.
    std::optional<QPoint> PanelWindowPlace;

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
    ColourDialogRunner RunColourDialog = ExecColourDialog;
    // The skin the settings file names; written back unchanged at exit.
    int32_t SkinIndex = 0;
    // The interface texts the update window shows, read once at start.
    LanguageTextTable LanguageTexts;

    // The edits of the painting on show, newest last; emptied whenever a picture is made anew.
    History UndoHistory;
    // The colour index a recolour paints, as the post-process palette chose it.
    int32_t ActiveColour = ColourRed;
    // The bitmap position of the last press on PostView, where a merge starts.
    int32_t DownX = 0;
    int32_t DownY = 0;
    // Panning ResultView: the press position and the scroll position at the press.
    bool Dragging = false;
    int32_t DragStartX = 0;
    int32_t DragStartY = 0;
    int32_t DragViewX = 0;
    int32_t DragViewY = 0;

    // Start-up problems waiting for the window to be up.
    QStringList ProblemsToReport;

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
    ViewStrip* ResultStrip = nullptr;
    ViewStrip* PostStrip = nullptr;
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
    QLabel* ZoomLabel = nullptr; // the Result view's zoom in percent
    QPushButton* FitBtn = nullptr;
    QPushButton* FullBtn = nullptr;
    QRadioButton* RBRecolor = nullptr;
    QRadioButton* RBMerge = nullptr;
    QRadioButton* RBCut = nullptr;
    QWidget* ColorPanel = nullptr;
    Swatch* Shape10 = nullptr; // red
    Swatch* Shape9 = nullptr;  // blue
    Swatch* Shape8 = nullptr;  // yellow
    Swatch* Shape7 = nullptr;  // white
    Swatch* Shape11 = nullptr; // black
    QWidget* Shape0 = nullptr; // the frame around the chosen swatch
    QPushButton* UndoBtn = nullptr;
    QPushButton* CopyBtn = nullptr;
    QLabel* Label0 = nullptr; // the position under the mouse; never shown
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
