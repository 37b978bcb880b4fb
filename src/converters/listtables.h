#pragma once
// The reference list tables (specific gravity, physical constants,
// resistivity and temperature coefficients, SI prefixes): one list window
// fed by each table's rows.
#include "converters/converters.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vel {

class DialogHost;
struct VarPub;

namespace lists {

// A row as stored: the name, the value exactly as written, and the units or
// prefix symbol (empty where the table has none). UTF-8 source text whose
// characters are the stored ones (code page 437 convention for the tape).
struct Row {
    const char *name;
    const char *value;
    const char *third = "";
};

enum class Table { SpecGrav, Constants, Rho, Alpha, Prefixes };

struct TableSpec {
    Table table;
    const char *formName;
    const char *caption;
    const char *listName; // the visible list's control name
    const char *heading;  // above the list; empty where there is none
    const char *instruction;
    std::vector<Row> rows;
};

const TableSpec &spec(Table t);

// A prefix line: name padded to 15 characters, factor to 14, then the symbol.
QString prefixLine(const Row &row);
// The permeability of free space as the constants table shows it.
QString mu0Text();

} // namespace lists

class frmListTable : public QDialog {
public:
    frmListTable(DialogHost &h, lists::Table table, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QListWidget *list = nullptr; // lstNameSym, lstNameVal or LstBoxSI
    QLineEdit *txtValue = nullptr;
    QLineEdit *txtUnits = nullptr; // constants only
    QPushButton *cmdOK = nullptr;  // "Select"
    QPushButton *cmdSave = nullptr; // constants only: "To Memory"
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdHelp = nullptr; // resistivity table only

    void Form_Load();
    void list_Click();
    void list_DblClick();
    void cmdOK_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // The close box and Esc are Cancel.
    void reject() override;

    // The hidden columns, in step with the list.
    std::vector<QString> lstValue;
    std::vector<QString> lstThird;

    // The row handed back; nothing after Cancel. The specific-gravity,
    // constants and prefix tables also hand it over in XReg and XLabel.
    const std::optional<TableChoice> &choice() const { return choice_; }

private:
    void build();
    // Hands the chosen row back; false when no row is chosen.
    bool handBack(bool select);

    DialogHost &h_;
    VarPub &v_;
    const lists::TableSpec &spec_;
    std::optional<TableChoice> choice_;
};

} // namespace vel
