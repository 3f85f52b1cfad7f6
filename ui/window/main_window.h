#pragma once

#include "editor/area_edits.h"
#include "editor/history.h"
#include "editor/view_mapping.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "persistence/brick_choices.h"
#include "persistence/colour_text.h"
#include "persistence/session_state.h"
#include "ui/dialogs/colour_dialog_runner.h"
#include "ui/dialogs/file_dialog_runner.h"
#include "ui/dialogs/variation.h"
#include "ui/support/language_texts.h"
#include "ui/widgets/screen_fit.h"
#include "ui/window/parameter_controls.h"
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
#include <vector>

class QAbstractSlider;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace brastelin {

class FloatingWindow;
class UpdateWindow;
class VariationsWindow;
class ImageView;
struct PartsList;
class Swatch;
class ViewStrip;

// The main window. It owns every control, the one painting and the random source; its methods
// are the program's commands and handlers. The controls hold the painting parameters, and every
// operation reads them at the moment it runs. Each menu, page and panel is built in a file of
// its own, beside the handlers its controls run; the sections below follow those files.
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

    // Reads the project file as Project > Read does, from the event loop, so an error reaches
    // the general error report once the window is up: the file named on the command line.
    void OpenProjectFile(const QString& file);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A project file dropped on the window is read.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Sees the keys of every control of the window before the control does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // main_window.cpp: start-up, shut-down and the create-painting command, from a new seed or
    // a given one, and after a parameter change; how a painting made, coloured, read or adopted
    // anew enters the history and the views; the zoom keys of the views.
    void FormCreate();
    void FormClose();
    bool MayClose();
    void StartBrastelin();
    void PaintSeed(uint64_t seed);
    void PaintAfterChange();
    bool KeepsLayout() const;
    PaintingState ShownState() const;
    void PaintingReplaced(StepKind kind, PaintingState replaced, const PaintSettings& parameters);
    void ShowPainting();
    void ShowPaintingParameters();
    void ShowParametersOf(const PaintSettings& settings, const PaletteColours& palette,
                          uint8_t type);
    uint8_t PaintTypeShown() const;
    ImageView* ViewInFront() const;

    // control_values.cpp: the controls read as values, and set from the values of a file, each
    // change running its handler.
    PaintSettings CurrentSettings() const;
    void ShowParameters(const PaintSettings& settings);
    void ShowPaintType(uint8_t type);
    void ShowSwatches(const SwatchColours& colours);
    SwatchColours SwatchColoursShown() const;
    PaletteColours PaletteShown() const;
    void SetShapeColours();

    // file_menu.cpp: File > Save, Export and Exit.
    void BuildFileMenu();
    void SaveBrastelin();
    void ExportPainting();
    void SaveExport(int format, const PartsList& parts, bool wantedBaseplates);
    // The parts list of the painting on the baseplate of PlateBox, in those brick colours.
    PartsList PartsOfPainting(const BrickChoices& choices) const;
    void ExitApplication();

    // project_menu.cpp: Project > Save, Read and Default.
    void BuildProjectMenu();
    void SaveProject();
    void OpenProject();
    void WriteProject();
    void ReadProject();
    void SetDefaults();
    std::filesystem::path CurrentFileAs(std::string_view extension) const;
    void ReadProjectNamed(const QString& file);
    void NamePainting();
    void RememberRecentProject();
    void ShowRecentProjects();
    void OpenRecentProject(const QString& file);

    // tools_menu.cpp: Tools > Skin, About and Help; its items Variations, Check for update and
    // Zerp Brastelin run variations.cpp, update_check.cpp and side_panel.cpp.
    void BuildToolsMenu();
    void SelectSkin();
    void UseSkin(int32_t index);
    void ShowAbout();
    void ShowHelp();

    // variations.cpp: Tools > Variations…, the gallery of new paintings of the parameters, and
    // the one chosen from it made the window's painting.
    void ShowVariations();
    Variation NextVariation();
    void AdoptVariation(const Variation& variation);

    // update_check.cpp: Tools > Check for update, and the events of the update client.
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

    // side_panel.cpp: the side panel, and the panel window its buttons and Tools > Zerp open.
    QWidget* BuildSidePanel();
    static QString PaintSizeText(int32_t width, int32_t height);
    void ChangeTab(QObject* sender);
    void CreateToolWindow(const QString& caption, QSize clientSize, QPoint place);
    void CloseEmptyForm();
    void DockPanelHome(int panel);
    std::array<QWidget*, 5> Panels() const; // numbered as DockedPanel counts

    // result_page.cpp: the painting, the colour shares and their palette.
    QWidget* BuildResultPage();
    void ColourSpinChange();
    void SetPaintColours(Swatch* shape);
    void ColourAnew();

    // post_page.cpp: the editor.
    QWidget* BuildPostPage();
    QWidget* BuildColorPanel();
    BitmapPoint ViewToBitmap(QPoint position) const;
    void PostViewMouseDown(QPoint position, Qt::KeyboardModifiers modifiers);
    void PostViewMouseUp(QPoint position);
    void PostViewMouseMove(QPoint position);
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormKeyUp(Qt::KeyboardModifiers modifiers);
    void SetCutCursor(Qt::KeyboardModifiers modifiers);
    void ShapeMouseDown(Swatch* shape, int32_t colour);
    void ShowEditorPalette();
    void PostGUI();
    void CopyEditBitmap();
    void ApplyHistory();
    void RedoHistory();
    void TakeStep(bool back);
    void ShowHistory();
    PaintSettings DrawingSettings() const;
    void BeforeEdit();
    void ShowEdit(EditResult result);

    // post_keys.cpp: the editor from the keyboard, on the area that has the focus.
    bool PostViewKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void MergeWithNeighbour(int32_t neighbour);
    void ShowAreaFocus();

    // The five parameter panels (quick_panel.cpp, shape_panel.cpp, manual_panel.cpp,
    // gen_panel.cpp, zerp_panel.cpp).
    void BuildQuickPanel();
    void SetQuickSize();
    void BuildShapePanel();
    void BarChange();
    void SeedEntered();
    void ShowSeed();
    void SetType();
    QAbstractSlider* DraggedBar() const;
    void BuildManualPanel();
    void SetManualSize();
    void SetSizeLabels();
    static QString CorrectedSizeText(int32_t width, int32_t height);
    void BuildGenPanel();
    void ShowLanguageSetting();
    void ChooseLanguage(int index);
    void BuildZerpPanel();

    // settings_file.cpp: LoadSettings applies the section SettingsSection names and answers
    // the problem it found in it, empty when the section was read whole; the keys that took
    // their fallbacks are named in the status bar for the rest of the run.
    [[nodiscard]] std::string LoadSettings();
    void ShowSettingsNotice(const std::string& notice);
    void SaveSettings();
    [[nodiscard]] std::string CreateInitialSettings();
    std::filesystem::path SettingsFile() const;
    void SaveAutosaveOff();
    void ReportWhenShown(const std::string& problem);

    // session.cpp: what the window remembers of its use from one run to the next.
    void RestoreSession();
    void SaveSession();

    // window_places.cpp: where the main window and the panel window stand.
    void PlaceMainWindow(const std::optional<QRect>& remembered, bool maximized);
    void RememberFrame(const std::optional<FrameWidths>& widths);
    std::optional<FrameWidths> FrameToRemember() const;
    void FitWindowToScreen();
    QRect MainWindowPlace() const;
    QPoint PanelWindowPlace(int panel, QSize clientSize) const;

    // Talking back (status_messages.cpp, tool_tips.cpp).
    bool PaintingExists() const;
    void SayNothingToSave();
    void SayDone(const QString& format, const std::filesystem::path& file);
    void SayNextSize();
    void SayProjectGone(const QString& file);
    void ExplainPainting(bool created);
    void CreateToolTips();

    std::unique_ptr<Painting> painting_;
    // The seeds of new paintings, from the clock or, without " Randomise at start", the same
    // series on every run; also the draws of the second type's colourings anew.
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
    QPointer<VariationsWindow> VariationsForm;
    QLabel* SettingsNotice = nullptr; // made by the first load that has something to say
    // Where the panel window stood when it last held each panel, numbered as DockedPanel; a new
    // panel window opens there, or beside the painting.
    std::array<std::optional<QPoint>, 5> PanelPlaces;
    // The frame the window manager gives the main window, as far as it is known: before the
    // window is first shown, as it was at the last exit.
    QMargins MainFrame = CommonFrame;

    // The size the next painting gets, as the size panels set it. The painting keeps the size
    // it was made at, so recolouring it after a size change still fits its bitmap.
    int32_t PaintWidth = 0;
    int32_t PaintHeight = 0;

    QString PersonalFolder;
    QString ProjectsFolder;
    QString SettingsFolder;
    QString PictureFolder;
    // Where the File > Export and the update download dialogs start.
    QString ExportFolder;
    QString DownloadFolder;
    QString SettingsSection;
    // The last name chosen in any of the file dialogs, as chosen.
    QString CurrentFile;
    // The name, without folder or extension, that a save of the painting on show proposes: the
    // moment it was made, or the name it was last saved or read under.
    QString PaintingName;
    // The projects last read or saved, newest first, as Project > Recent projects lists them.
    std::vector<std::string> RecentProjects;
    FileDialogRunner RunFileDialog = ExecFileDialog;
    ColourDialogRunner RunColourDialog = ExecColourDialog;
    // The skin the settings file names; written back unchanged at exit.
    int32_t SkinIndex = 0;
    // The interface texts the update window shows, read once at start.
    LanguageTextTable LanguageTexts;

    // Every change of the painting: new paintings, colourings and projects as well as edits.
    History UndoHistory;
    // The parameters the painting on show was made with; the controls may have moved on since
    // without a new painting.
    PaintSettings PaintingParameters;
    // Set by an edit, cleared by saving the painting as a project or a picture: leaving then
    // asks first.
    bool EditsUnsaved = false;
    // The bar whose drag made the newest step, until it is let go.
    QAbstractSlider* DragStepBar = nullptr;
    // The colour index a recolour paints, as the post-process palette chose it.
    int32_t ActiveColour = ColourRed;
    // The bitmap position of the last press on PostView, where a merge starts.
    int32_t DownX = 0;
    int32_t DownY = 0;
    // The area the keyboard edits, outlined in PostView while it has the focus, and its middle,
    // where the focus goes on when the area is gone.
    int32_t FocusedArea = 0;
    BitmapPoint FocusedPoint;

    // Start-up problems waiting for the window to be up.
    QStringList ProblemsToReport;

    // The scroll bars, spin boxes and check boxes that hold the painting parameters, with the
    // labels of the bars; made from their table where each panel is built.
    ParameterControls parameters_;

    // The menus.
    QAction* Save1 = nullptr;           // File > Save…: the painting as a bitmap
    QAction* Export1 = nullptr;         // File > Export…: picture, parts list or build sheets
    QAction* Exit1 = nullptr;           // File > Exit
    QAction* Save2 = nullptr;           // Project > Save…: the project file
    QAction* Read2 = nullptr;           // Project > Read…
    QAction* Default1 = nullptr;        // Project > Default: the defaults section, painted
    QMenu* Recent1 = nullptr;           // Project > Recent projects: the last ones read or saved
    QAction* Skin1 = nullptr;           // Tools > Skin…
    QAction* About1 = nullptr;          // Tools > About
    QAction* Help1 = nullptr;           // Tools > Help, also F1
    QAction* Variations1 = nullptr;     // Tools > Variations…: a gallery of new paintings
    QAction* Checkforupdate1 = nullptr; // Tools > Check for update
    QAction* ZerpCtrlBtn = nullptr;     // Tools > Zerp Brastelin: the painter's panel
    // Not in a menu: the zoom keys of the view in front, and Ctrl+C on the Post-process page.
    QAction* ZoomInAction = nullptr;
    QAction* ZoomOutAction = nullptr;
    QAction* FitAction = nullptr;        // Ctrl+0: the whole painting in the view in front
    QAction* ActualSizeAction = nullptr; // Ctrl+1: one painting pixel per screen pixel
    QAction* CopyAction = nullptr;

    // The side panel.
    QWidget* Panel1 = nullptr;            // the strip left of the pages
    QPushButton* StartBtn = nullptr;      // "Create painting"
    QLabel* Label8 = nullptr;             // "Size: 1200 x 800 pixels", the next painting's size
    QToolButton* SizeCtrlBtn = nullptr;   // "Quick size": floats QuickPanel
    QToolButton* ShapeCtrlBtn = nullptr;  // "Shape settings": floats ShapePanel
    QToolButton* ManualCtrlBtn = nullptr; // "Manual size": floats ManualPanel
    QToolButton* GenCtrlBtn = nullptr;    // "General options": floats GenPanel

    // The pages.
    QTabWidget* PageControl1 = nullptr; // the tabs "Result" and "Post-process"
    QWidget* TabResult = nullptr;       // "Result": the painting as made
    QWidget* TabPost = nullptr;         // "Post-process": the painting being edited
    QWidget* TabOptions = nullptr;      // never shown: ManualPanel and GenPanel rest on it
    QWidget* TabHidden = nullptr;       // never shown: the other three panels rest on it

    // The Result page.
    ImageView* ResultView = nullptr;  // the painting as made, panned by dragging
    ViewStrip* ResultStrip = nullptr; // the row of controls under it
    QLabel* Label6 = nullptr;         // "100%", the sum of the colour shares
    // Shape1 .. Shape5 under the share spin boxes and Shape6 the line colour on GenPanel, the
    // palette colours, at their own numbers; entry 0 is unused.
    std::array<Swatch*, 7> Shapes{};

    // The Post-process page.
    ImageView* PostView = nullptr;     // the painting being edited
    ViewStrip* PostStrip = nullptr;    // the row of controls under it
    QRadioButton* RBRecolor = nullptr; // " Recolour": a click paints an area
    QRadioButton* RBMerge = nullptr;   // " Merge": a drag joins two areas
    QRadioButton* RBCut = nullptr;     // " Cut": a click cuts an area in two
    QWidget* ColorPanel = nullptr;     // the recolour palette, shown in Recolour mode
    Swatch* Shape10 = nullptr;         // the palette's red
    Swatch* Shape9 = nullptr;          // the palette's blue
    Swatch* Shape8 = nullptr;          // the palette's yellow
    Swatch* Shape7 = nullptr;          // the palette's white
    Swatch* Shape11 = nullptr;         // the palette's black
    QWidget* Shape0 = nullptr;         // the frame around the chosen swatch
    QPushButton* UndoBtn = nullptr;    // "Undo": takes back the last change of the painting
    QPushButton* RedoBtn = nullptr;    // "Redo": makes the change last taken back again
    QPushButton* CopyBtn = nullptr;    // "Copy": the edited painting to the Result page
    QLabel* Label0 = nullptr;          // the position under the mouse; never shown

    // The parameter panels, each floated alone in the panel window.
    QWidget* QuickPanel = nullptr;    // " LEGO and bead baseplates"
    QComboBox* PlateBox = nullptr;    // the baseplate, "No baseplate" first
    QWidget* ShapePanel = nullptr;    // " Painting types and size parameters"
    QRadioButton* RBType1 = nullptr;  // " Type 1": four-way division
    QRadioButton* RBType2 = nullptr;  // " Type 2": irregular grid
    QLineEdit* SeedEdit = nullptr;    // "Seed": the painting's seed, Enter paints the one typed
    QLabel* SeedLabel = nullptr;      // "Seed: 482019374" in the status bar
    QWidget* ManualPanel = nullptr;   // " Painting size in pixels"
    QLabel* Label11 = nullptr;        // "Corrected for pen width: 1200 x 800"
    QWidget* GenPanel = nullptr;      // " General options and settings"
    QComboBox* LanguageBox = nullptr; // the interface language of the next start
    QWidget* ZerpPanel = nullptr;     // the painter's picture and biography
};

} // namespace brastelin
