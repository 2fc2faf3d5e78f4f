#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace vantrel::app {

// ModTrasp.SetTransparency: opacity 0 (invisible) to 255 (opaque). Returns 0
// when done, 1 for an opacity outside 0..255 (nothing changed), 2 when the
// window cannot take it.
int SetTransparency(QWidget* window, int opacity);

// frmSplash: the borderless window with the product name and version that
// fades in and, after SplashTime seconds, opens the main window.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    FrmSplash();

    void ensureLoaded();
    void unload();
    bool loaded() const { return m_loaded; }

    // The opacity the fade-in applies next, and whether it has finished.
    int Alpha() const { return m_alpha; }
    bool FadeOut() const { return m_fadeOut; }

    QLabel* LblSplash;
    QLabel* LabRev;
    QLabel* LblCR;
    QTimer TmrGlass;
    QTimer TmrSplash;

    void TmrGlass_Timer();
    void TmrSplash_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Form_Activate();

    QWidget* m_panel;
    bool m_loaded = false;
    int m_alpha = 0;
    bool m_fadeOut = false;
};

// The splash window, loaded on first use.
FrmSplash& frmSplash();
bool frmSplashExists();
void releaseFrmSplash();

} // namespace vantrel::app
