#pragma once
// Tabbed control: captioned tabs with a small picture, in rows of a fixed number of tabs,
// above the page of the selected tab. A click on a tab selects it; Left/Right (and
// Ctrl+Tab) step through the tabs while the control has the focus. Mouse moves and presses
// over the control itself (its tabs and the frame around the page) are reported, as the
// pages' owner may act on them.
#include <QIcon>
#include <QList>
#include <QWidget>

class SSTab : public QWidget {
    Q_OBJECT
public:
    explicit SSTab(QWidget* parent = nullptr);

    // Adds a page; its tab shows the picture and the caption as given (blanks kept).
    int addTab(QWidget* page, const QIcon& icon, const QString& caption);
    int count() const { return int(m_tabs.size()); }
    QString tabText(int i) const { return m_tabs.value(i).caption; }
    QWidget* widget(int i) const { return m_tabs.value(i).page; }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int i);

    void setTabsPerRow(int n);
    // Where tab i is drawn (for tests and the mouse).
    QRect tabRect(int i) const;
    // Where the pages lie.
    QRect pageRect() const;

    QSize sizeHint() const override { return QSize(380, 200); }

signals:
    void currentChanged(int index);
    void mouseMoved(Qt::MouseButtons buttons, QPoint pos);
    void mousePressed(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    struct Tab {
        QWidget* page = nullptr;
        QIcon icon;
        QString caption;
    };
    int rows() const;
    int rowHeight() const;
    void layoutPages();

    QList<Tab> m_tabs;
    int m_current = -1;
    int m_perRow = 3;
};
