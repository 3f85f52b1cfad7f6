#include "tests/ui/window/window_fixture.h"

#include "ui/support/shell_folders.h"
#include "ui/widgets/image_view.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <cmath>

void WindowTest::OpenWindow() {
    form = std::make_unique<brastelin::TForm1>();
    form->SetFileDialogRunner([this](QFileDialog& dialog) {
        asked = AskedDialog{dialog.windowTitle(),
                            dialog.nameFilters(),
                            dialog.directory().absolutePath(),
                            dialog.acceptMode() == QFileDialog::AcceptSave,
                            dialog.fileMode() == QFileDialog::ExistingFile,
                            dialog.defaultSuffix(),
                            QFileInfo(dialog.selectedFiles().value(0)).fileName()};
        return fileAnswer;
    });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

QString WindowTest::Text(const char* label) const {
    return Find<QLabel>(label)->text();
}

void WindowTest::Type(QSpinBox* spin, int value) {
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QString::number(value));
}

void WindowTest::Choose(QComboBox* box, int index) {
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
}

QPoint WindowTest::PostViewPoint(QPoint bitmap) const {
    const auto* post = Find<brastelin::ImageView>("PostView");
    const double zoom = post->Zoom() / 100;
    return post->ImageOffset() + QPoint(static_cast<int>(std::lround(bitmap.x() * zoom)),
                                        static_cast<int>(std::lround(bitmap.y() * zoom)));
}

void WindowTest::ClickMenu(const char* item) {
    auto* action = form->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    QCoreApplication::processEvents();
}

QString WindowTest::SettingsFile() {
    return brastelin::UserSettingsFolder() + "Brastelin.ini";
}

void WindowTest::WriteSettings(const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).path()));
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray WindowTest::ReadSettings() {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
