#pragma once

// One line of text that scrolls sideways when it is wider than its place.

#include <QBasicTimer>
#include <QString>
#include <QWidget>

// Shows one line of text; a text wider than the widget scrolls from right to left in a loop (one
// pixel per tick, with a gap between the end and the next start). The scroll timer runs only while
// the text does not fit and the widget is visible. UI thread only.
class CMarqueeLabel : public QWidget {
  Q_OBJECT
public:
  explicit CMarqueeLabel(QWidget* pParent = nullptr);

  void SetText(const QString& strText);
  QString Text() const { return m_strText; }
  // True while the text scrolls.
  bool IsScrolling() const { return m_timer.isActive(); }

  // Milliseconds between two one-pixel steps.
  static constexpr int kStepMs = 30;

protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void timerEvent(QTimerEvent* pEvent) override;
  void resizeEvent(QResizeEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;
  void hideEvent(QHideEvent* pEvent) override;

private:
  void UpdateScrolling();

  QString m_strText;
  int m_nOffset = 0;
  QBasicTimer m_timer;
};
