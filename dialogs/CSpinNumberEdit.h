#pragma once

#include <QAbstractSpinBox>

// A number field with spin arrows that accepts only digits and keeps its number within a range on
// every change of its text, not only when it loses focus: a text above the range is replaced by the
// maximum at once, a text below it (an empty text included) by the minimum. The arrows and the Up and
// Down keys step by one within the range. ValueChanged reports each number the field settles on.
class CSpinNumberEdit : public QAbstractSpinBox {
  Q_OBJECT
public:
  CSpinNumberEdit(int nMinimum, int nMaximum, QWidget* pParent = nullptr);

  // Sets the range used by the arrows and by the correction of the text.
  void SetRange(int nMinimum, int nMaximum);
  int Minimum() const { return m_nMinimum; }
  int Maximum() const { return m_nMaximum; }

  // Writes nValue as the field's text ("%d"); the text is then corrected like typed text.
  void SetValue(int nValue);
  // The number the text begins with (0 for an empty text).
  int Value() const;

  void stepBy(int nSteps) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QValidator::State validate(QString& strInput, int& nPos) const override;

Q_SIGNALS:
  // The text holds a number within the range (after any correction).
  void ValueChanged(int nValue);

protected:
  StepEnabled stepEnabled() const override;

private:
  void OnTextChanged(const QString& strText);

  int m_nMinimum;
  int m_nMaximum;
};
