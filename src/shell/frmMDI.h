#pragma once
// The main frame window: tool strip, status strip, menus, and the area in which the
// editors, the form picker and the other child windows live.
#include <QMainWindow>
#include <QMdiArea>

class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    // The open main window, or nullptr.
    static frmMDI* instanz();
    // The open main window; opens (loads) it when it is not open.
    static frmMDI* holen();

    QMdiArea* mdiArea() const { return m_mdi; }
    // A control of the main window by its name ("picPW", "cmdDateiPW(3)", ...), or nullptr.
    QWidget* control(const QString& name) const;

protected:
    QMdiArea* m_mdi = nullptr;
};
