/*
 * Exercises a skinned button widget that draws one of three pictures: normal, pressed or hover.
 * The fixture gives every button solid pictures of three different colours, so the pixel that Look
 * samples from a grab of the button tells which picture is drawn. AddButton must run before Show,
 * because Show displays the window with every button and then parks the cursor away from them.
 * Each test then sends mouse, key or accessibility input and checks the check state, the counts of
 * the clicked and pressed signals, and the look.
 */
#include "CxSkinButton.h"

#include <QAccessible>
#include <QApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The three colours differ, so a single pixel is enough to tell which picture was drawn.
const QColor kNormal(200, 0, 0);
const QColor kPressed(0, 200, 0);
const QColor kHover(0, 0, 200);
// The centre of a 44 x 44 button, so the sampled pixel is never on an edge.
const QPoint kInside(22, 22);
const QPoint kOutside(120, 22); // in the button's coordinates, over the window but off the button

QPixmap Solid(const QColor& col)
{
  // The size matches the geometry AddButton sets, so the picture covers the whole button.
  QPixmap pix(44, 44);
  pix.fill(col);
  return pix;
}

// A window with skinned buttons side by side, 44 x 44 each, shown on the offscreen screen.
class CSkinButtonTest : public ::testing::Test {
protected:
  CxSkinButton* AddButton(CxSkinButton::EKind eKind)
  {
    auto* pButton = new CxSkinButton(eKind, m_pWindow.get());
    pButton->LoadSkinBitmaps(Solid(kNormal), Solid(kPressed), Solid(kHover));
    // Buttons step 50 pixels to the right, leaving a 6-pixel gap. The first is at x 10 and the
    // second at x 60, because m_nButtons is incremented after it is read.
    pButton->setGeometry(10 + 50 * m_nButtons++, 10, 44, 44);
    pButton->show();
    return pButton;
  }

  void Show()
  {
    m_pWindow->resize(300, 100);
    m_pWindow->show();
    // A failed ASSERT inside a helper returns only from Show, not from the calling test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    // The point (290, 90) lies off every button these tests add; the third one ends at x 154. This
    // way no test starts with a hover look.
    QTest::mouseMove(m_pWindow.get(), QPoint(290, 90));
  }

  static std::string Look(CxSkinButton* pButton)
  {
    // QColor::name gives a "#rrggbb" text, the same form as the k…Look strings below.
    return pButton->grab().toImage().pixelColor(kInside).name().toStdString();
  }

  std::unique_ptr<QWidget> m_pWindow = std::make_unique<QWidget>();
  int m_nButtons = 0;
};

const std::string kNormalLook = kNormal.name().toStdString();
const std::string kPressedLook = kPressed.name().toStdString();
const std::string kHoverLook = kHover.name().toStdString();

} // namespace

TEST_F(CSkinButtonTest, CheckBoxClickCycle)
{
  CxSkinButton* pBox = AddButton(CxSkinButton::CheckBox);
  Show();
  QSignalSpy clicks(pBox, &QAbstractButton::clicked);
  bool bCheckAtClick = false;
  // Records the check state at the moment clicked is emitted, to show that the toggle comes first.
  QObject::connect(pBox, &QAbstractButton::clicked, pBox, [&] { bCheckAtClick = pBox->GetCheck(); });

  QTest::mouseMove(pBox, kInside);
  EXPECT_EQ(Look(pBox), kHoverLook);
  QTest::mouseClick(pBox, Qt::LeftButton, {}, kInside);
  EXPECT_TRUE(pBox->GetCheck());
  EXPECT_TRUE(bCheckAtClick); // changed before the click reached its handler
  // The cursor is still over the box, yet the checked look wins over hover.
  EXPECT_EQ(Look(pBox), kPressedLook);
  QTest::mouseMove(m_pWindow.get(), QPoint(290, 90));
  // A checked box keeps the pressed picture after the cursor leaves.
  EXPECT_EQ(Look(pBox), kPressedLook);

  QTest::mouseMove(pBox, kInside);
  QTest::mouseClick(pBox, Qt::LeftButton, {}, kInside);
  EXPECT_FALSE(pBox->GetCheck());
  EXPECT_EQ(Look(pBox), kNormalLook); // the press ended the hover look
  // A point one pixel away, so the cursor actually moves and the hover look can come back.
  QTest::mouseMove(pBox, kInside + QPoint(1, 1));
  EXPECT_EQ(Look(pBox), kHoverLook);
  QTest::mouseMove(m_pWindow.get(), QPoint(290, 90));
  EXPECT_EQ(Look(pBox), kNormalLook);
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(CSkinButtonTest, PushedLookFollowsTheCursorAndReleaseOutsideChangesNothing)
{
  CxSkinButton* pBox = AddButton(CxSkinButton::CheckBox);
  Show();
  QSignalSpy clicks(pBox, &QAbstractButton::clicked);
  QTest::mouseMove(pBox, kInside);
  QTest::mousePress(pBox, Qt::LeftButton, {}, kInside);
  // While the button is held, the look follows the cursor: pressed over the button, normal off it.
  EXPECT_TRUE(pBox->IsHeld());
  EXPECT_EQ(Look(pBox), kPressedLook);
  QTest::mouseMove(pBox, kOutside);
  EXPECT_EQ(Look(pBox), kNormalLook);
  QTest::mouseMove(pBox, kInside);
  EXPECT_EQ(Look(pBox), kPressedLook);
  QTest::mouseMove(pBox, kOutside);
  // A release off the button ends the hold without toggling and without emitting clicked.
  QTest::mouseRelease(pBox, Qt::LeftButton, {}, kOutside);
  EXPECT_FALSE(pBox->IsHeld());
  EXPECT_FALSE(pBox->GetCheck());
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(Look(pBox), kNormalLook);
}

TEST_F(CSkinButtonTest, DoubleClickIsASecondPress)
{
  CxSkinButton* pBox = AddButton(CxSkinButton::CheckBox);
  Show();
  QSignalSpy clicks(pBox, &QAbstractButton::clicked);
  QSignalSpy presses(pBox, &QAbstractButton::pressed);
  // What a window system delivers: press, release, press, double click, release.
  QTest::mouseClick(pBox, Qt::LeftButton, {}, kInside);
  QTest::mousePress(pBox, Qt::LeftButton, {}, kInside);
  // The double-click event comes right after a press, yet presses stays at 2. It is not counted as
  // a third press. Two toggles leave the box unchecked.
  QTest::mouseDClick(pBox, Qt::LeftButton, {}, kInside);
  QTest::mouseRelease(pBox, Qt::LeftButton, {}, kInside);
  EXPECT_EQ(presses.count(), 2);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_FALSE(pBox->GetCheck());
  // A double click that arrives without its own press still counts as the second press.
  QTest::mouseClick(pBox, Qt::LeftButton, {}, kInside);
  // With no press before it, the double click takes the press's role. The clicks become 4 and the
  // state toggles back to unchecked.
  QTest::mouseDClick(pBox, Qt::LeftButton, {}, kInside);
  QTest::mouseRelease(pBox, Qt::LeftButton, {}, kInside);
  EXPECT_EQ(clicks.count(), 4);
  EXPECT_FALSE(pBox->GetCheck());
}

TEST_F(CSkinButtonTest, SpaceTogglesACheckBoxOnKeyDown)
{
  CxSkinButton* pBox = AddButton(CxSkinButton::CheckBox);
  CxSkinButton* pPush = AddButton(CxSkinButton::Push);
  Show();
  QSignalSpy clicks(pBox, &QAbstractButton::clicked);
  pBox->setFocus();
  QTest::keyPress(pBox, Qt::Key_Space);
  // A check box toggles on key down, but clicked is only emitted at key up, as the next two checks
  // show.
  EXPECT_TRUE(pBox->GetCheck());
  EXPECT_EQ(clicks.count(), 0);
  QTest::keyRelease(pBox, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(pBox->GetCheck());

  // A push button is never checked, by click, key or call.
  pPush->SetCheck(true);
  // SetCheck(true) has no effect on a push button.
  EXPECT_FALSE(pPush->GetCheck());
  QTest::mouseClick(pPush, Qt::LeftButton, {}, kInside);
  pPush->setFocus();
  QTest::keyClick(pPush, Qt::Key_Space);
  EXPECT_FALSE(pPush->GetCheck());
  // After its click and its space key, the push button is back to the normal picture.
  EXPECT_EQ(Look(pPush), kNormalLook);
}

// Enter presses a focused button like a click (check state first, then clicked), for every kind;
// so do the accessible press and toggle actions. A disabled button does nothing.
TEST_F(CSkinButtonTest, EnterAndTheAccessibleActionsPressLikeAClick)
{
  struct Case {
    CxSkinButton::EKind eKind;
    bool bCheckedAfter;
  };
  const Case cases[] = {
      {CxSkinButton::Push, false}, {CxSkinButton::CheckBox, true}, {CxSkinButton::Radio, true}};
  std::vector<CxSkinButton*> buttons;
  for (const Case& c : cases)
    buttons.push_back(AddButton(c.eKind));
  Show();
  for (size_t i = 0; i < buttons.size(); ++i) {
    CxSkinButton* pButton = buttons[i];
    SCOPED_TRACE(static_cast<int>(cases[i].eKind));
    // Starts at the opposite of the expected value, so a click that never arrives still fails the
    // check.
    bool bCheckedAtClick = !cases[i].bCheckedAfter;
    QObject::connect(pButton, &QAbstractButton::clicked, pButton,
                     [&] { bCheckedAtClick = pButton->GetCheck(); });
    QSignalSpy clicks(pButton, &QAbstractButton::clicked);
    pButton->setFocus();
    QTest::keyClick(pButton, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(bCheckedAtClick, cases[i].bCheckedAfter);
    // Unchecks again, so the accessible press starts from the same state as Enter did.
    pButton->SetCheck(false);

    QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pButton);
    ASSERT_TRUE(pAccessible);
    EXPECT_EQ(pAccessible->role(), QAccessible::Button);
    // Only check boxes and radio buttons report themselves as checkable.
    EXPECT_EQ(pAccessible->state().checkable, cases[i].eKind != CxSkinButton::Push);
    pAccessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(pAccessible->state().checked, cases[i].bCheckedAfter);
    pButton->SetCheck(false);

    pButton->setEnabled(false);
    // A disabled button ignores Activate, so the click count stays at 2.
    pButton->Activate();
    EXPECT_EQ(clicks.count(), 2);
  }
}

TEST_F(CSkinButtonTest, RadioButtonsClearTheirGroupAfterTheCurrentEvent)
{
  CxSkinButton* pFirst = AddButton(CxSkinButton::Radio);
  CxSkinButton* pSecond = AddButton(CxSkinButton::Radio);
  CxSkinButton* pOtherGroup = AddButton(CxSkinButton::Radio);
  // The first two buttons stay in their shared default group; this one is moved alone to group 1.
  pOtherGroup->SetGroup(1);
  Show();
  pFirst->SetCheck(true);
  pOtherGroup->SetCheck(true);
  // Lets any queued group clearing run before the click under test.
  QApplication::processEvents();

  bool bFirstAtClick = false;
  QObject::connect(pSecond, &QAbstractButton::clicked, pSecond, [&] { bFirstAtClick = pFirst->GetCheck(); });
  QTest::mouseClick(pSecond, Qt::LeftButton, {}, kInside);
  EXPECT_TRUE(pSecond->GetCheck());
  // The first button is still checked while the click is handled; it is cleared only once the
  // event loop runs again.
  EXPECT_TRUE(bFirstAtClick);
  QApplication::processEvents();
  EXPECT_FALSE(pFirst->GetCheck());
  EXPECT_TRUE(pSecond->GetCheck());
  // The radio in the other group keeps its check.
  EXPECT_TRUE(pOtherGroup->GetCheck());
  EXPECT_EQ(Look(pFirst), kNormalLook);

  // Clicking a checked radio button keeps it checked.
  QTest::mouseClick(pSecond, Qt::LeftButton, {}, kInside);
  QApplication::processEvents();
  EXPECT_TRUE(pSecond->GetCheck());
}

TEST_F(CSkinButtonTest, LoadsPicturesFromFilesAndShowsMissingOnesAsButtonFace)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString strNormal = dir.filePath(QStringLiteral("normal.png"));
  const QString strHover = dir.filePath(QStringLiteral("hover.png"));
  ASSERT_TRUE(Solid(kNormal).save(strNormal));
  ASSERT_TRUE(Solid(kHover).save(strHover));

  CxSkinButton* pButton = AddButton(CxSkinButton::CheckBox);
  Show();
  // One of the three files is missing, so the load reports failure. The two pictures that do exist
  // are still used.
  EXPECT_FALSE(pButton->LoadSkinBitmaps(strNormal, dir.filePath(QStringLiteral("missing.png")), strHover));
  EXPECT_EQ(Look(pButton), kNormalLook);
  // The size hint comes from the 44 x 44 pictures.
  EXPECT_EQ(pButton->sizeHint(), QSize(44, 44));
  pButton->SetCheck(true);
  const std::string strFace = pButton->palette().color(QPalette::Button).name().toStdString();
  // With the pressed picture missing, a checked button is drawn in the palette's button colour.
  EXPECT_EQ(Look(pButton), strFace);
  pButton->SetCheck(false);
  pButton->setEnabled(false);
  EXPECT_EQ(Look(pButton), kNormalLook); // the disabled picture is the normal one
}
