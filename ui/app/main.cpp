#include "ui/app/command_line.h"
#include "ui/app/display_guard.h"
#include "ui/app/program_icon.h"
#include "ui/support/application.h"
#include "ui/support/product.h"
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
    const QStringList projects = brastelin::ProjectFilesOf(brastelin::Application::arguments());
    if (projects.size() > 1) {
        std::cerr << "brastelin: one project file at a time; " << projects.size()
                  << " were given\n";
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
