#include "persistence/settings_file.h"
#include "ui/app/command_line.h"
#include "ui/app/display_guard.h"
#include "ui/app/program_icon.h"
#include "ui/support/application.h"
#include "ui/support/file_paths.h"
#include "ui/support/product.h"
#include "ui/support/shell_folders.h"
#include "ui/support/translations.h"
#include "ui/window/main_window.h"

#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    if (const std::optional<int> status = brastelin::AnswerCommandLine(argc, argv, std::cout)) {
        return *status;
    }
    std::optional<brastelin::DisplayGuard> guard(std::in_place);
    brastelin::Application app(argc, argv);
    guard.reset();
    // Before any window is made: every text is translated as it is set.
    brastelin::InstallTranslations(QString::fromStdString(brastelin::ReadLanguageSetting(
        brastelin::PathOf(brastelin::UserSettingsFolder()) / brastelin::SettingsFileName)));
    const QStringList projects = brastelin::ProjectFilesOf(brastelin::Application::arguments());
    if (projects.size() > 1) {
        std::cerr << QCoreApplication::translate(
                         "main", "brastelin: one project file at a time; %1 were given")
                         .arg(projects.size())
                         .toStdString()
                  << "\n";
        return 2;
    }
    brastelin::Application::SetTitle(brastelin::StartupTitle);
    brastelin::Application::setWindowIcon(brastelin::ProgramIcon());
    brastelin::Application::setDesktopFileName(BRASTELIN_APP_ID);
    brastelin::TForm1 Form1;
    Form1.show();
    if (!projects.isEmpty()) {
        Form1.OpenProjectFile(projects.front());
    }
    return app.exec();
}
