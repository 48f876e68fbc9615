#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QString>

// A button drawn from pictures, one per look: normal, pressed (also used while checked), hover and
// disabled. It tracks the mouse to show the hover picture, keeps the pushed look in step with the
// cursor while the left button is held, and keeps its own check state for the check-box and radio
// kinds: a click released on the button (or Space pressed on it) changes the check state before
// clicked() is emitted, so a clicked() handler reads the new state with GetCheck(). A release
// outside the button changes nothing. A double click counts as a second press.
// Radio-kind buttons clear the check of the other skinned buttons of their group (same parent, same
// group number) after the current event has been handled.
//
// For the keyboard and assistive technologies: Enter (like Space) on a focused button presses it; a
// button focused by the keyboard (not by a click) shows a ring; screen readers see a button named by
// its accessible name (or its text, or its tooltip), checkable and checked for the check-box and
// radio kinds, whose press and toggle actions act like a click.
class CxSkinButton : public QAbstractButton {
  Q_OBJECT
public:
  enum EKind { Push = 0, CheckBox = 2, Radio = 4 };

  explicit CxSkinButton(QWidget* pParent = nullptr);
  explicit CxSkinButton(EKind eKind, QWidget* pParent = nullptr);
  ~CxSkinButton() override;

  // The kind decides what a click does to the check state (push buttons are never checked).
  void SetKind(EKind eKind);
  EKind Kind() const { return m_eKind; }
  // Radio-kind buttons with the same parent and the same group number clear each other (default 0).
  void SetGroup(int nGroup) { m_nGroup = nGroup; }
  int Group() const { return m_nGroup; }

  // Loads the pictures from files or Qt resource paths (":/..."); the disabled picture is the
  // normal one. A picture that cannot be loaded stays empty and its look is a plain button-face
  // rectangle. Returns true when all three loaded. No repaint.
  bool LoadSkinBitmaps(const QString& strNormal, const QString& strPressed, const QString& strHover);
  // The same with pictures the caller already holds.
  void LoadSkinBitmaps(const QPixmap& pixNormal, const QPixmap& pixPressed, const QPixmap& pixHover);

  // Sets the check state; a push button stays unchecked. Checking a radio-kind button posts an
  // uncheck to every other skinned button of its group.
  void SetCheck(bool bChecked);
  bool GetCheck() const { return m_bChecked; }
  // Acts as a click does: the check state changes first, then clicked() is emitted. For Enter, the
  // program's shortcuts and the accessible actions.
  void Activate();

  // Colour of the caption in the enabled looks (the palette's button text by default).
  void SetTextColor(const QColor& colText);

  // True while the mouse is over the button and it shows (or would show) the hover picture.
  bool IsHovering() const { return m_bHovering; }
  // True from a left press on the button to the release (or loss of focus).
  bool IsHeld() const { return m_bHeld; }

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
  void leaveEvent(QEvent* pEvent) override;
  void focusInEvent(QFocusEvent* pEvent) override;
  void focusOutEvent(QFocusEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;

private:
  // Clears the check of a radio-style button; posted by another button of its group.
  void OnSkinUncheck();
  // The check change of a click or of Space: a check box flips, a radio button becomes checked.
  void ToggleByUser();

  bool m_bChecked = false;
  EKind m_eKind = Push;
  bool m_bHovering = false;
  bool m_bHeld = false;
  bool m_bFocusRing = false; // the focus came from the keyboard: a focused button shows its ring
  int m_nGroup = 0;
  QPixmap m_pixNormal;
  QPixmap m_pixPressed;
  QPixmap m_pixDisabled;
  QPixmap m_pixHover;
  QColor m_colText;
};
