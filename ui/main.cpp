#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/product.h"

int main(int argc, char** argv) {
    brastelin::Application app(argc, argv);
    brastelin::Application::SetTitle(brastelin::StartupTitle);
    brastelin::TForm1 Form1;
    Form1.show();
    return app.exec();
}
