/*
 * Implements a spin field that takes only digits and corrects its number on every change of its
 * text. The line edit's textChanged goes to OnTextChanged, which reads the leading number with
 * LeadingInt. It replaces a number outside m_nMinimum..m_nMaximum by the nearer bound and
 * otherwise emits ValueChanged. SetValue, SetRange and stepBy all work by setting the text or by
 * calling that handler again, so every new number passes through the same correction. The line
 * edit's text is the only place the value is kept.
 */
#include "CSpinNumberEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// The number a text begins with: optional blanks, an optional sign, decimal digits; saturating.
int LeadingInt(const QString& strText)
{
  // The value is built in long long and capped at INT_MAX after each digit, so "99999999999" gives
  // 2147483647 rather than overflowing. A text without digits, an empty one included, gives 0.
  qsizetype i = 0;
  while (i < strText.size() && strText.at(i).isSpace())
    ++i;
  bool bNegative = false;
  if (i < strText.size() && (strText.at(i) == QLatin1Char('-') || strText.at(i) == QLatin1Char('+'))) {
    bNegative = strText.at(i) == QLatin1Char('-');
    ++i;
  }
  constexpr long long nLimit = std::numeric_limits<int>::max();
  long long nValue = 0;
  for (; i < strText.size() && strText.at(i) >= QLatin1Char('0') && strText.at(i) <= QLatin1Char('9'); ++i)
    nValue = std::min(nLimit, nValue * 10 + (strText.at(i).unicode() - u'0'));
  return static_cast<int>(bNegative ? -nValue : nValue);
}

} // namespace

CSpinNumberEdit::CSpinNumberEdit(int nMinimum, int nMaximum, QWidget* pParent)
    : QAbstractSpinBox(pParent), m_nMinimum(nMinimum), m_nMaximum(nMaximum)
{
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(lineEdit(), &QLineEdit::textChanged, this, &CSpinNumberEdit::OnTextChanged);
}

void CSpinNumberEdit::SetRange(int nMinimum, int nMaximum)
{
  m_nMinimum = nMinimum;
  // A maximum below the minimum is raised to it, so the range always holds at least one number.
  // The current text is then corrected against the new bounds.
  m_nMaximum = std::max(nMinimum, nMaximum);
  OnTextChanged(lineEdit()->text());
}

void CSpinNumberEdit::SetValue(int nValue)
{
  const QString strText = QString::number(nValue);
  // setText raises no textChanged when the text is unchanged, so the handler is called directly to
  // correct and report the value.
  if (lineEdit()->text() == strText)
    OnTextChanged(strText);
  else
    lineEdit()->setText(strText);
}

int CSpinNumberEdit::Value() const
{
  return LeadingInt(lineEdit()->text());
}

void CSpinNumberEdit::stepBy(int nSteps)
{
  // Summed in long long, so a value near INT_MAX plus a step cannot overflow before the clamp.
  const long long nNext = static_cast<long long>(Value()) + nSteps;
  lineEdit()->setText(QString::number(std::clamp<long long>(nNext, m_nMinimum, m_nMaximum)));
}

QSize CSpinNumberEdit::sizeHint() const
{
  ensurePolished();
  // Room for the widest number of the range and a little more, plus the frame and the arrows.
  const QFontMetrics metrics(font());
  const int nTextWidthPx =
      metrics.horizontalAdvance(QString::number(std::max(std::abs(m_nMinimum), m_nMaximum))) +
      metrics.horizontalAdvance(QLatin1Char('0'));
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                   QSize(nTextWidthPx, lineEdit()->sizeHint().height()), this);
}

QSize CSpinNumberEdit::minimumSizeHint() const
{
  return sizeHint();
}

QAbstractSpinBox::StepEnabled CSpinNumberEdit::stepEnabled() const
{
  StepEnabled flags = StepNone;
  const int nValue = Value();
  // An arrow is enabled only while the number can move that way, so at the maximum only Down is
  // offered.
  if (nValue < m_nMaximum)
    flags |= StepUpEnabled;
  if (nValue > m_nMinimum)
    flags |= StepDownEnabled;
  return flags;
}

QValidator::State CSpinNumberEdit::validate(QString& strInput, int&) const
{
  // Any character that is not a digit makes the input Invalid, so signs and spaces cannot be
  // typed. An empty text reads as 0 in OnTextChanged, so with a minimum above 0 it is replaced by
  // the minimum.
  for (const QChar c : strInput) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

void CSpinNumberEdit::OnTextChanged(const QString& strText)
{
  // For example, with the range 1..100000, typing "200000" sets the text to "100000", and the
  // second call emits ValueChanged(100000).
  const int nValue = LeadingInt(strText);
  // Replacing the text raises this handler again, which then finds the number in range.
  if (nValue > m_nMaximum)
    lineEdit()->setText(QString::number(m_nMaximum));
  else if (nValue < m_nMinimum)
    lineEdit()->setText(QString::number(m_nMinimum));
  else
    Q_EMIT ValueChanged(nValue);
}
