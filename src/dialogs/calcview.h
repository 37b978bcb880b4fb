#pragma once
// The window of a calculator dialog: draws a CalcFrame and hands it the
// user's keys and clicks. Tab and Enter in a row go to the row's key
// procedure (Shift+Tab goes back a row), Esc empties the row and closes the
// dialog from an empty one, F6 and Ctrl+Tab go between the rows, the units
// groups and the buttons, F1 reaches the frame from any control and Enter
// never presses a default button.
#include <QDialog>
#include <QPalette>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QListWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vel {

class CalcFrame;
class DialogHost;

class CalcDialogView : public QDialog {
public:
    CalcDialogView(CalcFrame &frame, DialogHost &host);

    std::vector<QLabel *> Label1;  // the quantities' symbols
    std::vector<QLineEdit *> txtVal;
    std::vector<QLabel *> lblUnits;
    std::vector<QRadioButton *> optCalc; // one per row, and the hidden one
    QLabel *Label5 = nullptr; // "Values"
    QLabel *Label2 = nullptr; // "Units"
    QLabel *Label4 = nullptr; // "Use" or "Calc"
    QLabel *sideHeading = nullptr; // over the result column, where there is one
    std::vector<QLabel *> notes;
    std::vector<QGroupBox *> frames;
    std::vector<std::vector<QRadioButton *>> options;
    QPushButton *cmdCalc = nullptr;
    QPushButton *cmdXreg = nullptr;
    QPushButton *cmdDefault = nullptr;
    // Only in the dialogs whose description asks for them.
    QCheckBox *check = nullptr;
    QPushButton *extra = nullptr;
    QListWidget *list = nullptr;
    std::vector<QFrame *> lines; // above and below the answers, in paired layout

    // Draws the frame's state and moves the focus where it asks.
    void refresh();
    // The dialog's Unload, once, however it closes.
    void unload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void after();
    int rowOf(QObject *watched) const;
    void stepRow(int row, int step);
    bool moveBetweenParts(const QKeyEvent *e);
    void exitAsExitDoes();
    QString spokenUnit(int row) const;
    void reserveColumns();
    void placePairedRow(QGridLayout &grid, int row);

    std::vector<QWidget *> unplaced_; // built for the frame, not drawn in this layout

    CalcFrame &frame_;
    QGridLayout *rowsGrid_ = nullptr;
    QGridLayout *sideGrid_ = nullptr;
    QButtonGroup *calcGroup_ = nullptr;
    std::vector<QButtonGroup *> unitGroups_;
    QPalette editablePalette_;
    QPalette answerPalette_;
    bool refreshing_ = false;
    bool unloaded_ = false;
    bool listWidened_ = false;
};

} // namespace vel
