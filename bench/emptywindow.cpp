// The floor for start-up: an empty main window with the calculator's menu bar
// (its top-level menus, same titles), shown the way the calculator shows its
// own, for scripts/startup.sh to measure against.
// Usage: bench_emptywindow [width height]   (the calculator's size, for the
// same window memory)
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Empty"));
    QMainWindow window;
    QMenuBar *bar = window.menuBar();
    bar->addMenu(QStringLiteral("&File"));
    for (const char *title : {"&Std", "&Engr'g", "&Binary", "&Magnetics", "&Trig", "Co&nvert"})
        bar->addAction(QString::fromLatin1(title));
    const QStringList args = QApplication::arguments();
    window.resize(args.size() > 2 ? args[1].toInt() : 800, args.size() > 2 ? args[2].toInt() : 500);
    window.show();
    return app.exec();
}
